#pragma once
// What the board and player reports share beyond the text fields: the board's top, the mark
// of an adjusted result and the line end.
#include <string>
#include <string_view>

#include "core/tournament.h"

namespace turnaj::boardtext {

// The matchpoint top of a board with n tables; a board without results shows 0.
int boardTop(int tables);
// What stands in a result's place for a side given an adjusted score: "40%", "50%" or "60%",
// and "---" for a side without a score.
std::string adjustedMark(ScoreKind kind);
constexpr std::string_view kEol = "\r\n";

}  // namespace turnaj::boardtext
