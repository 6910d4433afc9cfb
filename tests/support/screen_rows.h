#pragma once
// Reading the text screen back in the tests: rows as text without their trailing blanks, rows
// as the glyphs the terminal shows (so an expected frame reads "╔═══╗", not "\xC9\xCD..."),
// and the double-line boxes of the message boxes and menus. Needs platform.
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/text_screen.h"

namespace turnaj::testing {

// The text without the blanks at its end.
inline std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Columns x1 to x2 of row y as UTF-8, every byte from 128 up as its code page 437 glyph; the
// bytes below stay as they are.
inline std::string glyphRow(const TextScreen& s, int y, int x1 = 1, int x2 = kScreenWidth) {
  return cp437ToUtf8(s.rowText(y, x1, x2));
}

// The glyph in column x of row y.
inline std::string glyphAt(const TextScreen& s, int x, int y) { return glyphRow(s, y, x, x); }

// A double-line box stands with its top left corner at (x1, y1) and bottom right at (x2, y2).
inline bool hasBox(const TextScreen& s, int x1, int y1, int x2, int y2) {
  return glyphAt(s, x1, y1) == "╔" && glyphAt(s, x2, y2) == "╝";
}

// Some row of the screen holds the text.
inline bool screenHas(const TextScreen& s, std::string_view text) {
  for (int y = 1; y <= kScreenHeight; ++y) {
    if (s.rowText(y).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace turnaj::testing
