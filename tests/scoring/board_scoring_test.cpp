#include "scoring/board_scoring.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "scoring_fixture.h"

namespace turnaj {
namespace {

using testing::adjusted;
using testing::makeTournament;
using testing::plain;
using testing::split;

TEST(BoardScoring, ThreeTablesScoreByPairwiseComparison) {
  Tournament t = makeTournament(1);
  Traveller& tr = t.traveller(1, 1);
  tr.line(1) = plain(1, 11, 42);
  tr.line(2) = plain(2, 12, 42);
  tr.line(3) = plain(3, 13, 45);
  ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);

  const BoardSlot& slot = t.slot(1);
  EXPECT_EQ(slot.resultCount, 3);
  EXPECT_DOUBLE_EQ(slot.top50, 2.0);
  EXPECT_DOUBLE_EQ(slot.top60, 2.4);
  EXPECT_DOUBLE_EQ(slot.top40, 1.6);
  EXPECT_EQ(slot.datum, 43);  // entries 42 42 42 42 45 45
  const int nsMp[] = {1, 1, 4}, ewMp[] = {3, 3, 0};
  const double nsPct[] = {25, 25, 100};
  const int nsImps[] = {0, 0, 1};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(tr.line(k).matchpoints[0], nsMp[k - 1]);
    EXPECT_EQ(tr.line(k).matchpoints[1], ewMp[k - 1]);
    EXPECT_DOUBLE_EQ(tr.line(k).percent[0], nsPct[k - 1]);
    EXPECT_DOUBLE_EQ(tr.line(k).percent[1], 100 - nsPct[k - 1]);
    EXPECT_EQ(tr.line(k).imps[0], nsImps[k - 1]);
    EXPECT_EQ(tr.line(k).imps[1], -nsImps[k - 1]);
  }
}

TEST(BoardScoring, AdjustedResultsCountAsTiesAndGetTheirShareOfTheTop) {
  Tournament t = makeTournament(1);
  Traveller& tr = t.traveller(1, 1);
  tr.line(1) = plain(1, 11, 42);
  tr.line(2) = plain(2, 12, 42);
  tr.line(3) = plain(3, 13, 45);
  tr.line(4) = adjusted(4, 14, ScoreKind::adjusted60, ScoreKind::adjusted40);
  ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);

  const BoardSlot& slot = t.slot(1);
  EXPECT_EQ(slot.resultCount, 4);
  EXPECT_EQ(slot.adjustedCount[0], 1);
  EXPECT_EQ(slot.adjustedCount[1], 1);
  EXPECT_DOUBLE_EQ(slot.top50, 3.0);
  EXPECT_EQ(tr.line(1).matchpoints[0], 2);
  EXPECT_EQ(tr.line(2).matchpoints[0], 2);
  EXPECT_EQ(tr.line(3).matchpoints[0], 5);
  EXPECT_EQ(tr.line(4).matchpoints[0], 4);  // round(3.6)
  EXPECT_DOUBLE_EQ(tr.line(4).percent[0], 60);
  EXPECT_EQ(tr.line(4).imps[0], 3);
  EXPECT_EQ(tr.line(4).matchpoints[1], 2);  // round(2.4)
  EXPECT_DOUBLE_EQ(tr.line(4).percent[1], 40);
  EXPECT_EQ(tr.line(4).imps[1], -3);
  EXPECT_EQ(slot.datum, 43);  // adjusted sides take no part in the datum
}

TEST(BoardScoring, AllSectionsAreOneField) {
  Tournament t = makeTournament(2);
  t.traveller(1, 1).line(19) = plain(1, 11, 42);
  t.traveller(1, 2).line(1) = plain(2, 12, 45);
  t.traveller(1, 2).line(2) = plain(3, 13, 40);
  ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);
  EXPECT_EQ(t.slot(1).resultCount, 3);
  EXPECT_EQ(t.traveller(1, 1).line(19).matchpoints[0], 2);
  EXPECT_EQ(t.traveller(1, 2).line(1).matchpoints[0], 4);
  EXPECT_EQ(t.traveller(1, 2).line(2).matchpoints[0], 0);
}

TEST(BoardScoring, SplitLineScoresEachSideOnItsOwnAndFeedsTheDatum) {
  Tournament t = makeTournament(1);
  Traveller& tr = t.traveller(1, 1);
  tr.line(1) = split(1, 11, 42, -45);
  tr.line(2) = plain(2, 12, 42);
  ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);
  // Datum entries 42, 45, 42, 42: mean 42.75.
  EXPECT_EQ(t.slot(1).datum, 43);
  EXPECT_EQ(tr.line(1).matchpoints[0], 1);  // 42 ties 42
  EXPECT_EQ(tr.line(1).matchpoints[1], 0);  // EW -45 below -42
  EXPECT_EQ(tr.line(2).matchpoints[1], 2);
  EXPECT_EQ(tr.line(1).imps[1], impsFor(-45 + 43));
}

TEST(BoardScoring, OneTableGetsOnlyCountsAndDatum) {
  Tournament t = makeTournament(1);
  Traveller& tr = t.traveller(1, 1);
  tr.line(1) = plain(1, 11, 42);
  tr.line(1).matchpoints = {7, 7};
  tr.line(1).imps = {5, 5};
  tr.line(1).percent = {12.5, 87.5};
  t.slot(1).top50 = 99;
  ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);
  EXPECT_EQ(t.slot(1).resultCount, 1);
  EXPECT_EQ(t.slot(1).datum, 42);
  EXPECT_DOUBLE_EQ(t.slot(1).top50, 99);
  EXPECT_EQ(tr.line(1).matchpoints[0], 0);
  EXPECT_EQ(tr.line(1).imps[1], 0);
  // Nothing to compare with: the average, not what an earlier scoring left there.
  EXPECT_DOUBLE_EQ(tr.line(1).percent[0], 50);
  EXPECT_DOUBLE_EQ(tr.line(1).percent[1], 50);
}

TEST(BoardScoring, InstantTournamentUsesTheInstantScale) {
  Tournament t = makeTournament(1, 1, TournamentKind::instant);
  Traveller& tr = t.traveller(1, 1);
  tr.line(1) = plain(1, 11, 42);
  tr.line(2) = plain(2, 12, -300);
  ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);
  EXPECT_EQ(tr.line(1).imps[0], 17);
  EXPECT_EQ(tr.line(1).imps[1], -17);
  EXPECT_EQ(tr.line(2).imps[0], -50);
  EXPECT_EQ(tr.line(2).imps[1], 50);
}

TEST(BoardScoring, OddNumberOfSidesIsReported) {
  Tournament t = makeTournament(1);
  t.traveller(1, 1).line(1) = plain(1, 11, 42);
  t.traveller(1, 1).line(2) = plain(2, 12, 42);
  t.traveller(1, 1).line(2).scoreKind[1] = ScoreKind::none;
  t.traveller(1, 1).line(1).matchpoints = {3, 1};
  t.traveller(1, 1).line(1).imps = {2, -2};
  EXPECT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::oddSides);
  // The travellers stored before the run ends carry no scores of an earlier scoring.
  EXPECT_EQ(t.traveller(1, 1).line(1).matchpoints, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(t.traveller(1, 1).line(1).imps, (std::array<int, 2>{0, 0}));
}

// Counting reads every section; a kind byte of no known kind counts as no result.
TEST(CountBoard, SidesAdjustedSidesAndTheDatumEntries) {
  Tournament t = makeTournament(2);
  t.traveller(1, 1).line(1) = plain(1, 11, 42);
  t.traveller(1, 1).line(7) = adjusted(2, 12, ScoreKind::adjusted50, static_cast<ScoreKind>(9));
  t.traveller(1, 2).line(1) = split(3, 13, 40, -45);
  t.traveller(1, 2).line(2) = adjusted(4, 14, ScoreKind::adjusted60, ScoreKind::adjusted40);
  const BoardCount c = countBoard(t, 1);
  EXPECT_EQ(c.sides, 7);
  EXPECT_EQ(c.adjustedCount, (std::array<int, 2>{2, 1}));
  EXPECT_EQ(c.datumEntries, (std::vector<int>{42, 42, 40, 45}));
  EXPECT_EQ(c.pointsScores[kNS], (std::vector<int>{42, 40}));
  EXPECT_EQ(c.pointsScores[kEW], (std::vector<int>{-42, -45}));
  EXPECT_EQ(countBoard(makeTournament(1), 1).sides, 0);
}

// 20 sections of 19 tables: 380 tables, a top of 758, far beyond one byte.
TEST(BoardScoring, FullBoardOfMoreThan128TablesIsScoredInFull) {
  Tournament t = makeTournament(20);
  int score = 0;
  for (int s = 1; s <= 20; ++s) {
    for (int j = 1; j <= 19; ++j) t.traveller(1, s).line(j) = plain(j, 100 + j, score++);
  }
  ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);
  EXPECT_EQ(t.slot(1).resultCount, 380);
  const TravellerLine& best = t.traveller(1, 20).line(19);
  const TravellerLine& worst = t.traveller(1, 1).line(1);
  EXPECT_EQ(best.matchpoints[0], 758);
  EXPECT_EQ(best.matchpoints[1], 0);
  EXPECT_EQ(worst.matchpoints[1], 758);
  EXPECT_DOUBLE_EQ(best.percent[0], 100);
  EXPECT_EQ(t.traveller(1, 7).line(14).matchpoints[0], 2 * (6 * 19 + 13));
  // 760 datum entries 0..379 each twice, 2 x 57 tables trimmed at each end.
  EXPECT_EQ(t.slot(1).datum, 190);  // mean of 57..322 is 189.5, rounded up
}

// A random board 1 over the sections: some tables without a result, and with adjusted on some
// lines adjusted and some split scores.
// Scores close together, and (every other pair of rounds) spread far apart.
Tournament randomBoard(std::mt19937& rng, int sections, bool withAdjusted, int round) {
  Tournament t = makeTournament(sections);
  std::uniform_int_distribution<int> scoreDist(-20, 20);
  for (int s = 1; s <= sections; ++s) {
    for (int j = 1; j <= 19; ++j) {
      const unsigned pick = rng() % 10;
      if (pick < 2) continue;  // no result
      TravellerLine& l = t.traveller(1, s).line(j);
      if (withAdjusted && pick == 2) {
        l = adjusted(j, 100 + j, static_cast<ScoreKind>(2 + rng() % 3),
                     static_cast<ScoreKind>(2 + rng() % 3));
      } else if (withAdjusted && pick == 3) {
        l = split(j, 100 + j, scoreDist(rng), scoreDist(rng));
      } else {
        l = plain(j, 100 + j, scoreDist(rng) * (round % 4 < 2 ? 5 : 500));
      }
    }
  }
  return t;
}

// The definition: 2 for every other result on side k beaten, 1 for every one equalled or
// adjusted.
int pairwiseMatchpoints(const TravellerLine& l, int k,
                        const std::vector<const TravellerLine*>& lines) {
  int expected = 0;
  for (const TravellerLine* o : lines) {
    if (o == &l) continue;
    if (o->scoreKind[k] != ScoreKind::points || l.score[k] == o->score[k]) {
      expected += 1;
    } else if (l.score[k] > o->score[k]) {
      expected += 2;
    }
  }
  return expected;
}

// Random boards against the definition; a plain line's two percentages add up to 100.
TEST(BoardScoring, MatchpointsFollowThePairwiseDefinitionOnRandomBoards) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 200; ++round) {
    const int sections = 1 + static_cast<int>(rng() % 4);
    const bool withAdjusted = round % 2 == 1;
    Tournament t = randomBoard(rng, sections, withAdjusted, round);
    ASSERT_EQ(scoreBoardInPlace(t, 1), ScoreOutcome::scored);
    std::vector<const TravellerLine*> lines;
    for (int s = 1; s <= sections; ++s) {
      for (const TravellerLine& l : t.traveller(1, s).lines) {
        if (!l.isEmpty()) lines.push_back(&l);
      }
    }
    const int tables = static_cast<int>(lines.size());
    if (tables < 2) continue;
    for (const TravellerLine* l : lines) {
      for (int k = 0; k < 2; ++k) {
        if (l->scoreKind[k] != ScoreKind::points) continue;
        const int expected = pairwiseMatchpoints(*l, k, lines);
        ASSERT_EQ(l->matchpoints[k], expected) << "round " << round;
        ASSERT_DOUBLE_EQ(l->percent[k], 100.0 * expected / (2 * (tables - 1)));
      }
      if (!withAdjusted) {
        EXPECT_EQ(l->matchpoints[0] + l->matchpoints[1], 2 * (tables - 1));
        EXPECT_NEAR(l->percent[0] + l->percent[1], 100.0, 1e-9);
      }
    }
  }
}

TEST(ComputeDatum, SmallCounts) {
  struct Case {
    std::vector<int> entries;
    int datum;
  } cases[] = {
      {{}, 0},           {{-62}, -62},
      {{1, 2}, 2},     // 1.5 rounds away from zero
      {{-1, -2}, -2},  // and so does -1.5
      {{42, 45}, 44},    {{42, 42, 42, 42, 45, 45}, 43},
      {{10, -10, 3}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(computeDatum(c.entries), c.datum);
}

// k = floor(3n / 40) tables (2k entries) are left out at each end.
TEST(ComputeDatum, TrimsFifteenPercentOfTablesAtEachEnd) {
  auto entriesWithExtremes = [](int n, int extremesEachEnd) {
    std::vector<int> e(static_cast<std::size_t>(n), 10);
    for (int i = 0; i < extremesEachEnd; ++i) {
      e[static_cast<std::size_t>(i)] = -1000;
      e[static_cast<std::size_t>(n - 1 - i)] = 2000;
    }
    return e;
  };
  // 13 entries: nothing dropped; mean (11 x 10 - 1000 + 2000) / 13 = 85.4.
  EXPECT_EQ(computeDatum(entriesWithExtremes(13, 1)), 85);
  // 14 entries: two dropped at each end.
  EXPECT_EQ(computeDatum(entriesWithExtremes(14, 2)), 10);
  EXPECT_NE(computeDatum(entriesWithExtremes(14, 3)), 10);
  EXPECT_EQ(computeDatum(entriesWithExtremes(26, 2)), 10);
  EXPECT_NE(computeDatum(entriesWithExtremes(26, 3)), 10);
  // 27 entries: four dropped at each end.
  EXPECT_EQ(computeDatum(entriesWithExtremes(27, 4)), 10);
  EXPECT_NE(computeDatum(entriesWithExtremes(27, 5)), 10);
  // Order of the entries does not matter.
  std::vector<int> shuffled = entriesWithExtremes(27, 4);
  std::mt19937 rng(7);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  EXPECT_EQ(computeDatum(shuffled), 10);
  // Seven tables of equal entries: one table left out at each end.
  EXPECT_EQ(computeDatum({-5, -5, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 90, 90}), 3);
}

TEST(ImpsFor, EveryThresholdOfTheScale) {
  const int thresholds[] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                            750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  EXPECT_EQ(impsFor(0), 0);
  EXPECT_EQ(impsFor(1), 0);
  for (int i = 0; i < 24; ++i) {
    const int d = thresholds[i] / 10;
    SCOPED_TRACE(thresholds[i]);
    EXPECT_EQ(impsFor(d), i + 1);
    EXPECT_EQ(impsFor(d - 1), i);
    EXPECT_EQ(impsFor(-d), -(i + 1));
    EXPECT_EQ(impsFor(-(d - 1)), -i);
  }
  EXPECT_EQ(impsFor(2000), 24);
  EXPECT_EQ(impsFor(-32768), -24);
}

TEST(InstantPoints, EveryThresholdOfTheScale) {
  const int thresholds[] = {5,   7,   8,   9,   10,  11,  12,  13,  15,  17,  19,  21,  24,
                            27,  34,  38,  42,  44,  46,  48,  50,  53,  56,  58,  61,  64,
                            66,  68,  71,  75,  79,  85,  90,  94,  98,  103, 111, 121, 131,
                            141, 146, 160, 174, 186, 200, 215, 227, 246, 267, 300};
  EXPECT_EQ(instantPoints(0), 0);
  EXPECT_EQ(instantPoints(4), 0);
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(thresholds[i]);
    EXPECT_EQ(instantPoints(thresholds[i]), i + 1);
    EXPECT_EQ(instantPoints(thresholds[i] - 1), i);
    EXPECT_EQ(instantPoints(-thresholds[i]), -(i + 1));
  }
  EXPECT_EQ(instantPoints(42), 17);
  EXPECT_EQ(instantPoints(5000), 50);
  EXPECT_EQ(instantPoints(-5000), -50);
}

}  // namespace
}  // namespace turnaj
