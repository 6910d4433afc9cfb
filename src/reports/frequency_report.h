#pragma once
// "Frekvence": per board, every distinct result with how often each side reached it and what
// it scored, all sections merged.
#include <array>
#include <string>
#include <vector>

#include "core/tournament.h"

namespace turnaj {

// One distinct result of a board, seen from North-South.
struct FrequencyRow {
  int score = 0;                     // tens of points, NS view
  std::array<int, 2> count{};        // NS sides, EW sides that reached it with a played result
  std::array<int, 2> boardPoints{};  // IMPs in a "Skupinovka", else matchpoints
  std::array<double, 2> percent{};
};

// The rows of a scored board, highest score first.
std::vector<FrequencyRow> frequencyRows(const Tournament& t, int board);
// printFrequencyTable's text for a scored board (CR LF line ends).
std::string formatFrequencyTable(const Tournament& t, int board);

}  // namespace turnaj
