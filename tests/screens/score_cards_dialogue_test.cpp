// The score cards' dialogue, after a successful scoring run: the range of pairs, the cards side
// by side, the corrections of the round.
#include <gtest/gtest.h>

#include "reports/score_cards.h"
#include "screens/board_reports.h"
#include "screens/report_bench.h"

namespace turnaj {
namespace {

using namespace reporttest;

// Puts the scored state together by hand, so the dialogue can be tested without a scoring run.
// Totals are taken only after scoreAll, and the correction is added only after assign, which would
// wipe it.
struct CardsBench : ReportBench {
  CardsBench() : ReportBench(pairsRound(TournamentKind::pairs, 4)) {
    scoreAll(t);
    scoring.totals = simpleTotals(t);
    scoring.corrections.lists.assign(2, {});
    scoring.corrections.built = true;
    addCorrection(scoring.corrections, 3, 1, 0, 0, 0, -10, "pozde");
  }
  // The expected text comes from the formatter itself, so a comparison with it checks which range
  // and grouping the dialogue passes on, not the layout of a card.
  std::string cards(int first, int last, int perGroup) {
    return formatScoreCards(t, scoring.totals, scoring.corrections.round(1), first, last, perGroup);
  }
};

// Enter on both range questions keeps what they offer, which comes to pairs 1 to 500.
TEST(ScoreCardsDialogue, AsksRangeAndCardsSideBySide) {
  CardsBench bench;
  bench.console.type("{Enter}{Enter}3{Enter}");
  printScoreCards(bench.env);
  EXPECT_EQ(bench.printed(), bench.cards(1, 500, 3));
  EXPECT_NE(bench.printed().find("Correction      -10.00 | "), std::string::npos);
  EXPECT_EQ(bench.windowRow(1), " Tisk soukromych listku");
  EXPECT_EQ(bench.windowRow(2), " ======================");
}

TEST(ScoreCardsDialogue, AnswersThatEndOrBendTheReport) {
  struct Case {
    const char* keys;
    int first, last, perGroup;  // first 0: the channel is never opened
  };
  // A first number of -5 is raised to 1 and a last number of 600 is cut to 500, but 501 as the
  // first, 0 or -1 as the last, or a last below the first (5, then 4) ends the dialogue without a
  // further question. Zero cards side by side ends it too, while Enter there means 1.
  const Case cases[] = {
      {"{Esc}", 0, 0, 0},
      {"2{Enter}{Esc}", 0, 0, 0},
      {"2{Enter}5{Enter}{Esc}", 0, 0, 0},
      {"-5{Enter}2{Enter}{Enter}", 1, 2, 1},
      {"501{Enter}", 0, 0, 0},
      {"2{Enter}0{Enter}", 0, 0, 0},
      {"2{Enter}-1{Enter}", 0, 0, 0},
      {"5{Enter}4{Enter}", 0, 0, 0},
      {"6{Enter}600{Enter}2{Enter}", 6, 500, 2},
      {"{Enter}{Enter}0{Enter}", 0, 0, 0},
      {"{Enter}{Enter}12{Enter}", 1, 500, 12},
  };
  for (const Case& c : cases) {
    // A new bench for each case, since printed() expects exactly one job.
    CardsBench bench;
    bench.console.type(c.keys);
    printScoreCards(bench.env);
    EXPECT_EQ(bench.console.pendingKeys(), 0u) << c.keys;
    if (c.first == 0)
      EXPECT_TRUE(bench.printer.jobs.empty()) << c.keys;
    else
      EXPECT_EQ(bench.printed(), bench.cards(c.first, c.last, c.perGroup)) << c.keys;
  }
}

// Unlike a cancelled dialogue, which leaves no job at all, an empty range leaves one job with
// nothing after the printer's first empty line; printed() checks that the job exists.
TEST(ScoreCardsDialogue, RangeWithoutPlayersOpensAndClosesTheChannel) {
  CardsBench bench;
  bench.console.type("20{Enter}30{Enter}{Enter}");
  printScoreCards(bench.env);
  EXPECT_EQ(bench.printed(), "");
}

TEST(ScoreCardsDialogue, LastNumberLeftAt999ReachesPair500) {
  CardsBench bench;
  // The constructor scored the round with the old number, so both the scoring and the totals are
  // done again after the change.
  for (int b = 1; b <= 3; ++b) bench.t.traveller(b, 2).line(2).numbers[0] = 500;  // was pair 7
  scoreAll(bench.t);
  bench.scoring.totals = simpleTotals(bench.t);
  bench.console.type("499{Enter}{Enter}{Enter}");
  printScoreCards(bench.env);
  // The question's row holds no number: the 999 that Enter keeps is not shown, and it is cut to
  // 500 for the cards.
  EXPECT_EQ(bench.windowRow(4), "Do paru c. :");
  EXPECT_NE(bench.printed().find("Sess. 1       Pair 500 | "), std::string::npos);
  EXPECT_EQ(bench.printed(), bench.cards(499, 500, 1));
}

}  // namespace
}  // namespace turnaj
