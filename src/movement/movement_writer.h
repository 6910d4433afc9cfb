#pragma once
// A standard movement as a movement file (.PNU) in the layout the loader reads: per section
// and board a block of the section letter, the board number and one row per table that plays
// the board, in table order. Each row carries its table in columns 4-9 and its line-up in
// columns 45-46, so that the table plan knows where and when each board is played: round r
// (from 1) is line-up r + 1, as line-up 1 is the one that "Bez 1. sestavy" passes over and
// no round of the movement may be lost to that setting.
#include <string>

#include "movement/standard_movement.h"

namespace turnaj {

// The numbers of section s (1..sections) are firstNumber + (s - 1) x pairs onwards; a missing
// pair's tables get no row. Lines end in CR LF.
std::string formatMovementFile(const StandardMovement& m, int sections, int firstNumber);

}  // namespace turnaj
