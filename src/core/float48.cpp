#include "core/float48.h"

#include <cmath>
#include <cstring>

namespace turnaj {

namespace {

constexpr int kBias = 129;
constexpr std::uint64_t kMantissaOne = std::uint64_t{1} << 39;

}  // namespace

void encodeFloat48(double value, std::uint8_t* out) {
  std::memset(out, 0, 6);
  if (value == 0.0 || std::isnan(value)) return;
  bool negative = std::signbit(value);
  double m = std::fabs(value);
  int e = 0;
  double f = std::frexp(m, &e);  // m = f * 2^e, f in [0.5, 1)
  int exponent = e - 1 + kBias;
  std::uint64_t mantissa = 0;
  if (std::isinf(m) || exponent > 255) {
    // Beyond the largest value the format holds: store that largest value.
    exponent = 255;
    mantissa = kMantissaOne - 1;
  } else {
    double frac = (2.0 * f - 1.0) * static_cast<double>(kMantissaOne);
    mantissa = static_cast<std::uint64_t>(std::llround(frac));
    if (mantissa >= kMantissaOne) {  // rounding carried into the hidden bit
      mantissa = 0;
      ++exponent;
      if (exponent > 255) {
        exponent = 255;
        mantissa = kMantissaOne - 1;
      }
    }
  }
  if (exponent < 1) return;  // too small to hold: zero
  out[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  if (negative) out[5] |= 0x80;
}

Float48Bytes encodeFloat48(double value) {
  Float48Bytes b{};
  encodeFloat48(value, b.data());
  return b;
}

double decodeFloat48(const std::uint8_t* bytes) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 5; ++i) mantissa |= std::uint64_t{bytes[1 + i]} << (8 * i);
  bool negative = (mantissa >> 39) & 1;
  mantissa &= kMantissaOne - 1;
  double v = std::ldexp(1.0 + static_cast<double>(mantissa) / static_cast<double>(kMantissaOne),
                        bytes[0] - kBias);
  return negative ? -v : v;
}

double decodeFloat48(const Float48Bytes& bytes) { return decodeFloat48(bytes.data()); }

}  // namespace turnaj
