#include "scoring/scoring_text.h"

#include <cmath>
#include <cstdio>

namespace turnaj {

std::string padLeft(long long n, int width) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

std::string fixedReal(double value, int width, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  return buf;
}

long long roundHalfAway(double value) { return std::llround(value); }

}  // namespace turnaj
