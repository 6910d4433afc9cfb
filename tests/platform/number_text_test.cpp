#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace turnaj::text {
namespace {

TEST(NumberText, RealsRoundAnExactHalfAwayFromZero) {
  struct Case {
    double value;
    int width, decimals;
    ZeroSign zeroSign;
    const char* text;
  };
  constexpr ZeroSign kDropped = ZeroSign::dropped, kKept = ZeroSign::kept;
  const Case cases[] = {
      // Exact binary halves, which printf would round to even.
      {3.125, 6, 2, kDropped, "  3.13"},
      {-3.125, 6, 2, kDropped, " -3.13"},
      {50.78125, 15, 4, kKept, "        50.7813"},
      {12.5, 3, 0, kDropped, " 13"},
      {-2.5, 0, 0, kDropped, "-3"},
      // Halves of the decimal form whose binary value lies just below them.
      {55.205, 9, 2, kDropped, "    55.21"},
      {1.0005, 0, 3, kDropped, "1.001"},
      {(50.3591 + 8.7309) / 2, 0, 2, kDropped, "29.55"},  // 29.544999999999998
      // Not halves.
      {3.1249, 0, 2, kDropped, "3.12"},
      {-0.6, 10, 3, kDropped, "    -0.600"},
      {59.791666666666664, 15, 4, kKept, "        59.7917"},
      // The carry reaches a new digit; a figure wider than its field is written whole.
      {99.995, 6, 2, kDropped, "100.00"},
      {9.995, 4, 2, kDropped, "10.00"},
      {123456.789, 4, 2, kDropped, "123456.79"},
      {1e20, 0, 1, kDropped, "100000000000000000000.0"},
      // A negative figure that rounds to zero.
      {-0.001, 8, 2, kDropped, "    0.00"},
      {-0.001, 8, 2, kKept, "   -0.00"},
      {-0.0, 6, 2, kDropped, "  0.00"},
      {-0.0, 6, 2, kKept, " -0.00"},
      {-0.00004, 15, 4, kKept, "        -0.0000"},
      {-0.005, 0, 2, kDropped, "-0.01"},  // a half: away from zero, no longer zero
      {0.0, 15, 4, kKept, "         0.0000"},
      {std::numeric_limits<double>::quiet_NaN(), 6, 2, kDropped, "  0.00"},
      {std::numeric_limits<double>::infinity(), 0, 1, kKept, "0.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rightReal(c.value, c.width, c.decimals, c.zeroSign), c.text)
        << c.value << " in " << c.width << " with " << c.decimals;
  }
  EXPECT_EQ(fixedPoint(3.125, 2), "3.13");
  EXPECT_EQ(fixedPoint(-0.001, 2), "0.00");
}

}  // namespace
}  // namespace turnaj::text
