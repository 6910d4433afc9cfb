#include "platform/number_parse.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

namespace turnaj {

namespace {

// Skips leading blanks and takes an optional sign; the rest is returned for the caller.
std::string_view afterBlanksAndSign(std::string_view s, bool& negative) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  return s.substr(i);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool parseInteger(const std::string& text, long& value) {
  bool negative;
  std::string_view digits = afterBlanksAndSign(text, negative);
  if (digits.empty()) return false;
  for (char c : digits)
    if (!isDigit(c)) return false;
  unsigned long magnitude = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  if (magnitude > static_cast<unsigned long>(std::numeric_limits<long>::max())) return false;
  value = negative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
  return true;
}

bool parseReal(const std::string& text, double& value) {
  bool negative;
  std::string_view number = afterBlanksAndSign(text, negative);
  // Digits with at most one decimal point and at least one digit; no exponent. from_chars
  // is used because it ignores the locale's decimal comma.
  int digitCount = 0, points = 0;
  for (char c : number) {
    if (isDigit(c))
      ++digitCount;
    else if (c == '.')
      ++points;
    else
      return false;
  }
  if (digitCount == 0 || points > 1) return false;
  double magnitude = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                   std::chars_format::fixed);
  if (ec != std::errc() || end != number.data() + number.size()) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

bool parseWordInteger(std::string_view word, long& value) {
  if (!word.empty() && word[0] == '+') word.remove_prefix(1);
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

bool parseWordReal(std::string_view word, double& value) {
  if (!word.empty() && word[0] == '+') word.remove_prefix(1);
  auto [end, ec] =
      std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
  return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace turnaj
