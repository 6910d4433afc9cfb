// Frames, the menu colour pairs, the bell, screen rectangles saved and put back.
#include <algorithm>
#include <chrono>

#include "ui/glyphs.h"
#include "ui/ui.h"

namespace turnaj {

namespace {

// A rectangle clipped to the screen, so a box drawn too close to an edge never writes
// outside the cell array.
Rect clipToScreen(const Rect& r) {
  return {std::max(r.x1, 1), std::max(r.y1, 1), std::min(r.x2, kScreenWidth),
          std::min(r.y2, kScreenHeight)};
}

}  // namespace

void Ui::drawFrame(const Rect& area) {
  using namespace glyph;
  const auto [x1, y1, x2, y2] = area;
  const std::uint8_t attr = screen.attribute();
  auto put = [&](int x, int y, std::uint8_t ch) {
    if (x >= 1 && x <= kScreenWidth && y >= 1 && y <= kScreenHeight)
      screen.setCell(x, y, Cell{ch, attr});
  };
  // Cells are set directly: the border may touch the bottom-right corner of the screen,
  // where writing through the cursor would scroll.
  Rect outer = clipToScreen({x1 - 1, y1 - 1, x2 + 1, y2 + 1});
  for (int y = outer.y1; y <= outer.y2; ++y)
    for (int x = outer.x1; x <= outer.x2; ++x) put(x, y, ' ');
  put(x1 - 1, y1 - 1, kDoubleTopLeft);
  put(x2 + 1, y1 - 1, kDoubleTopRight);
  put(x1 - 1, y2 + 1, kDoubleBottomLeft);
  put(x2 + 1, y2 + 1, kDoubleBottomRight);
  for (int x = x1; x <= x2; ++x) {
    put(x, y1 - 1, kDoubleHorizontal);
    put(x, y2 + 1, kDoubleHorizontal);
  }
  for (int y = y1; y <= y2; ++y) {
    put(x1 - 1, y, kDoubleVertical);
    put(x2 + 1, y, kDoubleVertical);
  }
  screen.fullScreen();
  screen.setWindow(area);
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

ScreenSave Ui::saveScreenRect(const Rect& rect) const {
  ScreenSave buffer;
  Rect r = clipToScreen(rect);
  for (int x = r.x1; x <= r.x2; ++x)
    for (int y = r.y1; y <= r.y2; ++y) {
      const Cell& c = screen.cell(x, y);
      buffer.push_back(c.ch);
      buffer.push_back(c.attr);
    }
  return buffer;
}

void Ui::restoreScreenRect(const Rect& rect, const ScreenSave& buffer) {
  Rect r = clipToScreen(rect);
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
