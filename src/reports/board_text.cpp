#include "reports/board_text.h"

#include <cstdio>

namespace turnaj::boardtext {

std::string blanks(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : ""; }

std::string rightText(std::string_view text, int width) {
  return blanks(width - static_cast<int>(text.size())) + std::string(text);
}

std::string rightInt(long value, int width) { return rightText(std::to_string(value), width); }

std::string rightReal(double value, int width, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  // A tiny negative value must not print as "-0.00".
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return rightText(s, width);
}

int boardTop(int tables) { return tables > 0 ? 2 * tables - 2 : 0; }

}  // namespace turnaj::boardtext
