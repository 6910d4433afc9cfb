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

}  // namespace turnaj::testing
