#pragma once
// Session totals per contestant number 0..500 of the current round.
#include <array>

#include "core/tournament.h"

namespace turnaj {

struct ContestantTotal {
  long matchpointTotal = 0;  // kept in 32 bits and more; files write it in full
  double percentResult = 0;
  long impTotal = 0;
  double impAverage = 0;
  int boardsPlayed = 0;
  int averagePlusCount = 0;
  std::array<int, 4> seatCount{};  // North, South, East, West
};

using ContestantTotals = std::array<ContestantTotal, kMaxContestant + 1>;

}  // namespace turnaj
