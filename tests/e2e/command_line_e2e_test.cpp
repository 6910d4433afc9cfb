// The command line of the real program, with no terminal at all: help and version answer and
// end, an option it does not know is one line on standard error, and "--" lets a file whose
// name starts with "-" through; none of them touches the terminal or a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/detached_run.h"
#include "e2e/tmux_session.h"
#include "support/files.h"

namespace turnaj::e2e {

namespace {

const std::string kNeedsTerminal = "turnaj: turnaj needs a terminal for its input and output\n";

}  // namespace

TEST(CommandLineProgram, OptionsAnswerWithoutATerminal) {
  const std::string version = std::string("turnaj ") + TURNAJ_VERSION + "\n";
  std::string usage;
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const std::string* out;  // nullptr: the usage
    std::string err;
  };
  const std::string none;
  const Case cases[] = {
      {{"--help"}, 0, nullptr, ""},
      {{"-h"}, 0, nullptr, ""},
      {{"T.LIS", "-h"}, 0, nullptr, ""},
      {{"--version"}, 0, &version, ""},
      {{"-V"}, 0, &version, ""},
      {{"-x"}, 2, &none, "turnaj: neznama volba -x; napoveda: turnaj --help\n"},
      {{"--verbose", "T.LIS"},
       2,
       &none,
       "turnaj: neznama volba --verbose; napoveda: turnaj --help\n"},
      // Past "--" an argument is a file name: the run at the terminal, which is not there.
      {{"--", "-x.LIS"}, 1, &none, kNeedsTerminal},
      {{"--", "--version"}, 1, &none, kNeedsTerminal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    testing::TempDir dir("turnaj-options");
    const Ran ran = runTurnaj(dir.path().string(), c.args);
    EXPECT_EQ(ran.exitCode, c.exitCode);
    EXPECT_EQ(ran.err, c.err);
    if (c.out == nullptr) {
      if (usage.empty()) usage = ran.out;
      EXPECT_EQ(ran.out, usage);  // the same text however it is asked for
    } else {
      EXPECT_EQ(ran.out, *c.out);
    }
    // Nothing created: no "--version.LIS", no "-x.LIS".
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (!entry.path().filename().string().starts_with(".")) made.push_back(entry.path());
    EXPECT_EQ(made, std::vector<std::string>{});
  }
  EXPECT_TRUE(usage.starts_with("pouziti: turnaj [SOUBOR.LIS]\n")) << usage;
  EXPECT_NE(usage.find("--publish"), std::string::npos) << usage;
  EXPECT_NE(usage.find("--movement"), std::string::npos) << usage;
  EXPECT_NE(usage.find("--cards"), std::string::npos) << usage;
}

// Cards printed before the evening: the page, and the codes of its links kept beside the
// tournament, the same when the cards are printed again.
TEST(CommandLineProgram, CardsCarryTheCodesKeptWithTheTournament) {
  testing::TempDir dir("turnaj-cards");
  const std::string examples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "JMENA.TXT"})
    std::filesystem::copy_file(examples + name, dir.path() / name);
  const Ran first = runTurnaj(dir.path().string(), {"--cards", "KARTY", "DEMO"});
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "Zapsano DEMO.KOD\nZapsano KARTY/karty-1.html\n");
  const std::string codes = testing::readFile(dir.path() / "DEMO.KOD");
  const std::string page = testing::readFile(dir.path() / "KARTY" / "karty-1.html");
  for (int table = 1; table <= 4; ++table) {
    const std::string prefix = "1 A " + std::to_string(table) + " ";
    const std::size_t at = codes.find(prefix);
    ASSERT_NE(at, std::string::npos) << codes;
    const std::string code = codes.substr(at + prefix.size(), 6);
    EXPECT_NE(page.find(":8080/#s=A&amp;t=" + std::to_string(table) + "&amp;c=" + code),
              std::string::npos)
        << code;
  }
  const Ran again = runTurnaj(dir.path().string(), {"--cards", "KARTY", "DEMO", "1"});
  EXPECT_EQ(again.out, "Zapsano KARTY/karty-1.html\n");
  EXPECT_EQ(testing::readFile(dir.path() / "KARTY" / "karty-1.html"), page);
  const Ran noMovement = runTurnaj(dir.path().string(), {"--cards", "KARTY", "DEMO", "2"});
  EXPECT_EQ(noMovement.exitCode, 2);
  EXPECT_EQ(noMovement.err, "turnaj: kolo 2 nema nactene stridani\n");
}

// A script publishes a tournament whose name starts with "-".
TEST(CommandLineProgram, DashDashPublishesAFileNamedLikeAnOption) {
  testing::TempDir dir("turnaj-options");
  const std::string examples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
  for (const char* name : {"DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"})
    std::filesystem::copy_file(examples + name, dir.path() / name);
  std::filesystem::copy_file(examples + "DEMO.LIS", dir.path() / "-x.LIS");
  const Ran ran = runTurnaj(dir.path().string(), {"--publish", "WEB", "--", "-x.LIS"});
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_TRUE(ran.out.starts_with("Zapsano -x.VY1\nZapsano -x.IV1\n")) << ran.out;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "WEB" / "index.html"));
}

// At the terminal, "--" opens the file whose name starts with "-".
TEST(CommandLineProgram, DashDashOpensAFileNamedLikeAnOptionAtTheTerminal) {
  TmuxSession s("dashdash");
  std::filesystem::copy_file(std::string(TURNAJ_TESTDATA) + "/../../examples/DEMO.LIS",
                             s.path("-x.LIS"));
  s.start({"--", "-x.LIS"});
  ASSERT_TRUE(s.waitFor("Cislo kola    : ")) << s.lastScreen();
  EXPECT_NE(s.lastScreen().find("Pocet kol     : 2"), std::string::npos) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Konec prace ?")) << s.lastScreen();
  s.sendText("a");
  const std::optional<int> code = s.waitForExit();
  ASSERT_TRUE(code.has_value()) << s.screen();
  EXPECT_EQ(*code, 0);
}

}  // namespace turnaj::e2e
