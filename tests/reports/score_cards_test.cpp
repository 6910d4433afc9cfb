#include "reports/score_cards.h"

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

Correction correction(int contestant, int points, double percent) {
  Correction c;
  c.contestant = contestant;
  c.round = 1;
  c.adjustPoints = points;
  c.adjustPercent = percent;
  c.reason = "pozde";
  return c;
}

TEST(ScoreCards, PairsRoundThreeSideBySide) {
  Tournament t = pairsRound();
  scoreAll(t);
  ContestantTotals totals = simpleTotals(t);
  totals[3].percentResult -= 10.0 / totals[3].boardsPlayed;  // the correction below
  std::list<Correction> corrections = {correction(3, 0, -10), correction(9, 0, 5)};
  // 1..500, three cards a line: pairs 1-3, 4-6, 7-8.
  expectGolden(formatScoreCards(t, totals, corrections, 1, 500, 3), "score_cards_pairs.txt");
}

TEST(ScoreCards, IndividualShowsPartners) {
  Tournament t = individualRound();
  scoreAll(t);
  expectGolden(formatScoreCards(t, simpleTotals(t), {}, 1, 500, 4), "score_cards_individual.txt");
}

TEST(ScoreCards, SkupinovkaShowsImps) {
  Tournament t = pairsRound(TournamentKind::skupinovka);
  scoreAll(t);
  ContestantTotals totals = simpleTotals(t);
  totals[2].impTotal += 2;
  totals[2].impAverage = static_cast<double>(totals[2].impTotal) / 3.0;
  std::list<Correction> corrections = {correction(2, 2, 0)};
  expectGolden(formatScoreCards(t, totals, corrections, 1, 2, 2), "score_cards_skupinovka.txt");
}

TEST(ScoreCards, InstantResultIsTheTotal) {
  Tournament t = pairsRound(TournamentKind::instant);
  scoreAll(t);
  auto lines = linesOf(formatScoreCards(t, simpleTotals(t), {}, 5, 5, 1));
  EXPECT_EQ(lines[2], "Bd Opp Dir ResNS  Inst | ");
  EXPECT_EQ(lines[3], " 1   6 NS   420     17 | ");
  EXPECT_EQ(lines[8], "Result              42 | ");
}

TEST(ScoreCards, EwSideShowsTheNorthSouthScore) {
  Tournament t = pairsRound();
  scoreAll(t);
  // Pair 4 sat EW on board 2, where EW made 420.
  EXPECT_EQ(cardBoardCell(t, 4, 2), " 2   1 EW  -420 100.00 | ");
  // An adjusted result shows no score, only its percentage.
  EXPECT_EQ(cardBoardCell(t, 8, 1), " 1   7 EW        40.00 | ");
  // A board the pair did not play: its number and blanks.
  Tournament u = pairsRound();
  u.traveller(2, 1).line(1) = TravellerLine{};
  EXPECT_EQ(cardBoardCell(u, 4, 2), " 2                     | ");
}

TEST(ScoreCards, GroupsOfAtMostTenSkippingNumbersWithoutBoards) {
  Tournament t = makeRound(TournamentKind::pairs, 1, 1);
  // Twelve pairs with odd numbers 1..23 at six tables; the even numbers played nothing.
  for (int k = 1; k <= 6; ++k) t.traveller(1, 1).line(k) = plain(4 * k - 3, 4 * k - 1, k);
  scoreAll(t);
  ContestantTotals totals = simpleTotals(t);
  EXPECT_EQ(cardContestants(totals, 0, 999).size(), 12u);
  EXPECT_EQ(cardContestants(totals, 2, 6), (std::vector<int>{3, 5}));
  auto lines = linesOf(formatScoreCards(t, totals, {}, 1, 500, 12));
  // Per group: name, session, heading, one board, correction, total, result, two empty lines.
  ASSERT_EQ(lines.size(), 2u * 9);
  EXPECT_EQ(lines[0].size(), 10u * kCardWidth);
  EXPECT_EQ(lines[1].substr(0, 25), "Sess. 1       Pair   1 | ");
  EXPECT_EQ(lines[1].substr(std::size_t{9} * kCardWidth, kCardWidth), "Sess. 1       Pair  19 | ");
  EXPECT_EQ(lines[9 + 1], "Sess. 1       Pair  21 | Sess. 1       Pair  23 | ");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "");
}

TEST(ScoreCards, NobodyInRangePrintsNothing) {
  Tournament t = pairsRound();
  scoreAll(t);
  EXPECT_EQ(formatScoreCards(t, simpleTotals(t), {}, 9, 500, 3), "");
}

TEST(ScoreCards, LongNameIsCutAndRoundWritten) {
  Tournament t = pairsRound();
  t.header.name = "Mistrovstvi klubu v parovem turnaji";
  t.currentRound = 12;
  scoreAll(t);
  auto lines = linesOf(formatScoreCards(t, simpleTotals(t), {}, 1, 1, 1));
  EXPECT_EQ(lines[0], "Mistrovstvi klubu v pa | ");
  EXPECT_EQ(lines[1], "Sess. 12       Pair   1 | ");
}

}  // namespace
}  // namespace turnaj
