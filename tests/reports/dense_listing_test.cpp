#include "reports/dense_listing.h"

#include <gtest/gtest.h>

#include "reports/board_reports_fixture.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

TEST(DenseListing, PairsRoundInGroupsOfThree) {
  Tournament t = pairsRound();
  scoreAll(t);
  // Boards 1-4 three side by side: boards 1-3, then board 4 (no results) alone.
  expectGolden(formatDenseListing(t, 1, 4, 3), "dense_pairs.txt");
}

TEST(DenseListing, RowsOfEachCase) {
  Tournament t = makeRound(TournamentKind::pairs, 1, 1);
  auto& tr = t.traveller(1, 1);
  tr.line(1) = plain(5, 12, 42);
  tr.line(2) = adjusted(5, 12, ScoreKind::adjusted60, ScoreKind::adjusted40);
  tr.line(3) = split(5, 12, 42, -45);
  tr.line(4) = adjusted(5, 12, ScoreKind::adjusted50, ScoreKind::points);
  tr.line(4).score = {0, 11};
  tr.line(5) = plain(5, 12, 0);
  tr.line(5).scoreKind = {ScoreKind::none, ScoreKind::none};  // numbers but no result: not listed
  tr.line(1).matchpoints = {10, 6};
  tr.line(2).matchpoints = {4, 2};
  tr.line(3).matchpoints = {3, 1};
  tr.line(4).matchpoints = {3, 5};
  EXPECT_EQ(denseBox(t, 1), (std::vector<std::string>{
                                "+-Board No  1 -+ Points+  ",
                                "| NS  EW|Result| NS  EW|  ",
                                "+-------+------+-------+  ",
                                "|  5  12|   420| 10   6|  ",
                                "|  5    |   60%|  4    |  ",
                                "|     12|   40%|      2|  ",
                                "|  5    |   420|  3    |  ",
                                "|     12|   450|      1|  ",
                                "|  5    |   50%|  3    |  ",
                                "|     12|  -110|      5|  ",
                                "+-------+------+-------+  ",
                            }));
}

TEST(DenseListing, TwelveSideBySideMeansTen) {
  Tournament t = pairsRound();
  scoreAll(t);
  auto lines = linesOf(formatDenseListing(t, 1, 12, 12));
  // One group of ten boxes, as tall as board 1 (six result rows), an empty line, then the two
  // boxes of boards 11 and 12, which have no results, and an empty line.
  ASSERT_EQ(lines.size(), 10u + 1 + 4 + 1);
  EXPECT_EQ(lines[0].size(), 260u);
  EXPECT_EQ(lines[0].substr(std::size_t{9} * 26, 26), "+-Board No 10 -+ Points+  ");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11].size(), 52u);
  EXPECT_EQ(lines[11].substr(26), "+-Board No 12 -+ Points+  ");
  EXPECT_EQ(lines[15], "");
}

TEST(DenseListing, BoxWithoutResultsHasHeadingAndBorderOnly) {
  Tournament t = pairsRound();
  EXPECT_EQ(denseBox(t, 7).size(), 4u);
  EXPECT_EQ(denseBox(t, 7).back(), "+-------+------+-------+  ");
}

// More rows than a box was meant to hold: the box grows, its neighbours are padded below.
TEST(DenseListing, BoxWithMoreThanNineteenRowsGrows) {
  Tournament t = makeRound(TournamentKind::pairs, 2, 2);
  for (int k = 1; k <= 19; ++k) t.traveller(1, 1).line(k) = plain(k, 20 + k, 11);
  t.traveller(1, 2).line(1) = plain(41, 42, 14);
  t.traveller(1, 2).line(2) = split(43, 44, 42, -45);
  t.traveller(2, 1).line(1) = plain(1, 21, 11);
  scoreAll(t);
  auto box = denseBox(t, 1);
  ASSERT_EQ(box.size(), 3u + 22 + 1);
  EXPECT_EQ(box[3 + 19], "| 41  42|   140| 38   2|  ");
  auto lines = linesOf(formatDenseGroup(t, 1, 2));
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[25], "+-------+------+-------+  " + std::string(26, ' '));
  EXPECT_EQ(lines[4].substr(26), "+-------+------+-------+  ");
}

// --- the dialogue

}  // namespace
}  // namespace turnaj
