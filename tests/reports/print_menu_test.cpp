#include <gtest/gtest.h>

#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "reports/report_env.h"
#include "scoring/scoring_fixture.h"

namespace turnaj {
namespace {

using testing::makeTournament;
using testing::plain;

class NoPrinter : public Printer {
 public:
  bool print(const std::string& /*text*/) override { return false; }
};

// A sound round of two boards, three tables, printing to TISK.TXT.
class PrintMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int b = 1; b <= 2; ++b) {
      for (int j = 1; j <= 3; ++j) t.traveller(b, 1).line(j) = plain(j, 10 + j, 10 * j + b);
    }
    t.header.outputTarget = OutputTarget::file;
    t.header.printFileName = "TISK.TXT";
    resetCorrections(scoring.corrections, files, t);
  }
  void run(const std::string& keys) {
    console.type(keys);
    printMenu(env);
    EXPECT_EQ(console.pendingKeys(), 0u);
  }
  // The attribute of an item's first cell in the menu at column 49, row 4.
  std::uint8_t itemAttr(int item) const { return console.lastPresented.cell(49, 3 + item).attr; }

  Tournament t = makeTournament(1, 2);
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  FixedClock clock{DateTime{21, 12, 2026, 10, 5}};
  ScoringState scoring;
  NoPrinter printer;
  OutputChannel output{files, printer};
  DealFileReader deals;
  ReportEnv env{ui, files, clock, t, scoring, output, deals};
};

TEST_F(PrintMenu, ShowsTheSevenReportsAndEscLeavesTheReportWindowSet) {
  run("{Esc}");
  const char* items[] = {"Jmena soutezicich", "Zapisove listky", "Frekvence",        "Vysledky",
                         "Husty opis",        "Korekce",         "Soukrome vysledky"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(console.lastPresented.rowText(4 + i, 49,
                                            48 + static_cast<int>(std::string(items[i]).size())),
              items[i]);
  }
  EXPECT_EQ(itemAttr(1), 0x0F);  // the first item is current on every visit
  EXPECT_EQ(screen.window(), (Window{2, 6, 78, 23}));
  EXPECT_TRUE(files.data.empty());
}

TEST_F(PrintMenu, ResultsAreScoredThenListedAndTheMenuComesBackOnTheItem) {
  run("V"
      "{Enter}"
      "n"
      "{Esc}");
  EXPECT_NE(files.data.count("TURNAJ.VY1"), 0u);  // freshly scored before the listing
  // Pairs 1 and 13 scored no matchpoint and are not in the matchpoint file.
  EXPECT_EQ(files.data["TISK.TXT"],
            "     Test\r\n"
            "     ====\r\n"
            "\r\n"
            "Rank   No          Pair                                 Result\r\n"
            "\r\n"
            "  1.   11                                             100.00 %\r\n"
            "        3                                             100.00 %\r\n"
            "  3.   12                                              50.00 %\r\n"
            "        2                                              50.00 %\r\n");
  EXPECT_EQ(itemAttr(4), 0x0F);
  EXPECT_NE(itemAttr(1), 0x0F);
  // The listing's dialogue is cleared away before the menu comes back.
  for (int y = 6; y <= 23; ++y) {
    EXPECT_EQ(console.lastPresented.rowText(y).find("Tisk"), std::string::npos) << y;
  }
}

TEST_F(PrintMenu, CorrectionsListingFromItemSix) {
  files.data["TURNAJ.kor"] =
      "Pair Sess  Board Points TScore %       Reason\r\n"
      " 12     1     5    -3    24   -12.50  Pozdni prichod\r\n";
  resetCorrections(scoring.corrections, files, t);
  run("{Down}{Down}{Down}{Down}{Down}{Enter}"
      "{Enter}"
      "{Esc}");
  EXPECT_EQ(files.data["TISK.TXT"],
            "Pair Sess  Board Points TScore %       Reason\r\n"
            " 12     1     5    -3    24   -12.50  Pozdni prichod\r\n");
  EXPECT_EQ(itemAttr(6), 0x0F);
}

TEST_F(PrintMenu, FailedScoringRunPrintsNoResults) {
  t.traveller(2, 1).line(2) = plain(1, 12, 50);  // pair 1 twice on board 2
  // The fault's message, then the entry screen at the faulty board, left with Esc.
  run("V"
      "{Esc}"
      "{Esc}"
      "{Esc}");
  EXPECT_EQ(files.data.count("TISK.TXT"), 0u);
  EXPECT_EQ(files.data.count("TURNAJ.VY1"), 0u);
  EXPECT_EQ(itemAttr(4), 0x0F);
}

}  // namespace
}  // namespace turnaj
