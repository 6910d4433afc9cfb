#pragma once
// Small scored rounds for the board and player report tests, and golden files: the expected
// text lies under testdata/reports/ with LF line ends; the reports write CR LF.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/tournament.h"
#include "reports/frequency_report.h"
#include "scoring/board_scoring.h"
#include "scoring/scoring_fixture.h"
#include "scoring/totals.h"
#include "support/golden.h"
#include "support/tournaments.h"

namespace turnaj::reporttest {

inline Tournament makeRound(TournamentKind kind, int sections, int boards = 40) {
  return testing::makeTournament({.sections = sections,
                                  .boards = boards,
                                  .kind = kind,
                                  .fileName = "KLUB.LIS",
                                  .name = "Klubovy turnaj 2026"});
}

inline std::int16_t n16(int v) { return static_cast<std::int16_t>(v); }

// The line builders of the scoring tests: plain, split and adjusted entries.
using testing::adjusted;
using testing::plain;
using testing::split;

inline TravellerLine players(TravellerLine l, int north, int south, int east, int west) {
  l.numbers = {n16(north), n16(south), n16(east), n16(west)};
  return l;
}
inline TravellerLine relay(TravellerLine l) {
  l.relay = 1;
  return l;
}

// Pairs 1-8 in two sections over boards 1-3; boards 4-40 unplayed. Board 1 holds plain,
// split and adjusted lines, board 2 results on both sides of zero, board 3 a relay table and
// an adjusted 50%.
inline Tournament pairsRound(TournamentKind kind = TournamentKind::pairs, int boards = 40) {
  Tournament t = makeRound(kind, 2, boards);
  t.traveller(1, 1).line(1) = plain(1, 2, 42);
  t.traveller(1, 1).line(2) = plain(3, 4, 42);
  t.traveller(1, 2).line(1) = split(5, 6, 42, -45);
  t.traveller(1, 2).line(2) = adjusted(7, 8, ScoreKind::adjusted60, ScoreKind::adjusted40);
  t.traveller(2, 1).line(1) = plain(1, 4, -42);
  t.traveller(2, 1).line(2) = plain(3, 2, 0);
  t.traveller(2, 2).line(1) = plain(5, 8, 62);
  t.traveller(2, 2).line(2) = plain(7, 6, -10);
  t.traveller(3, 1).line(1) = relay(plain(1, 2, 14));
  t.traveller(3, 1).line(2) = plain(3, 4, 14);
  t.traveller(3, 2).line(1) = adjusted(5, 6, ScoreKind::adjusted50, ScoreKind::adjusted50);
  t.traveller(3, 2).line(2) = plain(7, 8, 11);
  return t;
}

// Players 1-8 and 12, one section, boards 1-2.
inline Tournament individualRound() {
  Tournament t = makeRound(TournamentKind::individual, 1);
  t.traveller(1, 1).line(1) = players(plain(0, 0, 42), 1, 2, 3, 4);
  t.traveller(1, 1).line(2) = players(plain(0, 0, 45), 5, 6, 7, 8);
  t.traveller(2, 1).line(1) =
      players(adjusted(0, 0, ScoreKind::adjusted60, ScoreKind::adjusted40), 1, 3, 5, 2);
  t.traveller(2, 1).line(2) = players(split(0, 0, -10, 5), 12, 7, 6, 8);
  return t;
}

inline void scoreAll(Tournament& t) {
  for (int b = 1; b <= t.boards(); ++b) ASSERT_EQ(scoreBoardInPlace(t, b), ScoreOutcome::scored);
}

// Plain sums over the scored lines, enough for the cards: boards, percentages and IMPs.
inline ContestantTotals simpleTotals(const Tournament& t) {
  ContestantTotals totals{};
  std::array<double, kMaxContestant + 1> percentSum{};
  auto add = [&](const TravellerLine& l) {
    for (std::size_t k = 0; k < 4; ++k) {
      const auto c = static_cast<std::size_t>(l.numbers[k]);
      if (c == 0) continue;
      const int side = k < 2 ? kNS : kEW;
      ++totals[c].boardsPlayed;
      percentSum[c] += l.percent[side];
      totals[c].impTotal += l.imps[side];
    }
  };
  for (int b = 1; b <= t.boards(); ++b)
    for (int s = 1; s <= t.sections(); ++s)
      for (const TravellerLine& l : t.traveller(b, s).lines)
        if (l.scoreKind[kNS] != ScoreKind::none) add(l);
  for (std::size_t c = 1; c < totals.size(); ++c)
    if (totals[c].boardsPlayed > 0) {
      totals[c].percentResult = percentSum[c] / totals[c].boardsPlayed;
      totals[c].impAverage = static_cast<double>(totals[c].impTotal) / totals[c].boardsPlayed;
    }
  return totals;
}

// The frequency tables of boards first to last, as the report prints them.
inline std::string frequencyTables(const Tournament& t, int first, int last) {
  std::string out;
  for (int b = first; b <= last; ++b) out += formatFrequencyTable(t, b);
  return out;
}

using testing::toLf;

inline std::string goldenPath(const std::string& name) {
  return std::string(TURNAJ_TESTDATA) + "/reports/" + name;
}

// Compares text written with CR LF against the golden file under testdata/reports/, kept with
// LF line ends (support/golden.h: TURNAJ_UPDATE_GOLDEN rewrites it).
inline void expectGolden(const std::string& actual, const std::string& name) {
  testing::expectCrLfLines(actual, name);
  testing::expectGoldenText(toLf(actual), goldenPath(name));
}

}  // namespace turnaj::reporttest
