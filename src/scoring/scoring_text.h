#pragma once
// Fixed-width number fields of the messages and text files this layer writes.
#include <string>

namespace turnaj {

// n in decimal, right-aligned in width (wider when it does not fit).
std::string padLeft(long long n, int width);
// A real right-aligned in width with the given decimals.
std::string fixedReal(double value, int width, int decimals);
// Rounded to the nearest integer, halves away from zero.
long long roundHalfAway(double value);

}  // namespace turnaj
