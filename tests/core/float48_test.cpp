#include "core/float48.h"

#include <gtest/gtest.h>

#include <cmath>

namespace turnaj {

TEST(Float48, KnownByteLayouts) {
  struct Case {
    double value;
    Float48Bytes bytes;
  };
  const Case cases[] = {
      {60.0, {0x86, 0x00, 0x00, 0x00, 0x00, 0x70}},  {0.0, {0, 0, 0, 0, 0, 0}},
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},   {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {-60.0, {0x86, 0x00, 0x00, 0x00, 0x00, 0xF0}}, {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {100.0, {0x87, 0x00, 0x00, 0x00, 0x00, 0x48}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeFloat48(c.value), c.bytes) << c.value;
    EXPECT_EQ(decodeFloat48(c.bytes), c.value) << c.value;
  }
}

TEST(Float48, NegativeZeroIsStoredAsZero) { EXPECT_EQ(encodeFloat48(-0.0), (Float48Bytes{})); }

TEST(Float48, ZeroExponentMeansZeroWhateverTheMantissa) {
  EXPECT_EQ(decodeFloat48(Float48Bytes{0, 0xFF, 0x12, 0, 0, 0x80}), 0.0);
}

TEST(Float48, RoundTripKeepsThirtyNineBitsOfMantissa) {
  const double values[] = {33.333333333333336,
                           66.66666666666667,
                           -1.2,
                           -0.8,
                           1e-30,
                           1e30,
                           12345.678,
                           0.1,
                           2.0 / 3.0,
                           -99.999};
  for (double v : values) {
    double back = decodeFloat48(encodeFloat48(v));
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-11) << v;
    // Encoding what was decoded gives the same bytes again.
    EXPECT_EQ(encodeFloat48(back), encodeFloat48(v)) << v;
  }
}

TEST(Float48, MantissaRoundingCarriesIntoTheExponent) {
  // Just below 2: the mantissa rounds up to 2^39 and must become 2 exactly.
  double v = 2.0 - 1e-15;
  EXPECT_EQ(decodeFloat48(encodeFloat48(v)), 2.0);
}

TEST(Float48, OutOfRangeValues) {
  // Too small for the exponent: zero. Too large: the largest value, with its sign.
  EXPECT_EQ(encodeFloat48(1e-45), (Float48Bytes{}));
  Float48Bytes big = encodeFloat48(-1e300);
  EXPECT_EQ(big[0], 0xFF);
  EXPECT_LT(decodeFloat48(big), -1e38);
  EXPECT_EQ(encodeFloat48(std::nan("")), (Float48Bytes{}));
}

TEST(Float48, PointerFormsMatchArrayForms) {
  std::uint8_t buf[8] = {0xAA, 0, 0, 0, 0, 0, 0, 0xBB};
  encodeFloat48(60.0, buf + 1);
  EXPECT_EQ(buf[0], 0xAA);
  EXPECT_EQ(buf[7], 0xBB);
  EXPECT_EQ(buf[1], 0x86);
  EXPECT_EQ(buf[6], 0x70);
  EXPECT_EQ(decodeFloat48(buf + 1), 60.0);
}

}  // namespace turnaj
