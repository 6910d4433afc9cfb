#include "core/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace turnaj::text {

namespace {

constexpr int kGuardDecimals = 6;

// Adds one unit of the last decimal to a magnitude written as digits with an optional point.
void carryOne(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    char& c = digits[i];
    if (c == '.') continue;
    if (c != '9') {
      ++c;
      return;
    }
    c = '0';
  }
  digits.insert(0, "1");
}

}  // namespace

int textWidth(std::string_view text) { return static_cast<int>(text.size()); }

std::string cutText(std::string_view text, int width) {
  return std::string(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string rightText(std::string_view text, int width) {
  return blanks(width - textWidth(text)) + std::string(text);
}

std::string leftText(std::string_view text, int width) {
  return std::string(text) + blanks(width - textWidth(text));
}

std::string rightInt(long long value, int width) { return rightText(std::to_string(value), width); }

std::string fixedPoint(double value, int decimals, ZeroSign zeroSign) {
  if (!std::isfinite(value)) value = 0;
  decimals = std::max(decimals, 0);
  const bool negative = std::signbit(value);
  // to_chars writes the magnitude correctly rounded and with a point whatever the locale.
  std::string digits(std::numeric_limits<double>::max_exponent10 + 3 +
                         static_cast<std::size_t>(decimals + kGuardDecimals),
                     '\0');
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                     std::chars_format::fixed, decimals + kGuardDecimals);
  digits.resize(static_cast<std::size_t>(written.ptr - digits.data()));
  const std::size_t point = digits.find('.');
  const bool roundUp = digits[point + static_cast<std::size_t>(decimals) + 1] >= '5';
  digits.resize(decimals > 0 ? point + static_cast<std::size_t>(decimals) + 1 : point);
  if (roundUp) carryOne(digits);
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  if (negative && (!zero || zeroSign == ZeroSign::kept)) digits.insert(0, "-");
  return digits;
}

std::string rightReal(double value, int width, int decimals, ZeroSign zeroSign) {
  return rightText(fixedPoint(value, decimals, zeroSign), width);
}

long long roundHalfAway(double value) { return std::llround(value); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace turnaj::text
