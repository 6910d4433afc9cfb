#pragma once
// Drawing text on the screen. Every byte is drawn as its glyph, never obeyed: a control byte
// in a name or a file must not move the cursor or reach the terminal as a control code.
//
// Two ways to place text: drawAt sets cells at absolute screen positions and leaves the cursor
// alone; writeInWindow goes through the cursor of the current window and wraps and scrolls
// there as typed text does.
#include <string_view>

#include "platform/text_screen.h"

namespace turnaj {

// Writes bytes at the cursor as glyphs, wrapping at the window's right edge and scrolling at
// its bottom.
inline void writeGlyphs(TextScreen& screen, std::string_view bytes) {
  for (unsigned char c : bytes) screen.putGlyph(c);
}

// Draws bytes from absolute column x of row y in the current attribute, without moving the
// cursor and without wrapping or scrolling; cells beyond the screen's edges are dropped.
inline void drawAt(TextScreen& screen, int x, int y, std::string_view bytes) {
  if (y < 1 || y > kScreenHeight) return;
  for (unsigned char c : bytes) {
    if (x >= 1 && x <= kScreenWidth) screen.setCell(x, y, Cell{c, screen.attribute()});
    ++x;
  }
}

// Moves the cursor to (x, y) of the current window and writes bytes there as glyphs. A
// position outside the window leaves the cursor where it was, as gotoXY does.
inline void writeInWindow(TextScreen& screen, int x, int y, std::string_view bytes) {
  screen.gotoXY(x, y);
  writeGlyphs(screen, bytes);
}

}  // namespace turnaj
