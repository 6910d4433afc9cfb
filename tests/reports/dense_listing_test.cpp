#include "reports/dense_listing.h"

#include <gtest/gtest.h>

#include "reports/board_reports.h"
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

TEST(DenseDialogue, ScoresThenPrintsTheGroups) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.console.type("{Enter}{Enter}3{Enter}");
  printDenseListing(bench.env);
  Tournament t = pairsRound(TournamentKind::pairs, 4);
  scoreAll(t);
  EXPECT_EQ(bench.printed(), formatDenseListing(t, 1, 4, 3));
  EXPECT_EQ(bench.windowRow(1), " Husty tisk zapisovych listku");
  EXPECT_EQ(bench.windowRow(2), " ============================");
  EXPECT_EQ(bench.windowRow(6), "Topovani krabice : 4");
}

TEST(DenseDialogue, AnswersThatEndOrBendTheReport) {
  struct Case {
    const char* keys;
    int first, last, perGroup;  // first 0: the channel is never opened
  };
  const Case cases[] = {
      {"{Esc}", 0, 0, 0},
      {"2{Enter}{Esc}", 0, 0, 0},
      {"2{Enter}3{Enter}{Esc}", 0, 0, 0},
      {"0{Enter}2{Enter}{Enter}", 1, 2, 1},
      {"5{Enter}", 0, 0, 0},
      {"2{Enter}0{Enter}", 0, 0, 0},
      {"3{Enter}2{Enter}", 0, 0, 0},
      {"2{Enter}9{Enter}{Enter}", 2, 4, 1},
      {"{Enter}{Enter}0{Enter}", 0, 0, 0},
      {"{Enter}{Enter}12{Enter}", 1, 4, 10},
  };
  for (const Case& c : cases) {
    ReportBench bench(pairsRound(TournamentKind::pairs, 4));
    bench.console.type(c.keys);
    printDenseListing(bench.env);
    EXPECT_EQ(bench.console.pendingKeys(), 0u) << c.keys;
    if (c.first == 0) {
      EXPECT_TRUE(bench.printer.jobs.empty()) << c.keys;
      continue;
    }
    Tournament t = pairsRound(TournamentKind::pairs, 4);
    scoreAll(t);
    EXPECT_EQ(bench.printed(), formatDenseListing(t, c.first, c.last, c.perGroup)) << c.keys;
  }
}

TEST(DenseDialogue, IndividualIsRefused) {
  ReportBench bench(individualRound());
  bench.console.type("x");
  printDenseListing(bench.env);
  EXPECT_EQ(bench.windowRow(1), "Pro individualy neni implementovano. Sorry.");
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  EXPECT_TRUE(bench.printer.jobs.empty());
}

TEST(DenseDialogue, FaultyBoardIsPrintedAsItStands) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.traveller(2, 1).line(3).numbers = {9, 0, 10, 0};  // seated, no result
  bench.console.type("{Enter}3{Enter}3{Enter}{Esc}{Esc}");
  printDenseListing(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  std::string text = bench.printed();
  // Board 2 was never scored: its matchpoints are still 0.
  EXPECT_NE(text.find("|  5   8|   620|  0   0|  "), std::string::npos);
  EXPECT_NE(text.find("|  1   2|   140|  4   2|  "), std::string::npos) << "board 3 scored";
}

TEST(DenseDialogue, PrintKeyWorksInTheEntryScreenOfTheScoringPass) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.traveller(2, 1).line(3).numbers = {9, 0, 10, 0};  // seated, no result
  bench.t.header.dealFileName = "D#.ROZ";
  bench.files.data["D1.ROZ"] = " 1 - N ;;;\r\n 2 N E AKQ;;;\r\n";
  // The check's box, then F3 in the entry screen: board 2's diagram and its check's box again.
  bench.console.type("{Enter}3{Enter}3{Enter}{Esc}{F3}{Esc}{Esc}");
  printDenseListing(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  ASSERT_EQ(bench.printer.jobs.size(), 2u);
  EXPECT_NE(bench.printer.jobs[0].find("| DEAL 2"), std::string::npos);
  EXPECT_NE(bench.printer.jobs[1].find("+-Board No  3 -+"), std::string::npos);
}

TEST(DenseDialogue, BoardPutRightInTheEntryScreenIsScored) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  TravellerLine& faulty = bench.t.traveller(2, 1).line(3);
  faulty.numbers = {9, 0, 10, 0};           // seated, no result
  faulty.matchpoints = {77, 77};            // left from an earlier scoring
  bench.files.data[bench.t.fileName] = "";  // where the entry screen stores
  // The check's box; in the entry screen, at that line, the result 42 is typed; Esc.
  bench.console.type("{Enter}3{Enter}3{Enter}{Esc}42{Enter}{Esc}");
  printDenseListing(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  ASSERT_EQ(faulty.scoreKind[kNS], ScoreKind::points) << "the result was typed";
  std::string text = bench.printed();
  EXPECT_NE(text.find("|  9  10|   420|  6   2|  "), std::string::npos) << text;
}

}  // namespace
}  // namespace turnaj
