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
  // printf rounds an exact half to even (50.78125 to 50.7812); these files round halves away
  // from zero like every other figure, so an exact half is pushed one step outwards first.
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  if (std::isfinite(scaled) && std::fma(value, scale, -scaled) == 0 &&
      std::fabs(scaled - std::trunc(scaled)) == 0.5) {
    value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  return buf;
}

long long roundHalfAway(double value) { return std::llround(value); }

}  // namespace turnaj
