#include "core/text_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace turnaj::text {
namespace {

TEST(TextFields, RealsRoundAnExactHalfAwayFromZero) {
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

TEST(TextFields, IntegersAndTexts) {
  EXPECT_EQ(rightInt(42, 5), "   42");
  EXPECT_EQ(rightInt(-3, 6), "    -3");
  EXPECT_EQ(rightInt(12345, 3), "12345");  // wider than its field: whole
  EXPECT_EQ(rightInt(0, 0), "0");
  EXPECT_EQ(rightInt(-9223372036854775807LL - 1, 1), "-9223372036854775808");

  EXPECT_EQ(blanks(3), "   ");
  EXPECT_EQ(blanks(0), "");
  EXPECT_EQ(blanks(-2), "");
  EXPECT_EQ(rightText("ab", 4), "  ab");
  EXPECT_EQ(rightText("abcdef", 4), "abcdef");
  EXPECT_EQ(leftText("ab", 4), "ab  ");
  EXPECT_EQ(leftText("abcdef", 4), "abcdef");
  EXPECT_EQ(cutText("abcdef", 4), "abcd");
  EXPECT_EQ(cutText("ab", 4), "ab");
  EXPECT_EQ(cutText("ab", -1), "");
  EXPECT_EQ(textWidth("abc"), 3);
}

TEST(TextFields, BlanksAndRounding) {
  EXPECT_TRUE(isBlank(' '));
  EXPECT_TRUE(isBlank('\t'));
  EXPECT_FALSE(isBlank('\r'));
  EXPECT_FALSE(isBlank('x'));
  EXPECT_EQ(trimBlanks(" \tNovak a Svoboda\t "), "Novak a Svoboda");
  EXPECT_EQ(trimBlanks(" \t "), "");
  EXPECT_EQ(roundHalfAway(2.5), 3);
  EXPECT_EQ(roundHalfAway(-2.5), -3);
  EXPECT_EQ(roundHalfAway(3.6), 4);
  EXPECT_EQ(roundHalfAway(2.4), 2);
}

TEST(TextFields, PrintableTurnsOnlyControlCharactersIntoQuestionMarks) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Jarni turnaj 2026", "Jarni turnaj 2026"},
      {"a\r\nb", "a??b"},
      {std::string("\0\t\x1b[2J\x7f", 7), "???[2J?"},
      {"\x80\x8A\xB3\xC4\xC5\xFF", "\x80\x8A\xB3\xC4\xC5\xFF"},  // letters, box drawing
      {"\xC4\x8C\xC3\xA1p", "\xC4\x8C\xC3\xA1p"},                // UTF-8
  };
  for (const auto& [data, shown] : cases) EXPECT_EQ(printable(data), shown) << data;
}

}  // namespace
}  // namespace turnaj::text
