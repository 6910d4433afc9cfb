#pragma once
// Brings the terminal from what it shows to what the text screen holds, in as few bytes as the
// terminal allows: only the cells that changed, each reached by the cheapest cursor motion the
// terminal offers, colours sent only where they change and left set between updates. A
// keystroke over a slow link then costs a few bytes, not a screenful.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/text_screen.h"

namespace turnaj {

// What the terminal can do, from its terminfo entry. A string left empty is missing.
struct TerminalCaps {
  enum class Colours { none, eight, sixteen };

  // Plain strings.
  std::string clear, sgr0, op, bold, rev, el, cr, home, cuf1, cub1, cud1, cuu1;
  // Parameterised strings, expanded by expand(capability, first, second); rows and columns
  // count from 0.
  std::string cup, hpa, vpa, cuf, cub, cud, cuu, setaf, setab;
  std::function<std::string(const std::string&, int, int)> expand;
  bool bce = false;   // erasing fills with the current background
  bool am = false;    // writing the last column wraps
  bool xenl = false;  // ... only with the next character
  Colours colours = Colours::none;
  // The bytes that draw each code page 437 character.
  std::array<std::string, 256> glyphs;
};

class TerminalPainter {
 public:
  explicit TerminalPainter(TerminalCaps caps);

  // What the terminal shows, its colours and its cursor are unknown (the start, a resize, a
  // notice drawn over it): the next paint sets them and clears it first.
  void forget() {
    known_ = false;
    pen_ = -1;
    x_ = y_ = 0;
  }
  // The bytes that make a terminal of cols x rows show the screen (its 80 x 25 cells at the
  // top left) with the cursor where the screen has it.
  std::string paint(const TextScreen& screen, int cols, int rows);

 private:
  // A cell as the terminal shows it: its attribute as drawn (see drawnAttr), or
  // kTerminalDefault for a blank erased in the terminal's own colours.
  struct Shown {
    std::uint8_t ch = ' ';
    int attr = 0;
  };
  static constexpr int kTerminalDefault = 0x100;

  std::uint8_t drawnAttr(std::uint8_t attr) const;
  int resetAttr() const;
  int erasedAttr(int pen) const;
  int blankKey(int drawn) const;
  static bool isBlank(std::uint8_t ch) { return ch == ' ' || ch == 0; }
  bool looksSame(const Shown& s, std::uint8_t ch, int drawn) const;
  Shown& shown(int x, int y) {
    return shown_[static_cast<std::size_t>((y - 1) * kScreenWidth + x - 1)];
  }

  std::optional<std::string> param(const std::string& cap, int a, int b = 0) const;
  static std::optional<std::string> repeated(const std::string& s, int n);
  std::optional<std::string> rewrite(int fromX, int toX, int y);
  std::optional<std::string> horizontal(int fromX, int toX, int y);
  std::string moveTo(int x, int y);
  // The bytes that make the terminal write in the drawn attribute.
  std::string pen(int drawn);
  std::string resetPen();
  std::string colourPen(int drawn);
  std::string monoPen(int drawn);
  bool eraseRowEnd(std::string& out, const TextScreen& screen, int x, int y, int drawn, bool exact);
  void clearAll(std::string& out, const TextScreen& screen, bool wholeTerminal);

  TerminalCaps caps_;
  std::array<Shown, static_cast<std::size_t>(kScreenWidth* kScreenHeight)> shown_{};
  bool known_ = false;
  int pen_ = -1;       // the drawn attribute the terminal writes with; -1 unknown
  int x_ = 0, y_ = 0;  // the terminal's cursor, from 1; 0 unknown
  int cols_ = kScreenWidth, rows_ = kScreenHeight;
};

}  // namespace turnaj
