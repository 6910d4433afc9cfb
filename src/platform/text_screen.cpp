#include "platform/text_screen.h"

namespace turnaj {

TextScreen::TextScreen() = default;

void TextScreen::setWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenWidth || y2 > kScreenHeight || x1 > x2 || y1 > y2) return;
  window_ = {x1, y1, x2, y2};
  cursorX_ = x1;
  cursorY_ = y1;
}

void TextScreen::gotoXY(int x, int y) {
  int ax = window_.x1 + x - 1, ay = window_.y1 + y - 1;
  if (x < 1 || y < 1 || ax > window_.x2 || ay > window_.y2) return;
  cursorX_ = ax;
  cursorY_ = ay;
}

void TextScreen::setCursorAbsolute(int x, int y) {
  if (x < 1 || y < 1 || x > kScreenWidth || y > kScreenHeight) return;
  cursorX_ = x;
  cursorY_ = y;
}

void TextScreen::scrollUp() {
  for (int y = window_.y1; y < window_.y2; ++y)
    for (int x = window_.x1; x <= window_.x2; ++x) cells_[y - 1][x - 1] = cells_[y][x - 1];
  for (int x = window_.x1; x <= window_.x2; ++x) cells_[window_.y2 - 1][x - 1] = Cell{' ', attr_};
}

void TextScreen::lineFeed() {
  if (cursorY_ >= window_.y2) {
    scrollUp();
    cursorY_ = window_.y2;
  } else {
    ++cursorY_;
  }
}

void TextScreen::putGlyph(std::uint8_t ch) {
  if (cursorX_ < window_.x1 || cursorX_ > window_.x2 || cursorY_ < window_.y1 ||
      cursorY_ > window_.y2) {
    cursorX_ = window_.x1;
    cursorY_ = window_.y1;
  }
  cells_[cursorY_ - 1][cursorX_ - 1] = Cell{ch, attr_};
  if (++cursorX_ > window_.x2) {
    cursorX_ = window_.x1;
    lineFeed();
  }
}

void TextScreen::write(std::string_view text) {
  for (unsigned char c : text) {
    switch (c) {
      case '\r':
        cursorX_ = window_.x1;
        break;
      case '\n':
        lineFeed();
        break;
      case 7:
        break;
      case 8:
        if (cursorX_ > window_.x1) --cursorX_;
        break;
      default:
        putGlyph(c);
    }
  }
}

void TextScreen::clearWindow() {
  for (int y = window_.y1; y <= window_.y2; ++y)
    for (int x = window_.x1; x <= window_.x2; ++x) cells_[y - 1][x - 1] = Cell{' ', attr_};
  cursorX_ = window_.x1;
  cursorY_ = window_.y1;
}

void TextScreen::clearToEndOfLine() {
  for (int x = cursorX_; x <= window_.x2; ++x) cells_[cursorY_ - 1][x - 1] = Cell{' ', attr_};
}

std::string TextScreen::rowText(int y, int x1, int x2) const {
  std::string s;
  for (int x = x1; x <= x2; ++x) s.push_back(static_cast<char>(cells_[y - 1][x - 1].ch));
  return s;
}

}  // namespace turnaj
