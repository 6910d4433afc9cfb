#include "core/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace turnaj::text {

namespace {

constexpr int kGuardDecimals = 6;

// Room in front of the digits for a carry into a new digit and a sign.
constexpr std::size_t kLead = 2;

}  // namespace

int textWidth(std::string_view text) { return static_cast<int>(text.size()); }

std::string cutText(std::string_view text, int width) {
  return std::string(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string rightText(std::string_view text, int width) {
  std::string out = blanks(width - textWidth(text));
  out += text;
  return out;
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
  std::string buf(kLead + std::numeric_limits<double>::max_exponent10 + 3 +
                      static_cast<std::size_t>(decimals + kGuardDecimals),
                  ' ');
  std::to_chars(buf.data() + kLead, buf.data() + buf.size(), std::fabs(value),
                std::chars_format::fixed, decimals + kGuardDecimals);
  std::size_t begin = kLead;
  const std::size_t point = buf.find('.', begin);
  const bool roundUp = buf[point + static_cast<std::size_t>(decimals) + 1] >= '5';
  const std::size_t end = decimals > 0 ? point + static_cast<std::size_t>(decimals) + 1 : point;
  if (roundUp) {
    std::size_t i = end;
    while (i > begin && (buf[i - 1] == '9' || buf[i - 1] == '.')) {
      if (buf[i - 1] == '9') buf[i - 1] = '0';
      --i;
    }
    if (i > begin)
      ++buf[i - 1];
    else
      buf[--begin] = '1';
  }
  const bool zero = buf.find_first_not_of("0.", begin) >= end;
  if (negative && (!zero || zeroSign == ZeroSign::kept)) buf[--begin] = '-';
  return buf.substr(begin, end - begin);
}

std::string rightReal(double value, int width, int decimals, ZeroSign zeroSign) {
  return rightText(fixedPoint(value, decimals, zeroSign), width);
}

long long roundHalfAway(double value) { return std::llround(value); }

std::string printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) c = '?';
  }
  return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace turnaj::text
