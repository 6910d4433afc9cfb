#include "reports/frequency_report.h"

#include <gtest/gtest.h>

#include "reports/board_reports_fixture.h"
#include "reports/hand_records.h"

namespace turnaj {
namespace {

using namespace reporttest;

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
  expectGolden(frequencyTables(t, 1, 4), "frequency_pairs.txt");
}

TEST(FrequencyReport, SkupinovkaShowsDatumAndImps) {
  Tournament t = pairsRound(TournamentKind::skupinovka);
  scoreAll(t);
  expectGolden(frequencyTables(t, 1, 3), "frequency_skupinovka.txt");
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

}  // namespace
}  // namespace turnaj
