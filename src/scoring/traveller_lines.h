#pragma once
// The entry screen's operations on the lines of one traveller and the texts of its columns.
// Only the result parts move; numbers, relay flags and computed bytes stay with their table.
#include <string>

#include "core/tournament.h"

namespace turnaj {

// The lowest-numbered empty line, or 19 when none is empty.
int firstEmptyLine(const Traveller& t);
// The first empty line after `current`, wrapping from 19 to 1; `current` when no other is empty.
int nextEmptyLine(const Traveller& t, int current);
// F2: the results below `current` move up one line, line 19 becomes empty.
void deleteResultShift(Traveller& t, int current);
// Ins: the results from `current` on move down one line (line 19's is lost), `current` empties.
void insertResult(Traveller& t, int current);

// An empty Enter on `line`: right after an entry it copies the result of the line above into
// it; on line 1 there is none to copy.
enum class SameEntry { moveOn, copied, refused };
SameEntry sameEntry(Traveller& t, int line, bool afterEntry);

// Columns 2-4 of a line: its number right-aligned in 3, or "***" for a relay table.
std::string lineNumberText(const TravellerLine& line, int k);
// A seat number right-aligned in 3 (blanks for 0), after a "/" when asked.
std::string numberText(int number, bool slash);
// One side's number column, 7 characters: the first seat, then the second after "/".
std::string sideNumbersText(const TravellerLine& line, int side);
// One side's score column, 7 characters.
std::string scoreColumnText(const TravellerLine& line, int side);

}  // namespace turnaj
