#pragma once
// The 80 x 25 text screen: the truth about what the program shows. Cells hold a code page
// 437 character and an attribute (text colour in the low four bits, background in the next
// three). Window, cursor and writing follow the DOS text-mode rules.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace turnaj {

constexpr int kScreenWidth = 80;
constexpr int kScreenHeight = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct Window {
  int x1 = 1, y1 = 1, x2 = kScreenWidth, y2 = kScreenHeight;  // absolute, inclusive
  bool operator==(const Window&) const = default;
};

class TextScreen {
 public:
  TextScreen();

  // Window rules: an invalid window (corners not ordered, or off screen) is ignored; a valid
  // one moves the cursor to its top-left cell.
  void setWindow(int x1, int y1, int x2, int y2);
  void setWindow(const Window& w) { setWindow(w.x1, w.y1, w.x2, w.y2); }
  void fullScreen() { setWindow(1, 1, kScreenWidth, kScreenHeight); }
  const Window& window() const { return window_; }

  // Cursor relative to the window; positions outside it are ignored.
  void gotoXY(int x, int y);
  int whereX() const { return cursorX_ - window_.x1 + 1; }
  int whereY() const { return cursorY_ - window_.y1 + 1; }
  // Absolute cursor position.
  int cursorX() const { return cursorX_; }
  int cursorY() const { return cursorY_; }
  void setCursorAbsolute(int x, int y);

  void setTextColor(int colour) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x0F));
  }
  void setBackground(int colour) {
    attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((colour & 0x07) << 4));
  }
  std::uint8_t attribute() const { return attr_; }
  void setAttribute(std::uint8_t a) { attr_ = a; }

  // Writes bytes at the cursor: CR returns to the window's left edge, LF moves down (scrolling
  // at the bottom), BEL is ignored here (the console rings it), BS moves left; every other byte
  // is drawn as its glyph. Text wraps at the right edge and scrolls at the bottom.
  void write(std::string_view text);
  void writeLine(std::string_view text) {
    write(text);
    write("\r\n");
  }
  void newLine() { write("\r\n"); }
  // Draws one byte as a glyph at the cursor, whatever its code (no control meaning).
  void putGlyph(std::uint8_t ch);

  void clearWindow();       // blanks in the current attribute, cursor to top-left
  void clearToEndOfLine();  // from the cursor to the window's right edge

  const Cell& cell(int x, int y) const { return cells_[y - 1][x - 1]; }  // absolute
  void setCell(int x, int y, Cell c) { cells_[y - 1][x - 1] = c; }
  // The characters of row y, columns x1..x2 (absolute), as bytes.
  std::string rowText(int y, int x1 = 1, int x2 = kScreenWidth) const;

 private:
  void lineFeed();
  void scrollUp();

  std::array<std::array<Cell, kScreenWidth>, kScreenHeight> cells_{};
  Window window_{};
  int cursorX_ = 1, cursorY_ = 1;
  std::uint8_t attr_ = 0x07;
};

}  // namespace turnaj
