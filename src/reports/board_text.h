#pragma once
// Fixed-width fields of the board and player reports: integers and reals right-aligned in a
// width, texts padded on the left; a field longer than its width is written unchanged.
#include <string>
#include <string_view>

namespace turnaj::boardtext {

std::string blanks(int n);
std::string rightText(std::string_view text, int width);
std::string rightInt(long value, int width);
std::string rightReal(double value, int width, int decimals = 2);
// The matchpoint top of a board with n tables; a board without results shows 0.
int boardTop(int tables);
constexpr std::string_view kEol = "\r\n";

}  // namespace turnaj::boardtext
