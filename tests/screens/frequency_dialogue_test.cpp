// The frequency report's dialogue: the channel, the deals question, the board range, the checks
// and the scoring of each board before it prints.
#include <gtest/gtest.h>

#include "reports/frequency_report.h"
#include "reports/hand_records.h"
#include "screens/board_reports.h"
#include "screens/report_bench.h"

namespace turnaj {
namespace {

using namespace reporttest;

Tournament scored(Tournament t) {
  scoreAll(t);
  return t;
}

TEST(FrequencyDialogue, AsksAndPrintsTheRange) {
  ReportBench bench(pairsRound());
  bench.console.type("n{Enter}3{Enter}");
  printFrequencies(bench.env);
  EXPECT_EQ(bench.printed(), frequencyTables(scored(pairsRound()), 1, 3));
  EXPECT_EQ(bench.windowRow(1), " Tisk frekvenci");
  EXPECT_EQ(bench.windowRow(2), " ==============");
  EXPECT_EQ(bench.windowRow(3), "S rozdanimi ? No");
  EXPECT_EQ(bench.windowRow(4), "Od rozdani :");  // Enter alone keeps 1; the field shows blank
  EXPECT_EQ(bench.windowRow(5), "Do rozdani : 3");
  EXPECT_EQ(bench.windowRow(6), "Krabice : 3");
  EXPECT_FALSE(bench.output.isOpen());
}

TEST(FrequencyDialogue, RangeAnswers) {
  struct Case {
    const char* keys;
    int first, last;  // 0: nothing printed
  };
  const Case cases[] = {
      {"0{Enter}2{Enter}", 1, 2},                       // 0 means board 1
      {"3{Enter}99{Enter}", 3, 4},                      // above the boards: up to the last
      {"{Enter}{Enter}", 1, 1},                         // "Do rozdani" starts at 1 here
      {"2{Enter}0{Enter}", 0, 0},  {"5{Enter}", 0, 0},  // above the boards: the report ends at once
      // A last board before the first prints nothing and says so (print menu tests).
  };
  for (const Case& c : cases) {
    ReportBench bench(pairsRound(TournamentKind::pairs, 4));
    bench.console.type(std::string("n") + c.keys);
    printFrequencies(bench.env);
    EXPECT_EQ(bench.console.pendingKeys(), 0u) << c.keys;
    Tournament expected = scored(pairsRound(TournamentKind::pairs, 4));
    EXPECT_EQ(bench.printed(), c.first ? frequencyTables(expected, c.first, c.last) : "") << c.keys;
  }
}

TEST(FrequencyDialogue, HandRecordsAboveEachTable) {
  ReportBench bench(pairsRound());
  bench.t.header.dealFileName = "KOLO#.ROZ";
  bench.files.data["KOLO1.ROZ"] = " 1 - N AKQ;;;\r\n 2 N E ;K;;\r\n";
  bench.console.type("a2{Enter}3{Enter}");
  printFrequencies(bench.env);
  Tournament t = scored(pairsRound());
  std::string expected = formatHandRecords({parseDealLine(" 2 N E ;K;;")}, 40) +
                         formatFrequencyTable(t, 2) +
                         formatFrequencyTable(t, 3);  // the file has no line for board 3
  EXPECT_EQ(bench.printed(), expected);
  EXPECT_EQ(bench.windowRow(3), "S rozdanimi ? Yes");
  EXPECT_FALSE(bench.deals.isOpen()) << "closed after the report";
}

// Hand records asked for and no deal file to read: the report goes on without them, and the
// feedback line says what is missing before where the report went.
TEST(FrequencyDialogue, AMissingDealFileIsSaidOnTheFeedbackLine) {
  struct Case {
    const char* setting;
    const char* keys;
    std::string note;
  } cases[] = {
      {"KLB#.PBN", "a2{Enter}3{Enter}",
       "Bez rozdani: soubor KLB1.PBN nelze precist. Odeslano na tiskarnu"},
      {"", "a2{Enter}3{Enter}", "Bez rozdani: soubor rozdani neni nastaven. Odeslano na tiskarnu"},
      {"KLB#.PBN", "n2{Enter}3{Enter}", "Odeslano na tiskarnu"},  // none asked for: nothing missing
  };
  for (const Case& c : cases) {
    ReportBench bench(pairsRound());
    bench.t.header.dealFileName = c.setting;
    bench.console.type(c.keys);
    printFrequencies(bench.env);
    Tournament t = scored(pairsRound());
    EXPECT_EQ(bench.printed(), formatFrequencyTable(t, 2) + formatFrequencyTable(t, 3)) << c.keys;
    EXPECT_EQ(bench.output.takeNote().text, c.note) << c.setting << c.keys;
  }
}

TEST(FrequencyDialogue, FaultyBoardOpensTheEntryScreenAndIsSkipped) {
  ReportBench bench(pairsRound());
  bench.t.traveller(2, 2).line(4).numbers = {9, 0, 10, 0};  // seated, no result
  // What the print menu shows around the report window.
  bench.screen.fullScreen();
  bench.screen.gotoXY(2, 2);
  bench.screen.write("Kolo  Stridani");
  bench.screen.setWindow(2, 6, 78, 23);
  // The missing result's box (Esc), the entry screen (Esc), then the next boards.
  bench.console.type("n{Enter}3{Enter}{Esc}{Esc}");
  printFrequencies(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  Tournament t = scored(pairsRound());
  EXPECT_EQ(bench.printed(), formatFrequencyTable(t, 1) + formatFrequencyTable(t, 3));
  EXPECT_EQ(bench.screen.window(), (Window{2, 6, 78, 23})) << "the report window again";
  // The entry screen is gone: the screen around the report and its dialogue are back, and
  // the progress row shows only the board number.
  EXPECT_EQ(bench.screen.rowText(2, 2, 15), "Kolo  Stridani");
  EXPECT_EQ(bench.windowRow(1), " Tisk frekvenci");
  EXPECT_EQ(bench.windowRow(5), "Do rozdani : 3");
  EXPECT_EQ(bench.windowRow(6), "Krabice : 3");
}

TEST(FrequencyDialogue, CompletenessIsCheckedBeforeThePlayerTwice) {
  ReportBench bench(pairsRound());
  bench.t.traveller(1, 1).line(2).numbers[0] = 1;           // pair 1 twice, line 1
  bench.t.traveller(1, 2).line(5).numbers = {9, 0, 10, 0};  // no result, line 5 of B
  bench.console.type("n{Enter}{Enter}");
  EXPECT_THROW(printFrequencies(bench.env), ScriptExhausted);  // waiting in the message box
  EXPECT_NE(bench.console.lastPresented.rowText(6).find("Chybi vysledek."), std::string::npos);
}

}  // namespace
}  // namespace turnaj
