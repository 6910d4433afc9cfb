#pragma once
// "Husty opis": scored travellers as small boxes, 26 characters wide, side by side.
#include <string>
#include <vector>

#include "core/tournament.h"

namespace turnaj {

constexpr int kDenseBoxWidth = 26;
constexpr int kDenseMaxBoxes = 10;

// The rows of one board's box: three heading rows, a row or two per played line (as many as
// the board needs) and the closing border.
std::vector<std::string> denseBox(const Tournament& t, int board);
// One group of boxes, boards first..last, row by row; as tall as its tallest box. CR LF ends.
std::string formatDenseGroup(const Tournament& t, int first, int last);
// The whole listing: groups of boxesPerGroup (1..10) boards, each followed by an empty line.
std::string formatDenseListing(const Tournament& t, int first, int last, int boxesPerGroup);

}  // namespace turnaj
