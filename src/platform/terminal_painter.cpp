#include "platform/terminal_painter.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace turnaj {

namespace {

// DOS colour order to the terminal's (ANSI) colour numbers.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// Past this a repeated one-step motion is never the cheapest.
constexpr int kMaxRepeat = 16;

std::optional<std::string> shortest(std::initializer_list<std::optional<std::string>> options) {
  std::optional<std::string> best;
  for (const auto& o : options)
    if (o && (!best || o->size() < best->size())) best = o;
  return best;
}

}  // namespace

TerminalPainter::TerminalPainter(TerminalCaps caps) : caps_(std::move(caps)) {}

// Colour terminals: text colour in the low four bits, background in the next three. On eight
// colours a bright text colour is drawn bold. Without colours: bold for bright text, reverse
// (bit 4) for any background.
std::uint8_t TerminalPainter::drawnAttr(std::uint8_t attr) const {
  const int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
  if (caps_.colours == TerminalCaps::Colours::none)
    return static_cast<std::uint8_t>((bg != 0 ? 0x10 : 0) | (fg >= 8 ? 0x08 : 0));
  return static_cast<std::uint8_t>(fg | (bg << 4));
}

// The pen after sgr0, and what erasing without a background leaves: the terminal's own
// colours, which no cell of the screen is drawn in (light grey on black is set as such).
int TerminalPainter::resetAttr() const {
  return caps_.colours == TerminalCaps::Colours::none ? 0 : kTerminalDefault;
}

// What an erase with the given pen leaves.
int TerminalPainter::erasedAttr(int pen) const {
  if (caps_.colours != TerminalCaps::Colours::none && caps_.bce && pen >= 0) return pen;
  return resetAttr();
}

// What a blank looks like: its background (or reverse) only.
int TerminalPainter::blankKey(int drawn) const {
  if (caps_.colours == TerminalCaps::Colours::none) return drawn & 0x10;
  return drawn == kTerminalDefault ? kTerminalDefault : drawn & 0x70;
}

bool TerminalPainter::looksSame(const Shown& s, std::uint8_t ch, int drawn) const {
  if (isBlank(s.ch) && isBlank(ch)) return blankKey(s.attr) == blankKey(drawn);
  return s.ch == ch && s.attr == drawn;
}

std::optional<std::string> TerminalPainter::param(const std::string& cap, int a, int b) const {
  if (cap.empty() || !caps_.expand) return std::nullopt;
  std::string s = caps_.expand(cap, a, b);
  if (s.empty()) return std::nullopt;
  return s;
}

std::optional<std::string> TerminalPainter::repeated(const std::string& s, int n) {
  if (s.empty() || n > kMaxRepeat) return std::nullopt;
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Moving right by writing again what the cells already show, when the pen draws them as they
// are.
std::optional<std::string> TerminalPainter::rewrite(int fromX, int toX, int y) {
  if (pen_ < 0 || toX - fromX > kMaxRepeat) return std::nullopt;
  std::string out;
  for (int x = fromX; x < toX; ++x) {
    const Shown& s = shown(x, y);
    if (!looksSame(s, s.ch, pen_)) return std::nullopt;
    out += caps_.glyphs[s.ch];
  }
  return out;
}

std::optional<std::string> TerminalPainter::horizontal(int fromX, int toX, int y) {
  if (fromX == toX) return std::string();
  const int n = toX - fromX;
  std::optional<std::string> best = param(caps_.hpa, toX - 1);
  if (n > 0)
    return shortest({best, repeated(caps_.cuf1, n), param(caps_.cuf, n), rewrite(fromX, toX, y)});
  std::optional<std::string> fromLeft;
  if (!caps_.cr.empty()) {
    std::optional<std::string> rest =
        toX == 1 ? std::string()
                 : shortest({repeated(caps_.cuf1, toX - 1), param(caps_.cuf, toX - 1),
                             rewrite(1, toX, y)});
    if (rest) fromLeft = caps_.cr + *rest;
  }
  return shortest({best, repeated(caps_.cub1, -n), param(caps_.cub, -n), fromLeft});
}

std::string TerminalPainter::moveTo(int x, int y) {
  if (x == x_ && y == y_) return {};
  std::optional<std::string> best = param(caps_.cup, y - 1, x - 1);
  if (x == 1 && y == 1 && !caps_.home.empty()) best = shortest({best, caps_.home});
  if (x_ > 0 && y_ > 0) {
    std::optional<std::string> vertical;
    if (y == y_) {
      vertical = std::string();
    } else if (y > y_) {
      vertical = shortest(
          {param(caps_.vpa, y - 1), repeated(caps_.cud1, y - y_), param(caps_.cud, y - y_)});
    } else {
      vertical = shortest(
          {param(caps_.vpa, y - 1), repeated(caps_.cuu1, y_ - y), param(caps_.cuu, y_ - y)});
    }
    std::optional<std::string> across = horizontal(x_, x, y);
    if (vertical && across) best = shortest({best, *vertical + *across});
  }
  x_ = x;
  y_ = y;
  return best.value_or(std::string());
}

std::string TerminalPainter::pen(int drawn) {
  if (pen_ == drawn) return {};
  std::string out =
      caps_.colours == TerminalCaps::Colours::none ? monoPen(drawn) : colourPen(drawn);
  pen_ = drawn;
  return out;
}

std::string TerminalPainter::resetPen() {
  pen_ = resetAttr();
  return caps_.sgr0;
}

std::string TerminalPainter::colourPen(int drawn) {
  const bool sixteen = caps_.colours == TerminalCaps::Colours::sixteen;
  const int fg = drawn & 0x0F, bg = (drawn >> 4) & 0x07;
  const bool bright = (drawn & 0x08) != 0;
  std::string out;
  // Eight colours show a bright text colour in bold, and only sgr0 ends bold.
  const bool boldNow = !sixteen && pen_ >= 0 && pen_ != kTerminalDefault && (pen_ & 0x08) != 0;
  if (pen_ < 0 || (boldNow && !bright)) out += resetPen();
  const bool fresh = pen_ == kTerminalDefault;
  const int colour = kAnsiColour[fg & 7] + (sixteen && bright ? 8 : 0);
  const int textMask = sixteen ? 0x0F : 0x07;
  if (fresh || (pen_ & textMask) != (fg & textMask)) out += param(caps_.setaf, colour).value_or("");
  if (fresh || ((pen_ >> 4) & 0x07) != bg) out += param(caps_.setab, kAnsiColour[bg]).value_or("");
  if (!sixteen && bright && (fresh || (pen_ & 0x08) == 0)) out += caps_.bold;
  return out;
}

std::string TerminalPainter::monoPen(int drawn) {
  std::string out;
  const bool bold = (drawn & 0x08) != 0, reverse = (drawn & 0x10) != 0;
  if (pen_ < 0 || ((pen_ & 0x08) != 0 && !bold) || ((pen_ & 0x10) != 0 && !reverse))
    out += resetPen();
  if (bold && (pen_ & 0x08) == 0) out += caps_.bold;
  if (reverse && (pen_ & 0x10) == 0) out += caps_.rev;
  return out;
}

// Clears the terminal in the background most blanks of the screen have, where erasing fills
// with the current background and nothing lies beyond the screen; else in the terminal's own
// colours.
void TerminalPainter::clearAll(std::string& out, const TextScreen& screen, bool wholeTerminal) {
  int fill = -1;
  if (wholeTerminal && caps_.bce && caps_.colours != TerminalCaps::Colours::none) {
    std::array<int, 256> count{};
    int most = 0;
    for (int y = 1; y <= kScreenHeight; ++y) {
      for (int x = 1; x <= kScreenWidth; ++x) {
        const Cell& c = screen.cell(x, y);
        if (!isBlank(c.ch)) continue;
        const int drawn = drawnAttr(c.attr);
        const auto key = static_cast<std::size_t>(blankKey(drawn));
        if (++count[key] > most) {
          most = count[key];
          fill = drawn;
        }
      }
    }
  }
  if (fill < 0) {
    out += resetPen();
  } else {
    out += pen(fill);
  }
  out += caps_.clear;
  shown_.fill(Shown{' ', erasedAttr(pen_)});
  x_ = 1;
  y_ = 1;
  known_ = true;
}

// Blanks from (x, y) to the end of the row, where one erase is shorter than writing them; the
// pen is already the cells' own. An erase beyond the screen's columns must leave what was
// there, the terminal's own colours.
bool TerminalPainter::eraseRowEnd(std::string& out, const TextScreen& screen, int x, int y,
                                  int drawn, bool exact) {
  if (caps_.el.empty() || blankKey(erasedAttr(drawn)) != blankKey(drawn)) return false;
  if (!exact && erasedAttr(drawn) != resetAttr()) return false;
  int changed = 0;
  for (int e = x; e <= kScreenWidth; ++e) {
    const Cell& r = screen.cell(e, y);
    const int attr = drawnAttr(r.attr);
    if (!isBlank(r.ch) || blankKey(attr) != blankKey(drawn)) return false;
    if (!looksSame(shown(e, y), r.ch, attr)) ++changed;
  }
  if (changed <= static_cast<int>(caps_.el.size())) return false;
  out += caps_.el;
  for (int e = x; e <= kScreenWidth; ++e) shown(e, y) = {' ', erasedAttr(drawn)};
  return true;
}

std::string TerminalPainter::paint(const TextScreen& screen, int cols, int rows) {
  std::string out;
  if (cols != cols_ || rows != rows_) forget();
  cols_ = cols;
  rows_ = rows;
  const bool exact = cols == kScreenWidth && rows == kScreenHeight;
  if (!known_) clearAll(out, screen, exact);
  for (int y = 1; y <= kScreenHeight; ++y) {
    for (int x = 1; x <= kScreenWidth; ++x) {
      const Cell& c = screen.cell(x, y);
      const int drawn = drawnAttr(c.attr);
      if (looksSame(shown(x, y), c.ch, drawn)) continue;
      // Writing the terminal's last cell would scroll it.
      if (x == cols && y == rows && caps_.am && !caps_.xenl) continue;
      out += moveTo(x, y);
      out += pen(drawn);
      if (isBlank(c.ch) && eraseRowEnd(out, screen, x, y, drawn, exact)) break;
      out += caps_.glyphs[c.ch];
      shown(x, y) = {c.ch, drawn};
      // At the right margin the cursor's place is the terminal's business.
      x_ = x == cols ? 0 : x_ + 1;
      if (x_ == 0) y_ = 0;
    }
  }
  const int cx = std::clamp(screen.cursorX(), 1, std::min(cols, kScreenWidth));
  const int cy = std::clamp(screen.cursorY(), 1, std::min(rows, kScreenHeight));
  out += moveTo(cx, cy);
  return out;
}

}  // namespace turnaj
