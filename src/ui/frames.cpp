// Frames, the menu colour pairs, the bell, screen rectangles saved and put back.
#include <algorithm>
#include <chrono>

#include "ui/ui.h"

namespace turnaj {

namespace {

constexpr std::uint8_t kTopLeft = 201, kHorizontal = 205, kTopRight = 187, kVertical = 186,
                       kBottomLeft = 200, kBottomRight = 188;

// A rectangle clipped to the screen, so a box drawn too close to an edge never writes
// outside the cell array.
struct Rect {
  int x1, y1, x2, y2;
};
Rect clipToScreen(int x1, int y1, int x2, int y2) {
  return {std::max(x1, 1), std::max(y1, 1), std::min(x2, kScreenWidth),
          std::min(y2, kScreenHeight)};
}

}  // namespace

void Ui::drawFrame(int x1, int y1, int x2, int y2) {
  const std::uint8_t attr = screen.attribute();
  auto put = [&](int x, int y, std::uint8_t ch) {
    if (x >= 1 && x <= kScreenWidth && y >= 1 && y <= kScreenHeight)
      screen.setCell(x, y, Cell{ch, attr});
  };
  // Cells are set directly: the border may touch the bottom-right corner of the screen,
  // where writing through the cursor would scroll.
  Rect outer = clipToScreen(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  for (int y = outer.y1; y <= outer.y2; ++y)
    for (int x = outer.x1; x <= outer.x2; ++x) put(x, y, ' ');
  put(x1 - 1, y1 - 1, kTopLeft);
  put(x2 + 1, y1 - 1, kTopRight);
  put(x1 - 1, y2 + 1, kBottomLeft);
  put(x2 + 1, y2 + 1, kBottomRight);
  for (int x = x1; x <= x2; ++x) {
    put(x, y1 - 1, kHorizontal);
    put(x, y2 + 1, kHorizontal);
  }
  for (int y = y1; y <= y2; ++y) {
    put(x1 - 1, y, kVertical);
    put(x2 + 1, y, kVertical);
  }
  screen.fullScreen();
  screen.setWindow(x1, y1, x2, y2);
}

void Ui::setMenuColours() {
  screen.setTextColor(0);
  screen.setBackground(7);
}

void Ui::setHighlightColours() {
  screen.setTextColor(15);
  screen.setBackground(0);
}

void Ui::beep() { console.bell(); }

ScreenSave Ui::saveScreenRect(int x1, int y1, int x2, int y2) {
  ScreenSave buffer;
  Rect r = clipToScreen(x1, y1, x2, y2);
  for (int x = r.x1; x <= r.x2; ++x)
    for (int y = r.y1; y <= r.y2; ++y) {
      const Cell& c = screen.cell(x, y);
      buffer.push_back(c.ch);
      buffer.push_back(c.attr);
    }
  return buffer;
}

void Ui::restoreScreenRect(int x1, int y1, int x2, int y2, const ScreenSave& buffer) {
  Rect r = clipToScreen(x1, y1, x2, y2);
  std::size_t i = 0;
  for (int x = r.x1; x <= r.x2; ++x)
    for (int y = r.y1; y <= r.y2; ++y) {
      if (i + 1 >= buffer.size()) return;  // a short buffer puts back what it holds
      screen.setCell(x, y, Cell{buffer[i], buffer[i + 1]});
      i += 2;
    }
}

void Ui::showProgress() {
  using namespace std::chrono;
  long long now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  if (now - lastProgressMs_ < 30) return;
  lastProgressMs_ = now;
  console.present(screen);
}

}  // namespace turnaj
