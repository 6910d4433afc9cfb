// turnaj --movement as a director runs it ahead of the evening, and turnaj --publish as a
// script runs it after the last board: no terminal at all, standard input closed, TERM unset;
// the program must not touch the terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/record_layout.h"
#include "e2e/detached_run.h"
#include "support/files.h"

namespace turnaj::e2e {

namespace {

using testing::readFile;

// A scratch directory, named by its path as the tests below join it.
struct ScratchDir {
  testing::TempDir temp{"turnaj-movement"};
  std::string path = temp.path().string();
};

}  // namespace

TEST(MovementCommandProgram, WritesTheFileWithoutATerminal) {
  ScratchDir dir;
  ASSERT_FALSE(dir.path.empty());
  const Ran ran = runTurnaj(dir.path, {"--movement", "mitchell", "14", "3", "R1.PNU"});
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out,
            "Zapsano R1.PNU: Mitchell, 7 stolu, 7 kol, krabice 1 az 21, sekce A, pary 1 az 14\n");
  EXPECT_EQ(ran.err, "");
  // The 7-table Mitchell of the fixture, with the CR LF line ends the program writes.
  std::string expected =
      readFile(std::string(TURNAJ_TESTDATA) + "/movements/mitchell_7_tables.pnu");
  std::string crlf;
  for (char c : expected) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(readFile(dir.path + "/R1.PNU"), crlf);
}

TEST(MovementCommandProgram, BadArgumentsAreOneLineOnStandardErrorAndExit2) {
  const std::vector<std::string> cases[] = {
      {"--movement", "howell", "30", "2", "R1.PNU"},
      {"--movement", "howell", "8", "R1.PNU"},
      {"--movement", "howell", "8", "2", "--first", "x", "R1.PNU"},
  };
  for (const std::vector<std::string>& args : cases) {
    ScratchDir dir;
    const Ran ran = runTurnaj(dir.path, args);
    EXPECT_EQ(ran.exitCode, 2) << args[2];
    EXPECT_EQ(ran.out, "");
    EXPECT_TRUE(ran.err.starts_with("turnaj: ")) << ran.err;
    EXPECT_EQ(std::ranges::count(ran.err, '\n'), 1) << ran.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/R1.PNU"));
  }
}

TEST(MovementCommandProgram, NothingStandingAtTheNameIsWrittenOverOrFollowed) {
  ScratchDir dir;
  testing::writeFile(dir.path + "/victim", "untouched");
  std::filesystem::create_symlink(dir.path + "/victim", dir.path + "/LINK.PNU");
  std::filesystem::create_symlink(dir.path + "/nowhere", dir.path + "/DANGLING.PNU");
  ASSERT_EQ(mkfifo((dir.path + "/FIFO.PNU").c_str(), 0600), 0);
  for (const char* name : {"LINK.PNU", "DANGLING.PNU", "FIFO.PNU"}) {
    const Ran ran = runTurnaj(dir.path, {"--movement", "howell", "8", "2", name});
    EXPECT_EQ(ran.exitCode, 2) << name;
    EXPECT_EQ(ran.err, "turnaj: soubor " + std::string(name) + " uz existuje\n");
  }
  EXPECT_EQ(readFile(dir.path + "/victim"), "untouched");
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/nowhere"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.path + "/FIFO.PNU"));
}

// The sample tournament copied into dir.
void copySample(const std::string& dir) {
  const std::string examples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"})
    std::filesystem::copy_file(examples + name, dir + "/" + name);
}

TEST(PublishCommandProgram, ScoresAndPublishesWithoutATerminal) {
  ScratchDir dir;
  ASSERT_FALSE(dir.path.empty());
  copySample(dir.path);
  const Ran ran = runTurnaj(dir.path, {"--publish", "WEB", "DEMO.LIS"});
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  EXPECT_TRUE(ran.out.starts_with("Zapsano DEMO.VY1\nZapsano DEMO.IV1\nZapsano WEB/DEMO-1.pbn\n"))
      << ran.out;
  EXPECT_TRUE(ran.out.ends_with("Zapsano WEB/kolo-1.html\nZapsano WEB/index.html\n")) << ran.out;
  EXPECT_EQ(std::ranges::count(ran.out, '\n'), 2 + 1 + 2 + 22);
  EXPECT_NE(readFile(dir.path + "/WEB/kolo-1.html").find("Kral - Ruzicka"), std::string::npos);
  EXPECT_NE(readFile(dir.path + "/WEB/kolo-1-rozdani-12.html").find("<h1>Rozdání 12</h1>"),
            std::string::npos);
  // Nothing but the files themselves is left in the folder.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path + "/WEB")) {
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
    ++files;
  }
  EXPECT_EQ(files, 1 + 2 + 22);
}

TEST(PublishCommandProgram, ACheckFaultOrAMissingFileWritesNothing) {
  ScratchDir dir;
  copySample(dir.path);
  // Board 1's first line without its NS pair (round 1, board 1, section 1 is record 1).
  {
    std::fstream lis(dir.path + "/DEMO.LIS", std::ios::in | std::ios::out | std::ios::binary);
    lis.seekp(static_cast<std::streamoff>(layout::recordOffset(1) +
                                          layout::lineField(1, layout::line::kNumbers)));
    lis.write("\0\0", 2);
  }
  const Ran fault = runTurnaj(dir.path, {"--publish", "WEB", "DEMO.LIS"});
  EXPECT_EQ(fault.exitCode, 2);
  EXPECT_EQ(fault.out, "");
  EXPECT_EQ(fault.err, "turnaj: Chybi hrac. (krabice 1, sekce 1, radek 1)\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/WEB"));
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/DEMO.VY1"));

  const Ran missing = runTurnaj(dir.path, {"--publish", "WEB", "NENI"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "turnaj: Soubor NENI.LIS nelze otevrit.\n");
}

}  // namespace turnaj::e2e
