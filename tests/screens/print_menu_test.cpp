#include <gtest/gtest.h>

#include "scoring/scoring_fixture.h"
#include "screens/report_bench.h"
#include "support/screen_rows.h"

namespace turnaj {
namespace {

using testing::makeTournament;
using testing::plain;

// A sound round of two boards, three tables, printing to TISK.TXT.
class PrintMenu : public ::testing::Test, protected reporttest::ScreenRig {
 protected:
  PrintMenu() : ScreenRig(makeTournament(1, 2)) {}
  void SetUp() override {
    for (int b = 1; b <= 2; ++b) {
      for (int j = 1; j <= 3; ++j) t.traveller(b, 1).line(j) = plain(j, 10 + j, 10 * j + b);
    }
    t.header.outputTarget = OutputTarget::file;
    t.header.printFileName = "TISK.TXT";
    clock.set(DateTime{21, 12, 2026, 10, 5});
    resetCorrections(scoring.corrections, files, t);
  }
  void run(const std::string& keys) {
    console.type(keys);
    printMenu(env);
    EXPECT_EQ(console.pendingKeys(), 0u);
  }
  // The attribute of an item's first cell in the menu at column 49, row 4.
  std::uint8_t itemAttr(int item) const { return console.lastPresented.cell(49, 3 + item).attr; }
};

TEST_F(PrintMenu, ShowsTheReportsAndThePublicationAndEscLeavesTheReportWindowSet) {
  run("{Esc}");
  const char* items[] = {"Jmena soutezicich", "Zapisove listky", "Frekvence",
                         "Vysledky",          "Husty opis",      "Korekce",
                         "Soukrome vysledky", "Publikovat",      "Karty stolu"};
  for (int i = 0; i < 9; ++i) {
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
  // Pairs 1 and 13 scored no matchpoint; they played, so they are listed.
  EXPECT_EQ(files.data["TISK.TXT"],
            "     Test\r\n"
            "     ====\r\n"
            "\r\n"
            "Rank   No          Pair                                 Result\r\n"
            "\r\n"
            "  1.   11                                             100.00 %\r\n"
            "        3                                             100.00 %\r\n"
            "  3.   12                                              50.00 %\r\n"
            "        2                                              50.00 %\r\n"
            "  5.   13                                               0.00 %\r\n"
            "        1                                               0.00 %\r\n");
  EXPECT_EQ(itemAttr(4), 0x0F);
  EXPECT_NE(itemAttr(1), 0x0F);
  // The listing's dialogue is cleared away before the menu comes back.
  for (int y = 6; y <= 23; ++y) {
    EXPECT_EQ(console.lastPresented.rowText(y).find("Tisk"), std::string::npos) << y;
  }
}

// The publication reads the round's results file, so it is there only when the scoring run has
// written that file first.
TEST_F(PrintMenu, PublikovatScoresTheRoundFirstAndTellsWhatThePublicationWrote) {
  run("P{Enter}{Esc}");  // its own hotkey: no other item begins with a P; the folder proposed
  EXPECT_NE(files.data.count("TURNAJ.VY1"), 0u);
  EXPECT_NE(files.data.count("TURNAJ_web/index.html"), 0u);
  EXPECT_NE(files.data.count("TURNAJ_web/TURNAJ-1.pbn"), 0u);
  EXPECT_EQ(itemAttr(8), 0x0F);
  const TextScreen& menuAgain = console.seen.back();
  // This round has no names file, which is said first; the folder's name gives way on the line.
  EXPECT_EQ(testing::trimmed(menuAgain.rowText(23, 2, 78)),
            "Bez jmen: JMENA.TXT nenalezen. Zapsano 10 stranek do ...l, TURNAJ-1.pbn a CSV");
}

TEST_F(PrintMenu, ScoresNoContractBringsAreCountedOverTheFeedbackLineAfterTheRun) {
  // Scores that contracts bring (110, 420, -50; 120, 620, -100 at board 2, NS vulnerable),
  // then 330 in place of two of them.
  const int scores[2][3] = {{11, 42, -5}, {12, 62, -10}};
  for (int b = 1; b <= 2; ++b) {
    for (int j = 1; j <= 3; ++j) t.traveller(b, 1).line(j) = plain(j, 10 + j, scores[b - 1][j - 1]);
  }
  t.traveller(1, 1).line(2) = plain(2, 12, 33);
  t.traveller(2, 1).line(3) = plain(3, 13, -33);
  for (const char* keys : {"V{Enter}n{Esc}", "P{Enter}{Esc}"}) {
    SCOPED_TRACE(keys);
    files.data.clear();
    console.seen.clear();
    run(keys);
    EXPECT_NE(files.data.count("TURNAJ.VY1"), 0u);  // the run went on
    const TextScreen& menuAgain = console.seen.back();
    EXPECT_EQ(testing::trimmed(menuAgain.rowText(22, 2, 78)),
              "2 neobvykle vysledky, prvni: krabice 1, radek 2");
    EXPECT_NE(testing::trimmed(menuAgain.rowText(23, 2, 78)), "");  // what the report came to
  }
}

TEST_F(PrintMenu, PublikovatAfterAFaultyRoundGoesToTheEntryScreenAndPublishesNothing) {
  t.traveller(2, 1).line(2).scoreKind[kEW] = ScoreKind::none;  // a missing result
  run("P{Esc}{Esc}{Esc}");
  EXPECT_EQ(files.data.count("TURNAJ.VY1"), 0u);
  for (const auto& [name, bytes] : files.data) EXPECT_NE(name.find("TURNAJ_web"), 0u) << name;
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

// The print menu as the main menu leaves it: the main frame drawn, its window current.
class PrintMenuScreen : public PrintMenu {
 protected:
  void SetUp() override {
    PrintMenu::SetUp();
    ui.drawFrame(kMainWindow);
    screen.setWindow(kMainWindow);
  }
  // The screen before key number `key` (from 0) was read.
  const TextScreen& at(std::size_t key) const { return console.seen.at(key); }
  // The main frame is whole: every cell of its border, but where the menu's box stands over
  // it while the menu is up.
  static void expectMainFrame(const TextScreen& s, const std::string& when,
                              bool menuShown = false) {
    for (int x = 2; x <= 78; ++x) {
      if (!(menuShown && x >= 48 && x <= 66)) {
        EXPECT_EQ(s.cell(x, 5).ch, 205) << when << ", top border at column " << x;
      }
      EXPECT_EQ(s.cell(x, 24).ch, 205) << when << ", bottom border at column " << x;
    }
    for (int y = 6; y <= 23; ++y) {
      EXPECT_EQ(s.cell(1, y).ch, 186) << when << ", left border at row " << y;
      EXPECT_EQ(s.cell(79, y).ch, 186) << when << ", right border at row " << y;
    }
  }
  static std::string row(const TextScreen& s, int y, int x1 = 2, int x2 = 78) {
    return testing::trimmed(s.rowText(y, x1, x2));
  }
};

TEST_F(PrintMenuScreen, CheckFaultThenEntryScreenAndTheMenuComesBackInTheMainFrame) {
  t.traveller(2, 1).line(2) = plain(1, 12, 50);  // pair 1 twice on board 2
  run("V"
      "{Esc}"    // the fault's message
      "{Esc}"    // the entry screen
      "{Esc}");  // the print menu, back
  EXPECT_NE(row(at(2), 1, 1, 80).find("Rozdani  2"), std::string::npos);
  expectMainFrame(console.lastPresented, "menu after the entry screen", true);
  EXPECT_EQ(row(console.lastPresented, 7, 49, 65), "Vysledky");
}

TEST_F(PrintMenuScreen, ReportsRunWithTheMenuBoxGoneAndTheFrameWhole) {
  // The dense listing: its progress line stands on the row of the menu's bottom border.
  run("H{Enter}{Enter}{Enter}{Enter}{Esc}");
  const TextScreen& question = at(3);  // "Pocet listku vedle sebe : "
  EXPECT_EQ(row(question, 10), "Pocet listku vedle sebe : 1");
  const TextScreen& printFile = at(4);  // the print file's question, after the progress line
  EXPECT_EQ(row(printFile, 11), "Topovani krabice : 2");
  EXPECT_EQ(row(printFile, 12), "Soubor pro tisk: TISK.TXT");
  for (const TextScreen* s : {&question, &printFile}) {
    expectMainFrame(*s, "dense listing");
    for (int y = 4; y <= 13; ++y) EXPECT_EQ(row(*s, y, 48, 66).find("Husty"), std::string::npos);
  }
  // The menu is back whole, border and all.
  EXPECT_EQ(console.lastPresented.cell(48, 13).ch, 200);
  EXPECT_EQ(row(console.lastPresented, 8, 49, 65), "Husty opis");
}

TEST_F(PrintMenuScreen, ScoreCardsAskForThePrintFileOnALineOfItsOwn) {
  run("S{Enter}{Enter}{Enter}{Enter}{Esc}");
  const TextScreen& printFile = console.seen.at(console.seen.size() - 2);
  int question = 6;  // below the scoring run's captions
  while (question < 23 && row(printFile, question).rfind("Pocet vedle sebe", 0) != 0) ++question;
  EXPECT_EQ(row(printFile, question), "Pocet vedle sebe :");  // the answer, and nothing beside it
  EXPECT_EQ(row(printFile, question + 1), "Soubor pro tisk: TISK.TXT");
  expectMainFrame(printFile, "score cards");
  EXPECT_NE(files.data["TISK.TXT"].find("Pair   1"), std::string::npos);
}

TEST_F(PrintMenuScreen, TheFeedbackLineSaysWhereTheReportWentUntilTheNextChoice) {
  run("K{Enter}"  // the corrections listing to TISK.TXT
      "J{Enter}"  // the names list: JMENA.TXT missing, its message, nothing printed
      "{Esc}"
      "{Esc}");
  const TextScreen& afterListing = at(2);  // the menu, waiting for "J"
  EXPECT_EQ(row(afterListing, 23), "Vytisteno do TISK.TXT");
  EXPECT_EQ(row(at(3), 23), "");  // the names list's question: the line went with the choice
  EXPECT_EQ(row(console.lastPresented, 23), "");
  expectMainFrame(afterListing, "feedback line", true);
}

TEST_F(PrintMenuScreen, APrintedReportAndAnEmptyBoardRange) {
  t.header.outputTarget = OutputTarget::printer;
  // "Frekvence" to the printer; then from board 2 with "Do rozdani" left at its default 1.
  run("Fn{Enter}{Enter}Fn2{Enter}{Enter}{Esc}");
  const std::size_t second = 4;  // the menu, waiting for the second "F"
  EXPECT_EQ(row(at(second), 23), "Odeslano na tiskarnu");
  EXPECT_EQ(row(console.lastPresented, 23),
            "Nic nevytisteno: v rozsahu rozdani 2 - 1 neni zadne rozdani");
  EXPECT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(console.bells, 0);
}

TEST_F(PrintMenuScreen, AnEmptyRangeLeavesThePrintFileAsItWas) {
  files.data["TISK.TXT"] = "before\r\n";
  run("Z{Enter}n2{Enter}1{Enter}"  // the travellers, "Do rozdani" 1 after "Od rozdani" 2
      "H2{Enter}1{Enter}"          // the dense listing, the same
      "{Esc}");
  EXPECT_EQ(files.data["TISK.TXT"], "before\r\n");
  EXPECT_EQ(row(console.lastPresented, 23),
            "Nic nevytisteno: v rozsahu rozdani 2 - 1 neni zadne rozdani");
}

}  // namespace
}  // namespace turnaj
