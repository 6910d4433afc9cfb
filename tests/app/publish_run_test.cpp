// Publishing a round: "Publikovat" in the print menu of the director's run, and turnaj
// --publish without a terminal, its files, its lines and its exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app_fixture.h"
#include "app/options.h"
#include "app/publish_command.h"
#include "core/tournament_lock.h"
#include "support/records.h"

namespace turnaj {

using testing::AppFixture;

namespace {

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void loadSample(MemoryFiles& files) {
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"})
    files.data[name] = readFile(kExamples + name);
}

// Changes a line of a traveller of the sample's round 1 in its file, as the entry screen
// would have stored it.
template <typename Change>
void changeLine(MemoryFiles& files, int board, int line, Change change) {
  std::string& lis = files.data.at("DEMO.LIS");
  const std::uint64_t index = recordIndex(decodeHeader(testing::recordAt(lis, 0)), 1, board, 1);
  Traveller t = decodeTraveller(testing::recordAt(lis, index));
  change(t.line(line));
  testing::putRecordAt(lis, index, encodeTraveller(t));
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct Command {
  MemoryFiles files;
  FixedClock clock{DateTime{24, 12, 2026, 22, 15}};
  DealAnalyzer analyzer{
      [](const std::vector<DealCards>& deals) { return std::vector<TableOutcome>(deals.size()); }};
  std::ostringstream out, err;
  Command() { loadSample(files); }
  int run(const std::vector<std::string>& args) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::publish) << o.error;
    return runPublishCommand(files, clock, analyzer, o.publish, out, err);
  }
};

}  // namespace

TEST(PublishFromTheMenu, WritesThePublicationAndSaysWhereOnTheFeedbackLine) {
  AppFixture f;
  loadSample(f.files);
  // Round 1; Tisk, Publikovat by its letter, the folder as proposed; out of both menus.
  f.run({"DEMO.LIS"}, "{Enter}tp{Enter}{Esc}{Esc}a");
  ASSERT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  bool asked = false;
  for (const TextScreen& s : f.console.seen)
    for (int y = 6; y <= 23 && !asked; ++y)
      asked = testing::trimmed(s.rowText(y, 2, 78)) == "Slozka pro web: DEMO_web";
  EXPECT_TRUE(asked);
  EXPECT_TRUE(f.files.data.contains("DEMO.VY1"));  // scored as for "Vysledky"
  EXPECT_TRUE(f.files.data.contains("DEMO_web/index.html"));
  EXPECT_TRUE(f.files.data.contains("DEMO_web/rozdani-12.html"));
  EXPECT_TRUE(f.files.data.contains("DEMO_web/par-008.html"));
  EXPECT_TRUE(f.files.data.contains("DEMO_web/DEMO-1.pbn"));
  EXPECT_TRUE(f.files.directories.contains("DEMO_web"));
  EXPECT_TRUE(f.saw(23, "Zapsano 21 stranek do DEMO_web/index.html a DEMO-1.pbn"));
}

TEST(PublishCommand, ScoresAndPublishesTheLastRoundWithResultsAndSaysEachFile) {
  Command c;
  EXPECT_EQ(c.run({"--publish", "WEB", "DEMO"}), 0);  // round 2 of the sample is empty
  EXPECT_EQ(c.err.str(), "");
  const std::vector<std::string> said = lines(c.out.str());
  ASSERT_EQ(said.size(), 2u + 22u);
  EXPECT_EQ(said[0], "Zapsano DEMO.VY1");
  EXPECT_EQ(said[1], "Zapsano DEMO.IV1");
  EXPECT_EQ(said[2], "Zapsano WEB/DEMO-1.pbn");
  EXPECT_EQ(said.back(), "Zapsano WEB/index.html");
  for (std::size_t i = 2; i < said.size(); ++i)
    EXPECT_TRUE(c.files.data.contains(said[i].substr(8))) << said[i];
  EXPECT_NE(c.files.data.at("WEB/index.html").find("Vyhodnoceno 24.12.2026 22:15"),
            std::string::npos);
  // A round named on the command line is the one published.
  Command second;
  EXPECT_EQ(second.run({"--publish", "WEB", "DEMO.LIS", "2"}), 0);
  EXPECT_EQ(lines(second.out.str())[0], "Zapsano DEMO.VY2");
}

TEST(PublishCommand, ACheckFaultIsToldWithItsPlaceAndNothingIsWritten) {
  struct Case {
    const char* what;
    int board, line;
    void (*change)(TravellerLine&);
    std::string told;
  } cases[] = {
      {"missing result", 3, 2, [](TravellerLine& l) { l.scoreKind[kEW] = ScoreKind::none; },
       "turnaj: Chybi vysledek. (krabice 3, sekce 1, radek 2)"},
      {"missing player", 2, 1, [](TravellerLine& l) { l.numbers[0] = 0; },
       "turnaj: Chybi hrac. (krabice 2, sekce 1, radek 1)"},
      {"player twice", 5, 2, [](TravellerLine& l) { l.numbers[2] = l.numbers[0]; },
       "turnaj: Chyba - na krabici   5 je hrac cislo"},
  };
  for (const Case& k : cases) {
    Command c;
    changeLine(c.files, k.board, k.line, k.change);
    const auto before = c.files.data;
    EXPECT_EQ(c.run({"--publish", "WEB", "DEMO.LIS"}), kCheckFaultExit) << k.what;
    EXPECT_EQ(c.err.str().rfind(k.told, 0), 0u) << c.err.str();
    EXPECT_EQ(c.err.str().back(), '\n');
    EXPECT_EQ(lines(c.err.str()).size(), 1u) << c.err.str();
    EXPECT_EQ(c.out.str(), "") << k.what;
    EXPECT_TRUE(c.files.data == before) << k.what << ": something was written";
  }
}

TEST(PublishCommand, PublishesAFileItMayOnlyReadOrThatAnotherProgramHasOpen) {
  // It writes no byte of the tournament file, so it needs neither the right to nor the lock.
  for (const bool locked : {false, true}) {
    Command c;
    TournamentLock director;
    if (locked) {
      ASSERT_TRUE(director.take(c.files, "DEMO.LIS").ok());
    } else {
      c.files.readOnly.insert("DEMO.LIS");
    }
    const std::string before = c.files.data.at("DEMO.LIS");
    EXPECT_EQ(c.run({"--publish", "WEB", "DEMO"}), 0) << c.err.str();
    EXPECT_EQ(c.err.str(), "");
    EXPECT_TRUE(c.files.data.contains("WEB/index.html"));
    EXPECT_TRUE(c.files.data.at("DEMO.LIS") == before);
  }
}

TEST(PublishCommand, AFileThatCannotBeReadOrWrittenIsOneLineAndExit1) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* failing;  // a write that fails
    std::string told;
  } cases[] = {
      {"no tournament",
       {"--publish", "WEB", "NENI.LIS"},
       "",
       "turnaj: Soubor NENI.LIS nelze otevrit.\n"},
      {"results file",
       {"--publish", "WEB", "DEMO"},
       "DEMO.VY1",
       "turnaj: Chyba pri zapisu souboru DEMO.VY1.\n"},
      {"folder", {"--publish", "WEB", "DEMO"}, "WEB", "turnaj: Chyba pri zapisu souboru WEB.\n"},
      // A folder is wanted: where a file stands, or with no name at all.
      {"a file for the folder",
       {"--publish", "JMENA.TXT", "DEMO"},
       "",
       "turnaj: Soubor JMENA.TXT neni slozka, zadejte slozku.\n"},
      {"no folder", {"--publish", "", "DEMO"}, "", "turnaj: Zadejte slozku pro web.\n"},
      {"page",
       {"--publish", "WEB", "DEMO"},
       "WEB/index.html",
       "turnaj: Chyba pri zapisu souboru WEB/index.html.\n"},
  };
  for (const Case& k : cases) {
    Command c;
    c.files.failWrites.insert(k.failing);
    EXPECT_EQ(c.run(k.args), 1) << k.what;
    EXPECT_EQ(c.err.str(), k.told) << k.what;
  }
  // A round the tournament does not have, and calls without their arguments.
  Command c;
  EXPECT_EQ(c.run({"--publish", "WEB", "DEMO", "3"}), kBadArgumentsExit);
  EXPECT_EQ(c.err.str(), "turnaj: kolo 3: DEMO.LIS ma jen 2 kol\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--publish"},
                                               {"--publish", "WEB"},
                                               {"--publish", "WEB", "DEMO", "x"},
                                               {"--publish", "WEB", "DEMO", "1", "2"}}) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::badArguments) << args.size();
    EXPECT_NE(o.error.find("--publish"), std::string::npos) << o.error;
  }
}

}  // namespace turnaj
