#include "reports/frequency_report.h"

#include <gtest/gtest.h>

#include "reports/board_reports_fixture.h"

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
      {"adjusted results give no row", adjusted(1, 2, adjusted60, adjusted40), {}},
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
