#include "reports/frequency_report.h"

#include <gtest/gtest.h>

#include "reports/board_reports.h"
#include "reports/board_reports_fixture.h"
#include "reports/hand_records.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::string tables(const Tournament& t, int first, int last) {
  std::string out;
  for (int b = first; b <= last; ++b) out += formatFrequencyTable(t, b);
  return out;
}

// Line `index` (from 0) of a text with CR LF line ends.
std::string lineOf(const std::string& text, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

TEST(FrequencyReport, PairsRoundMatchesGolden) {
  Tournament t = pairsRound();
  scoreAll(t);
  // Board 4 has no result at all: its heading shows a top of 0 and the report goes on.
  expectGolden(tables(t, 1, 4), "frequency_pairs.txt");
}

TEST(FrequencyReport, SkupinovkaShowsDatumAndImps) {
  Tournament t = pairsRound(TournamentKind::skupinovka);
  scoreAll(t);
  expectGolden(tables(t, 1, 3), "frequency_skupinovka.txt");
}

TEST(FrequencyReport, InstantPrintsMatchpointHeadings) {
  Tournament t = pairsRound(TournamentKind::instant);
  scoreAll(t);
  std::string text = formatFrequencyTable(t, 1);
  EXPECT_EQ(lineOf(text, 2), "Board No  1                   100% =   6");
  EXPECT_EQ(lineOf(text, 4), "  %      TSC  FR Result FR  TSC     %");
}

// Nine tables: a plain 420 at two of them, 10 matchpoints to NS and 6 to EW, and two 50%
// adjustments on each side.
TEST(FrequencyReport, ExampleRowAndAverageLine) {
  Tournament t = makeRound(TournamentKind::pairs, 1, 1);
  for (int k = 1; k <= 2; ++k) {
    TravellerLine& l = t.traveller(1, 1).line(k);
    l = plain(k, 10 + k, 42);
    l.matchpoints = {10, 6};
    l.percent = {62.5, 37.5};
  }
  t.slot(1).resultCount = 9;
  t.slot(1).adjustedCount = {2, 2};
  std::string text = formatFrequencyTable(t, 1);
  EXPECT_EQ(lineOf(text, 2), "Board No  1                   100% =  16");
  EXPECT_EQ(lineOf(text, 6), " 62.50    10   2    420  2    6    37.50");
  EXPECT_EQ(lineOf(text, 7), " 50.00     8   2   AVRG  2    8    50.00");
  EXPECT_EQ(lineOf(text, 8), "");
  EXPECT_EQ(lineOf(text, 9), "");
  EXPECT_EQ(text.size(), text.find("\r\n\r\n\r\n") + 6) << "the table ends with two empty lines";
}

TEST(FrequencyReport, RowsFromEachKindOfLine) {
  struct Case {
    const char* what;
    TravellerLine line;
    std::vector<std::array<int, 3>> rows;  // score, NS count, EW count
  };
  const Case cases[] = {
      {"plain entry counts both sides of one row", plain(1, 2, -42), {{-42, 1, 1}}},
      {"split entry gives a row per side", split(1, 2, 42, -45), {{45, 0, 1}, {42, 1, 0}}},
      {"adjusted results give no row",
       adjusted(1, 2, ScoreKind::adjusted60, ScoreKind::adjusted40),
       {}},
  };
  for (const Case& c : cases) {
    Tournament t = makeRound(TournamentKind::pairs, 1, 1);
    t.traveller(1, 1).line(3) = c.line;
    std::vector<std::array<int, 3>> got;
    for (const FrequencyRow& r : frequencyRows(t, 1))
      got.push_back({r.score, r.count[kNS], r.count[kEW]});
    EXPECT_EQ(got, c.rows) << c.what;
  }
}

// A split entry "42/60%" keeps EW's old score word -42: it is no plain entry, and the row of
// 420 takes its EW values from the table where EW played.
TEST(FrequencyReport, AdjustedSideLeavesTheRowOfItsPartner) {
  Tournament t = makeRound(TournamentKind::pairs, 1, 1);
  t.traveller(1, 1).line(1) = plain(1, 2, 42);
  t.traveller(1, 1).line(2) = plain(3, 4, 42);
  t.traveller(1, 1).line(2).scoreKind[kEW] = ScoreKind::adjusted60;
  t.traveller(1, 1).line(3) = plain(5, 6, -10);
  scoreAll(t);
  std::string text = formatFrequencyTable(t, 1);
  EXPECT_EQ(lineOf(text, 6), " 75.00     3   2    420  1    1    25.00");
  EXPECT_EQ(lineOf(text, 7), "  0.00     0   1   -100  1    3    75.00");
  EXPECT_EQ(lineOf(text, 8), " 50.00     2   0   AVRG  1    2    50.00");
}

// 17 tables, top 32: the two tables tied at the bottom get 1 matchpoint, 3.125 %, which
// prints 3.13 as in the results listing (an exact half rounds away from zero, not to even).
TEST(FrequencyReport, AnExactHalfPercentRoundsAwayFromZero) {
  Tournament t = makeRound(TournamentKind::pairs, 1, 1);
  for (int k = 1; k <= 15; ++k) t.traveller(1, 1).line(k) = plain(k, 20 + k, 10 * k);
  t.traveller(1, 1).line(16) = plain(16, 36, -50);
  t.traveller(1, 1).line(17) = plain(17, 37, -50);
  scoreAll(t);
  std::string text = formatFrequencyTable(t, 1);
  EXPECT_EQ(lineOf(text, 2), "Board No  1                   100% =  32");
  EXPECT_EQ(lineOf(text, 21), "  3.13     1   2   -500  2   31    96.88");
}

TEST(FrequencyReport, EveryTableTheSameGivesOneRow) {
  Tournament t = makeRound(TournamentKind::pairs, 2, 1);
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 3; ++k) t.traveller(1, s).line(k) = plain(10 * s + k, 20 * s + k, 11);
  scoreAll(t);
  std::string text = formatFrequencyTable(t, 1);
  EXPECT_EQ(lineOf(text, 6), " 50.00     5   6    110  6    5    50.00");
  EXPECT_EQ(lineOf(text, 7), "");
}

// --- the dialogue

Tournament scored(Tournament t) {
  scoreAll(t);
  return t;
}

TEST(FrequencyDialogue, AsksAndPrintsTheRange) {
  ReportBench bench(pairsRound());
  bench.console.type("n{Enter}3{Enter}");
  printFrequencies(bench.env);
  EXPECT_EQ(bench.printed(), tables(scored(pairsRound()), 1, 3));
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
    EXPECT_EQ(bench.printed(), c.first ? tables(expected, c.first, c.last) : "") << c.keys;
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
