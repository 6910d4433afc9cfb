#pragma once
// What the board and player reports share beyond the text fields: the board's top, the mark
// of an adjusted score and the line end.
#include <string>
#include <string_view>

#include "core/tournament.h"

namespace turnaj::boardtext {

// The matchpoint top of a board with n tables; a board without results shows 0.
int boardTop(int tables);
// What stands for a score that is not points: "40%", "50%" or "60%" for an adjusted one,
// "---" for any other.
std::string adjustedMark(ScoreKind kind);
constexpr std::string_view kEol = "\r\n";

}  // namespace turnaj::boardtext
