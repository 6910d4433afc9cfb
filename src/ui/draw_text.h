#pragma once
// Small drawing helpers shared by the toolkit's files.
#include <string_view>

#include "platform/text_screen.h"

namespace turnaj::ui_detail {

// Writes bytes at the cursor as glyphs: every byte is drawn (a control byte in a file name
// included), never obeyed.
inline void writeGlyphs(TextScreen& screen, std::string_view text) {
  for (unsigned char c : text) screen.putGlyph(c);
}

// Draws bytes at an absolute position in the current attribute, without moving the cursor
// and without wrapping or scrolling; cells beyond the screen's right edge are dropped.
inline void drawAt(TextScreen& screen, int x, int y, std::string_view text) {
  if (y < 1 || y > kScreenHeight) return;
  for (unsigned char c : text) {
    if (x >= 1 && x <= kScreenWidth) screen.setCell(x, y, Cell{c, screen.attribute()});
    ++x;
  }
}

}  // namespace turnaj::ui_detail
