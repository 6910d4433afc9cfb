#pragma once
// What the board and player reports share beyond the text fields: the board's top and the
// line end.
#include <string_view>

namespace turnaj::boardtext {

// The matchpoint top of a board with n tables; a board without results shows 0.
int boardTop(int tables);
constexpr std::string_view kEol = "\r\n";

}  // namespace turnaj::boardtext
