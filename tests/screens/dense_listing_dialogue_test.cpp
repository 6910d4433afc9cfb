// The dense listing's dialogue: the range, the boxes side by side, the scoring pass.
#include <gtest/gtest.h>

#include "reports/dense_listing.h"
#include "screens/board_reports.h"
#include "screens/report_bench.h"

namespace turnaj {
namespace {

using namespace reporttest;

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
