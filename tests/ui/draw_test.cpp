#include "ui/draw.h"

#include <gtest/gtest.h>

namespace turnaj {

namespace {

// A screen whose window is the middle of row 10 and row 11, cursor parked at its corner.
TextScreen windowed() {
  TextScreen s;
  s.setAttribute(0x1E);
  s.setWindow(31, 10, 40, 11);
  return s;
}

}  // namespace

TEST(DrawAt, AbsoluteClippedAndTheCursorStays) {
  struct Case {
    int x, y;
    const char* text;
    int row;
    const char* expected;  // columns 1-6 and 75-80 of the row
  };
  const Case cases[] = {
      {2, 3, "abc", 3, " abc        "},
      {-1, 3, "abcde", 3, "cde         "},  // left of the screen: dropped
      {78, 3, "abcde", 3, "         abc"},  // right of it: dropped, nothing wraps
      {35, 25, "x", 25, "            "},    // the bottom row, beyond the window: no scroll
      {1, 0, "abc", 1, "            "},     // rows off the screen are ignored
      {1, 26, "abc", 25, "            "},
  };
  for (const Case& c : cases) {
    TextScreen s = windowed();
    drawAt(s, c.x, c.y, c.text);
    EXPECT_EQ(s.rowText(c.row, 1, 6) + s.rowText(c.row, 75, 80), c.expected) << c.x << c.text;
    EXPECT_EQ(s.cursorX(), 31);
    EXPECT_EQ(s.cursorY(), 10);
  }
  TextScreen s = windowed();
  drawAt(s, 35, 25, "x");
  EXPECT_EQ(s.cell(35, 25), (Cell{'x', 0x1E}));
  EXPECT_EQ(s.rowText(10, 31, 40), std::string(10, ' '));
}

TEST(WriteInWindow, RelativeToTheWindowWrappingAndScrollingThere) {
  TextScreen s = windowed();
  writeInWindow(s, 8, 1, "abcdefghij");
  EXPECT_EQ(s.rowText(10, 31, 40), "       abc");
  EXPECT_EQ(s.rowText(11, 31, 40), "defghij   ");
  EXPECT_EQ(s.cursorX(), 38);
  writeInWindow(s, 9, 2, "xyz");  // fills row 2 and scrolls the window up
  EXPECT_EQ(s.rowText(10, 31, 40), "defghij xy");
  EXPECT_EQ(s.rowText(11, 31, 40), "z         ");
  EXPECT_EQ(s.rowText(12, 31, 40), std::string(10, ' '));  // below the window: untouched

  // A position outside the window leaves the cursor where it was.
  TextScreen t = windowed();
  writeInWindow(t, 11, 1, "q");
  EXPECT_EQ(t.cell(31, 10).ch, 'q');
}

TEST(Glyphs, ControlBytesAreDrawnNotObeyed) {
  const std::string bytes = std::string("a\r\n\b\a\x1B", 6) + '\0' + "z";
  TextScreen s = windowed();
  writeGlyphs(s, bytes);
  EXPECT_EQ(s.rowText(10, 31, 38), bytes);
  TextScreen t = windowed();
  writeInWindow(t, 1, 2, bytes);
  EXPECT_EQ(t.rowText(11, 31, 38), bytes);
  TextScreen u;
  drawAt(u, 1, 1, bytes);
  EXPECT_EQ(u.rowText(1, 1, 8), bytes);
}

}  // namespace turnaj
