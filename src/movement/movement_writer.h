#pragma once
// A standard movement as a movement file (.PNU) in the layout the loader reads: per section
// and board a block of the section letter, the board number and one row per table that plays
// the board, in table order, with the table in columns 4-9 for the reader.
#include <string>

#include "movement/standard_movement.h"

namespace turnaj {

// The numbers of section s (1..sections) are firstNumber + (s - 1) x pairs onwards; a missing
// pair's tables get no row. Lines end in CR LF.
std::string formatMovementFile(const StandardMovement& m, int sections, int firstNumber);

}  // namespace turnaj
