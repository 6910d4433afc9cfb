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

// UTF-8 text from a file pads and cuts by letters; the same bytes as the program's own text
// (code page 437) by bytes, as they always have.
TEST(TextFields, Utf8TextPadsAndCutsByLetters) {
  constexpr TextEncoding kUtf8 = TextEncoding::utf8;
  const std::string name = "Dvo\u0159\u00E1k - \u010Cern\u00FD";  // 14 letters, 18 bytes
  EXPECT_EQ(textWidth(name, kUtf8), 14);
  EXPECT_EQ(textWidth(name), 18);
  EXPECT_EQ(leftText(name, 20, kUtf8), name + blanks(6));
  EXPECT_EQ(rightText(name, 16, kUtf8), "  " + name);
  EXPECT_EQ(leftText(name, 20), name + blanks(2));
  EXPECT_EQ(cutText(name, 4, kUtf8), "Dvo\u0159");
  EXPECT_EQ(cutText(name, 4), "Dvo\xC5");  // half a letter: why UTF-8 text must say what it is
  EXPECT_EQ(cutText(name, 40, kUtf8), name);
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
