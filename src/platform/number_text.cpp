#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace turnaj::text {

namespace {

constexpr int kGuardDecimals = 6;

// Room in front of the digits for a carry into a new digit and a sign.
constexpr std::size_t kLead = 2;

// Digits, sign and point are one cell each.
std::string rightAligned(std::string number, int width) {
  number.insert(0, blanks(width - static_cast<int>(number.size())));
  return number;
}

}  // namespace

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string rightInt(long long value, int width) {
  std::string out;
  appendRightInt(out, value, width);
  return out;
}

void appendRightInt(std::string& out, long long value, int width) {
  char digits[24];
  auto* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const int n = static_cast<int>(end - digits);
  if (width > n) out.append(static_cast<std::size_t>(width - n), ' ');
  out.append(digits, end);
}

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
  return rightAligned(fixedPoint(value, decimals, zeroSign), width);
}

void appendRightReal(std::string& out, double value, int width, int decimals, ZeroSign zeroSign) {
  const std::string digits = fixedPoint(value, decimals, zeroSign);
  const int n = static_cast<int>(digits.size());
  if (width > n) out.append(static_cast<std::size_t>(width - n), ' ');
  out += digits;
}

long long roundHalfAway(double value) { return std::llround(value); }

}  // namespace turnaj::text
