#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace turnaj {

TEST(Cp437, KnownGlyphs) {
  struct Case {
    int byte;
    char32_t glyph;
  };
  for (Case c : {Case{201, 0x2554}, {205, 0x2550}, {187, 0x2557}, {186, 0x2551}, {200, 0x255A},
                 {188, 0x255D},     {196, 0x2500}, {179, 0x2502}, {1, 0x263A},   {3, 0x2665},
                 {27, 0x2190},      {7, 0x2022},   {127, 0x2302}, {130, 0x00E9}, {219, 0x2588},
                 {225, 0x00DF},     {255, 0x00A0}, {'A', 'A'},    {' ', ' '},    {0, ' '}}) {
    EXPECT_EQ(cp437Glyph(static_cast<std::uint8_t>(c.byte)), c.glyph) << c.byte;
  }
}

TEST(Cp437, NoByteIsDrawnAsAControlCode) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    char32_t g = cp437Glyph(static_cast<std::uint8_t>(b));
    EXPECT_GE(g, 0x20u) << b;
    EXPECT_FALSE(g >= 0x7F && g < 0xA0) << b;
    if (b != 0 && b != ' ') {
      EXPECT_TRUE(seen.insert(g).second) << "glyph used twice: " << b;
    }
  }
}

TEST(Cp437, TypedCharactersMapBack) {
  EXPECT_EQ(cp437FromUnicode(U'a'), 'a');
  EXPECT_EQ(cp437FromUnicode(U'\u00e9'), 130);  // e acute
  EXPECT_EQ(cp437FromUnicode(U'\u2550'), 205);
  EXPECT_EQ(cp437FromUnicode(U'\u010d'), std::nullopt);  // c caron: not in the set
  EXPECT_EQ(cp437FromUnicode(U'\u263a'), std::nullopt);  // a glyph of a control byte
  EXPECT_EQ(cp437FromUnicode(0x7F), std::nullopt);
  for (int b = 128; b < 256; ++b)
    EXPECT_EQ(cp437FromUnicode(cp437Glyph(static_cast<std::uint8_t>(b))), b) << b;
}

TEST(Cp437, TextAsUtf8) {
  EXPECT_EQ(cp437ToUtf8("Novak\r\n"), "Novak\r\n");    // ASCII and line ends as they are
  EXPECT_EQ(cp437ToUtf8("\x82"), "\u00e9");            // two bytes
  EXPECT_EQ(cp437ToUtf8("\xC9\xCD"), "\u2554\u2550");  // three bytes each
  EXPECT_EQ(cp437ToUtf8("\xFF"), "\u00a0");
}

}  // namespace turnaj
