#pragma once
// The 6-byte binary real of the stored records: byte 0 the exponent with bias 129 (0 means
// the value 0), bytes 1..5 a 39-bit mantissa least significant byte first, the top bit of
// byte 5 the sign. Values are held as double in memory and converted on load and store.
#include <array>
#include <cstdint>

namespace turnaj {

using Float48Bytes = std::array<std::uint8_t, 6>;

Float48Bytes encodeFloat48(double value);
double decodeFloat48(const Float48Bytes& bytes);
double decodeFloat48(const std::uint8_t* bytes);
void encodeFloat48(double value, std::uint8_t* out);

}  // namespace turnaj
