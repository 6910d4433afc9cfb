#pragma once
// Tournaments built in memory, the one builder the tests of every layer start from and then
// adjust (settings, a file in memory, seated lines). Needs core.
#include <cstdint>
#include <string>

#include "core/tournament.h"

namespace turnaj::testing {

struct TournamentShape {
  int sections = 1;
  int boards = 1;
  TournamentKind kind = TournamentKind::pairs;
  int rounds = 1;
  std::string fileName = "TURNAJ.LIS";
  std::string name = "Test";
};

// Empty travellers, each as its record would read (saved), for every board and section.
inline void emptyTravellers(Tournament& t) {
  t.travellers.assign(static_cast<std::size_t>(t.boards()) * static_cast<std::size_t>(t.sections()),
                      Traveller{});
}

// Round 1 of the tournament loaded, its travellers empty and its settings all zero.
inline Tournament makeTournament(const TournamentShape& shape) {
  Tournament t;
  t.fileName = shape.fileName;
  t.loaded = true;
  t.currentRound = 1;
  t.header.name = shape.name;
  t.header.sectionCount = static_cast<std::uint8_t>(shape.sections);
  t.header.boardCount = static_cast<std::uint8_t>(shape.boards);
  t.header.roundCount = static_cast<std::uint8_t>(shape.rounds);
  t.header.kind = static_cast<std::uint8_t>(shape.kind);
  emptyTravellers(t);
  return t;
}

inline Tournament makeTournament(int sections, int boards = 1,
                                 TournamentKind kind = TournamentKind::pairs, int rounds = 1) {
  return makeTournament(
      TournamentShape{.sections = sections, .boards = boards, .kind = kind, .rounds = rounds});
}

}  // namespace turnaj::testing
