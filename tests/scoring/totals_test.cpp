#include <gtest/gtest.h>

#include "scoring/average_plus.h"
#include "scoring/board_scoring.h"
#include "scoring/session_totals.h"
#include "scoring_fixture.h"

namespace turnaj {
namespace {

using testing::adjusted;
using testing::individualLine;
using testing::makeTournament;
using testing::plain;

Corrections emptyCorrections(int rounds) {
  Corrections c;
  parseCorrectionsFile("", rounds, c);
  return c;
}

// Scores every board of t, then sums, applies the average-plus rule and the corrections.
ContestantTotals totalsOf(Tournament& t, Corrections& c) {
  for (int b = 1; b <= t.boards(); ++b) EXPECT_EQ(scoreBoardInPlace(t, b), ScoreOutcome::scored);
  ContestantTotals totals{};
  sumBoardResults(t, totals);
  applyAveragePlusPure(t, totals, c);
  finishTotals(t, totals, c);
  return totals;
}

TEST(SessionTotals, MeanOfBoardPercentages) {
  Tournament t = makeTournament(1, 2);
  // Board 1: pair 1 NS beats one of two others (top 4: 2 mp, 50%)...
  t.traveller(1, 1).line(1) = plain(1, 11, 45);
  t.traveller(1, 1).line(2) = plain(2, 12, 50);
  t.traveller(1, 1).line(3) = plain(3, 13, 40);
  // ...board 2: pair 1 EW with the top of two tables.
  t.traveller(2, 1).line(1) = plain(21, 1, -10);
  t.traveller(2, 1).line(2) = plain(22, 23, 20);
  Corrections c = emptyCorrections(1);
  ContestantTotals totals = totalsOf(t, c);
  const ContestantTotal& p1 = totals[1];
  EXPECT_EQ(p1.boardsPlayed, 2);
  EXPECT_EQ(p1.matchpointTotal, 2 + 2);
  EXPECT_DOUBLE_EQ(p1.percentResult, (50.0 + 100.0) / 2);
  EXPECT_EQ(p1.seatCount[0], 1);
  EXPECT_EQ(p1.seatCount[2], 1);
  EXPECT_EQ(p1.seatCount[1] + p1.seatCount[3], 0);
  EXPECT_EQ(p1.impTotal, 0);  // IMPs are not summed for a matchpoint kind
  EXPECT_EQ(totals[11].boardsPlayed, 1);
  EXPECT_EQ(totals[0].boardsPlayed, 0);
}

TEST(SessionTotals, AdjustedResultCountsAsAPlayedBoard) {
  Tournament t = makeTournament(1);
  t.traveller(1, 1).line(1) = plain(1, 11, 45);
  t.traveller(1, 1).line(2) = plain(2, 12, 50);
  t.traveller(1, 1).line(3) = adjusted(3, 13, ScoreKind::adjusted60, ScoreKind::adjusted40);
  Corrections c = emptyCorrections(1);
  ContestantTotals totals = totalsOf(t, c);
  EXPECT_EQ(totals[3].boardsPlayed, 1);
  EXPECT_EQ(totals[3].matchpointTotal, 2);  // round(2.4)
  EXPECT_DOUBLE_EQ(totals[3].percentResult, 60);
  EXPECT_EQ(totals[13].matchpointTotal, 2);  // round(1.6)
  EXPECT_DOUBLE_EQ(totals[13].percentResult, 40);
}

TEST(SessionTotals, IndividualCreditsEveryPlayerUnderHisOwnSeat) {
  Tournament t = makeTournament(1, 1, TournamentKind::individual);
  t.traveller(1, 1).line(1) = individualLine(1, 2, 3, 4, 42);
  t.traveller(1, 1).line(2) = individualLine(5, 6, 7, 8, 10);
  Corrections c = emptyCorrections(1);
  ContestantTotals totals = totalsOf(t, c);
  for (int player : {1, 2}) {
    EXPECT_EQ(totals[static_cast<std::size_t>(player)].matchpointTotal, 2);
    EXPECT_DOUBLE_EQ(totals[static_cast<std::size_t>(player)].percentResult, 100);
    EXPECT_EQ(totals[static_cast<std::size_t>(player)].boardsPlayed, 1);
  }
  EXPECT_EQ(totals[1].seatCount, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_EQ(totals[2].seatCount, (std::array<int, 4>{0, 1, 0, 0}));
  EXPECT_EQ(totals[7].seatCount, (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(totals[8].seatCount, (std::array<int, 4>{0, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(totals[8].percentResult, 100);
}

TEST(SessionTotals, ImpKindsSumImpsAndCorrectionPoints) {
  Tournament t = makeTournament(1, 1, TournamentKind::skupinovka);
  t.traveller(1, 1).line(1) = plain(1, 11, 62);  // datum 32: NS +30 = 7 IMPs
  t.traveller(1, 1).line(2) = plain(2, 12, 2);
  Corrections c = emptyCorrections(2);
  addCorrection(c, 1, 1, 0, -3, 0, 0, "penalty");
  addCorrection(c, 2, 1, 0, 3, 0, 0, "bonus");
  addCorrection(c, 12, 2, 0, 5, 0, 0, "another round");
  addCorrection(c, 40, 1, 0, 4, 0, 6.0, "no boards");
  ContestantTotals totals = totalsOf(t, c);
  EXPECT_EQ(totals[1].impTotal, 7 - 3);
  EXPECT_EQ(totals[1].matchpointTotal, 0);  // negative points leave matchpoints alone
  EXPECT_DOUBLE_EQ(totals[1].impAverage, 4.0);
  EXPECT_EQ(totals[2].impTotal, -7 + 3);
  EXPECT_EQ(totals[2].matchpointTotal, 3);
  EXPECT_EQ(totals[12].impTotal, 7);
  EXPECT_EQ(totals[40].boardsPlayed, 0);
  EXPECT_EQ(totals[40].impTotal, 4);
  EXPECT_DOUBLE_EQ(totals[40].percentResult, 6.0);  // not divided without boards
  EXPECT_DOUBLE_EQ(totals[40].impAverage, 0.0);
}

TEST(SessionTotals, CorrectionPercentIsSpreadOverTheBoards) {
  Tournament t = makeTournament(1);
  t.traveller(1, 1).line(1) = plain(1, 11, 45);
  t.traveller(1, 1).line(2) = plain(2, 12, 50);
  Corrections c = emptyCorrections(1);
  addCorrection(c, 1, 1, 0, 0, 0, 6.0, "x");
  ContestantTotals totals = totalsOf(t, c);
  EXPECT_DOUBLE_EQ(totals[1].percentResult, 6.0);  // 0% plus 6 over one board
}

TEST(SessionTotals, SumsWiderThanSixteenBitsAreKept) {
  // 40 boards of 20 sections: pair 1 takes the top of 380 tables on every board.
  Tournament t = makeTournament(20, 40);
  for (int b = 1; b <= 40; ++b) {
    for (int s = 1; s <= 20; ++s) {
      for (int j = 1; j <= 19; ++j) {
        const bool top = s == 1 && j == 1;
        t.traveller(b, s).line(j) = plain(top ? 1 : 100 + j, 200 + s, top ? 100 : 0);
      }
    }
  }
  Corrections c = emptyCorrections(1);
  ContestantTotals totals = totalsOf(t, c);
  EXPECT_EQ(totals[1].matchpointTotal, 40L * 758);  // 30320
  addCorrection(c, 1, 1, 0, 30000, 0, 0, "big");
  sumBoardResults(t, totals);
  finishTotals(t, totals, c);
  EXPECT_EQ(totals[1].matchpointTotal, 60320);
  EXPECT_GT(totals[1].matchpointTotal, 32767);
}

// Raw sums as the rule sees them: a board result of 60% for the pair on board 1, NS.
struct AveragePlusCase {
  Tournament t = makeTournament(1, 1);
  ContestantTotals totals{};
  Corrections c = emptyCorrections(1);
  AveragePlusCase(TournamentKind kind, int boards, double percentSum, long impTotal) {
    t.header.kind = static_cast<std::uint8_t>(kind);
    t.traveller(1, 1).line(1) = adjusted(1, 2, ScoreKind::adjusted60, ScoreKind::adjusted40);
    ContestantTotal& p = totals[1];
    p.boardsPlayed = boards;
    p.percentResult = percentSum;
    p.impTotal = impTotal;
    p.impAverage = static_cast<double>(impTotal) / boards;
  }
};

TEST(AveragePlus, LiftsTheAdjustedBoardToThePairsOwnMean) {
  AveragePlusCase k(TournamentKind::pairs, 24, 1495 + 60, 0);
  EXPECT_TRUE(applyAveragePlusPure(k.t, k.totals, k.c));
  ASSERT_EQ(k.c.round(1).size(), 1u);
  const Correction& corr = k.c.round(1).front();
  EXPECT_EQ(corr.contestant, 1);
  EXPECT_EQ(corr.round, 1);
  EXPECT_EQ(corr.board, 0);
  EXPECT_EQ(corr.topScore, 0);
  EXPECT_EQ(corr.adjustPoints, 0);
  EXPECT_NEAR(corr.adjustPercent, 5.0, 1e-9);
  EXPECT_EQ(corr.reason, "# Average plus(es) ... result > 60%");
  finishTotals(k.t, k.totals, k.c);
  EXPECT_NEAR(k.totals[1].percentResult, 65.0, 1e-9);
}

TEST(AveragePlus, ExactlySixtyGetsNothing) {
  AveragePlusCase k(TournamentKind::pairs, 10, 600, 0);
  EXPECT_FALSE(applyAveragePlusPure(k.t, k.totals, k.c));
  EXPECT_TRUE(k.c.round(1).empty());
}

TEST(AveragePlus, SkupinovkaAddsPointsFromTheMeanOverAllBoards) {
  AveragePlusCase k(TournamentKind::skupinovka, 20, 0, 80);
  k.t.traveller(1, 1).line(2) = adjusted(1, 3, ScoreKind::adjusted60, ScoreKind::adjusted40);
  EXPECT_TRUE(applyAveragePlusPure(k.t, k.totals, k.c));
  ASSERT_EQ(k.c.round(1).size(), 1u);
  EXPECT_EQ(k.c.round(1).front().adjustPoints, 2);  // round(2 x (4.0 - 3))
  EXPECT_DOUBLE_EQ(k.c.round(1).front().adjustPercent, 0);
  EXPECT_EQ(k.c.round(1).front().reason, "# Average plus(es) ... result > 3 IMP");

  AveragePlusCase low(TournamentKind::skupinovka, 20, 0, 68);  // mean 3.4
  EXPECT_FALSE(applyAveragePlusPure(low.t, low.totals, low.c));
  AveragePlusCase half(TournamentKind::skupinovka, 20, 0, 70);  // mean 3.5 is enough
  EXPECT_TRUE(applyAveragePlusPure(half.t, half.totals, half.c));
  EXPECT_EQ(half.c.round(1).front().adjustPoints, 1);  // round(0.5) away from zero

  // 24 boards, three of them +3, IMP sum 116: 3 x (116 / 24 - 3) is exactly 5.5.
  AveragePlusCase third(TournamentKind::skupinovka, 24, 0, 116);
  for (int j = 2; j <= 3; ++j)
    third.t.traveller(1, 1).line(j) =
        adjusted(1, 3 + j, ScoreKind::adjusted60, ScoreKind::adjusted40);
  EXPECT_TRUE(applyAveragePlusPure(third.t, third.totals, third.c));
  ASSERT_EQ(third.c.round(1).size(), 1u);
  EXPECT_EQ(third.c.round(1).front().adjustPoints, 6);
}

TEST(AveragePlus, InstantNeverCorrects) {
  AveragePlusCase k(TournamentKind::instant, 10, 900, 50);
  EXPECT_FALSE(applyAveragePlusPure(k.t, k.totals, k.c));
  EXPECT_TRUE(k.c.round(1).empty());
}

TEST(AveragePlus, RerunReplacesTheAutomaticCorrectionsAndKeepsTheDirectors) {
  AveragePlusCase k(TournamentKind::pairs, 24, 1555, 0);
  addCorrection(k.c, 1, 1, 3, -2, 24, -8.33, "Nedovolene vypujcovani krabic");
  EXPECT_TRUE(applyAveragePlusPure(k.t, k.totals, k.c));
  k.totals[1].averagePlusCount = 0;  // rebuilt by the summing of a real run
  EXPECT_TRUE(applyAveragePlusPure(k.t, k.totals, k.c));
  ASSERT_EQ(k.c.round(1).size(), 2u);
  EXPECT_EQ(k.c.round(1).front().reason, "Nedovolene vypujcovani krabic");
  EXPECT_EQ(k.c.round(1).back().reason[0], '#');
}

TEST(AveragePlus, IndividualCountsBothPlayersOfTheSide) {
  Tournament t = makeTournament(1, 3, TournamentKind::individual);
  // Board 1: players 1-2 NS get 60%; on boards 2 and 3 they take the top.
  t.traveller(1, 1).line(1) = adjusted(1, 3, ScoreKind::adjusted60, ScoreKind::adjusted40);
  t.traveller(1, 1).line(1).numbers = {1, 2, 3, 4};
  t.traveller(1, 1).line(2) = individualLine(5, 6, 7, 8, 0);
  for (int b = 2; b <= 3; ++b) {
    t.traveller(b, 1).line(1) = individualLine(1, 2, 3, 4, 50);
    t.traveller(b, 1).line(2) = individualLine(5, 6, 7, 8, 0);
  }
  Corrections c = emptyCorrections(1);
  ContestantTotals totals = totalsOf(t, c);
  ASSERT_EQ(c.round(1).size(), 2u);
  EXPECT_EQ(c.round(1).front().contestant, 1);
  EXPECT_EQ(c.round(1).back().contestant, 2);
  // Own mean 100 over two boards: the 60% board counts at 100.
  EXPECT_NEAR(c.round(1).back().adjustPercent, 40.0, 1e-9);
  EXPECT_NEAR(totals[1].percentResult, 100.0, 1e-9);
  EXPECT_NEAR(totals[2].percentResult, 100.0, 1e-9);
}

}  // namespace
}  // namespace turnaj
