// "Vysledky" after the scoring run: which listing, the names file, the missing round.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reports/results_listing.h"
#include "screens/report_bench.h"
#include "screens/results_reports.h"
#include "support/files.h"
#include "support/golden.h"

namespace turnaj {
namespace {

namespace fs = std::filesystem;
using testing::toLf;

const fs::path kListing = fs::path(TURNAJ_TESTDATA) / "listing";

std::string readFixture(const fs::path& p) {
  EXPECT_TRUE(fs::exists(p)) << p;
  return testing::readFile(p);
}

class PrintResults : public ::testing::Test, protected reporttest::ScreenRig {
 protected:
  void SetUp() override {
    t.fileName = "T.LIS";
    t.loaded = true;
    t.currentRound = 2;
    t.header.roundCount = 2;
    t.header.outputTarget = OutputTarget::file;
    t.header.printFileName = "TISK.TXT";
    for (const char* f : {"T.VY1", "T.VY2", "JMENA.TXT"}) {
      files.data[f] = readFixture(kListing / "combined" / f);
    }
  }
  void run(const std::string& keys) {
    console.type(keys);
    printResultsListing(env);
    EXPECT_EQ(console.pendingKeys(), 0u);
  }
  std::string printed() { return toLf(files.data["TISK.TXT"]); }
};

TEST_F(PrintResults, AllRoundsTogether) {
  run("{Enter}a");
  EXPECT_EQ(printed(), readFixture(kListing / "combined" / "expected_plain.txt"));
  EXPECT_NE(console.lastPresented.rowText(3).find("Vysledky vsech 2 kol dohromady ? "),
            std::string::npos)
      << console.lastPresented.rowText(3);
}

TEST_F(PrintResults, AllRoundsTogetherWeightedByBoardsWhenSet) {
  t.header.weightRoundsByBoards = 1;
  run("{Enter}a");
  EXPECT_EQ(printed(), readFixture(kListing / "combined" / "expected_weighted.txt"));
}

TEST_F(PrintResults, OneRoundByLinesOrWhole) {
  run("{Enter}n1{Enter}");  // round 1 is not the current one: no by-lines question
  run("{Enter}n{Enter}n");  // the current round 2, whole
  const std::string text = printed();
  EXPECT_NE(text.find("     Dvoukolovy turnaj - 1. kolo    Session No 1\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("     Dvoukolovy turnaj    Session No 2\n"), std::string::npos) << text;
  EXPECT_LT(text.find("Session No 1"), text.find("Session No 2"));
}

TEST_F(PrintResults, ByLinesOfTheCurrentRoundTakesTwoPassesOrFourForIndividuals) {
  files.data.erase("JMENA.TXT");
  files.data["T.VY2"] = readFixture(kListing / "bylines" / "T.VY2");
  files.data["JMENA.TXT"] = readFixture(kListing / "bylines" / "JMENA.TXT");
  run("{Enter}n{Enter}a");  // the current round 2 is offered
  EXPECT_EQ(printed(), readFixture(kListing / "bylines" / "expected.txt"));

  files.data.clear();
  files.data["T.VY1"] = readFixture(kListing / "individual" / "T.VY1");
  t.header.kind = static_cast<std::uint8_t>(TournamentKind::individual);
  t.currentRound = 1;
  run("{Enter}a");
  EXPECT_EQ(printed(), readFixture(kListing / "individual" / "expected.txt"));
}

TEST_F(PrintResults, RoundZeroGivesTheCombinedListing) {
  run("{Enter}n0{Enter}");
  EXPECT_EQ(printed(), readFixture(kListing / "combined" / "expected_plain.txt"));
}

TEST_F(PrintResults, MissingRoundIsToldAndNothingPrinted) {
  files.data.erase("T.VY2");
  files.data["T.VY3"] = files.data["T.VY1"];
  run("{Enter}n2{Enter}{Enter}{Esc}");  // Enter does not close the message
  EXPECT_EQ(console.lastPresented.rowText(11, 11, 69),
            "    Soubor T.VY2 nelze otevrit. Stisknete ESC              ");
  EXPECT_EQ(files.data["TISK.TXT"], "");
}

TEST_F(PrintResults, SingleFileListsRoundOneAndBackupCopiesAreNoRounds) {
  files.data.erase("T.VY2");
  files.data["T.VY1.BAK"] = "junk";
  t.currentRound = 1;
  run("{Enter}n");
  EXPECT_NE(printed().find("Session No 1"), std::string::npos);
}

TEST_F(PrintResults, NamesComeFromTheFileTheNamesListPrints) {
  // A tournament kept in another folder: its results files stand beside it, the names file
  // is the current directory's, as for the names list.
  t.fileName = "turnaje/T.LIS";
  for (const char* f : {"T.VY1", "T.VY2"}) files.data[std::string("turnaje/") + f] = files.data[f];
  files.data.erase("T.VY1");
  files.data.erase("T.VY2");
  files.data["turnaje/JMENA.TXT"] = "3 Jiny nazev\r\n";
  run("{Enter}a");
  EXPECT_EQ(printed(), readFixture(kListing / "combined" / "expected_plain.txt"));
}

TEST_F(PrintResults, NamesFileInAnyLetterCase) {
  files.data["jmena.txt"] = files.data["JMENA.TXT"];
  files.data.erase("JMENA.TXT");
  run("{Enter}a");
  EXPECT_EQ(printed(), readFixture(kListing / "combined" / "expected_plain.txt"));
}

// Round 2 scored while round 1 never was: the listing looked for T.VY1 and printed nothing.
TEST_F(PrintResults, OneResultsFileListsTheCurrentRound) {
  files.data.erase("T.VY1");
  run("{Enter}n");  // the print file, then "Po linkach?" of the current round
  const std::string text = printed();
  EXPECT_NE(text.find("     Dvoukolovy turnaj    Session No 2\n"), std::string::npos) << text;

  // No file of the current round: the decided message, nothing printed.
  files.data.erase("T.VY2");
  files.data["TISK.TXT"] = "";
  run("{Enter}{Esc}");
  EXPECT_EQ(console.lastPresented.rowText(11, 11, 69),
            "    Soubor T.VY2 nelze otevrit. Stisknete ESC              ");
  EXPECT_EQ(files.data["TISK.TXT"], "");
}

}  // namespace
}  // namespace turnaj
