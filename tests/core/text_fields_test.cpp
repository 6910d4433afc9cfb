#include "core/text_fields.h"

#include <gtest/gtest.h>

namespace turnaj::text {
namespace {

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

}  // namespace
}  // namespace turnaj::text
