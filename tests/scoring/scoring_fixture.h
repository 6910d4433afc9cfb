#pragma once
// Traveller lines built in memory for the scoring and report tests, over the tournaments of
// support/tournaments.h.
#include <cstdint>

#include "core/tournament.h"
#include "support/tournaments.h"

namespace turnaj::testing {

// A plain entry: NS score and its negation for EW, both kinds points.
inline TravellerLine plain(int ns, int ew, int score) {
  TravellerLine l;
  l.numbers = {static_cast<std::int16_t>(ns), 0, static_cast<std::int16_t>(ew), 0};
  l.score = {static_cast<std::int16_t>(score), static_cast<std::int16_t>(-score)};
  l.scoreKind = {ScoreKind::points, ScoreKind::points};
  return l;
}

// A split entry: each side's own score.
inline TravellerLine split(int ns, int ew, int nsScore, int ewScore) {
  TravellerLine l = plain(ns, ew, 0);
  l.score = {static_cast<std::int16_t>(nsScore), static_cast<std::int16_t>(ewScore)};
  return l;
}

// An adjusted entry with the given kinds (adjusted60 and adjusted40 for 60%).
inline TravellerLine adjusted(int ns, int ew, ScoreKind nsKind, ScoreKind ewKind) {
  TravellerLine l = plain(ns, ew, 0);
  l.scoreKind = {nsKind, ewKind};
  return l;
}

inline TravellerLine individualLine(int n, int s, int e, int w, int score) {
  TravellerLine l = plain(n, e, score);
  l.numbers = {static_cast<std::int16_t>(n), static_cast<std::int16_t>(s),
               static_cast<std::int16_t>(e), static_cast<std::int16_t>(w)};
  return l;
}

// A sound round: three tables on every board, pairs 1-3 NS against 11-13 EW, the higher pair
// the higher score.
inline Tournament soundRound(int boards, TournamentKind kind = TournamentKind::pairs) {
  Tournament t = makeTournament(1, boards, kind);
  for (int b = 1; b <= boards; ++b) {
    for (int j = 1; j <= 3; ++j) t.traveller(b, 1).line(j) = plain(j, 10 + j, 10 * j + b);
  }
  return t;
}

}  // namespace turnaj::testing
