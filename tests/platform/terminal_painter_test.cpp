// The painter's bytes played on a small ANSI terminal model: whatever the screens, the terminal
// must look like the last one painted, and an unchanged screen must cost nothing.
#include "platform/terminal_painter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace turnaj {
namespace {

// xterm-like strings; the parameterised ones are expanded by name.
TerminalCaps ansiCaps(TerminalCaps::Colours colours, bool bce) {
  TerminalCaps c;
  c.clear = "\x1b[H\x1b[2J";
  c.sgr0 = "\x1b[m";
  c.op = "\x1b[39;49m";
  c.bold = "\x1b[1m";
  c.rev = "\x1b[7m";
  c.el = "\x1b[K";
  c.cr = "\r";
  c.home = "\x1b[H";
  c.cuf1 = "\x1b[C";
  c.cub1 = "\b";
  c.cud1 = "\n";
  c.cuu1 = "\x1b[A";
  c.cup = "cup";
  c.hpa = "hpa";
  c.vpa = "vpa";
  c.cuf = "cuf";
  c.cub = "cub";
  c.cud = "cud";
  c.cuu = "cuu";
  c.setaf = "setaf";
  c.setab = "setab";
  c.expand = [](const std::string& cap, int a, int b) -> std::string {
    auto n = [](int v) { return std::to_string(v); };
    if (cap == "cup") return "\x1b[" + n(a + 1) + ";" + n(b + 1) + "H";
    if (cap == "hpa") return "\x1b[" + n(a + 1) + "G";
    if (cap == "vpa") return "\x1b[" + n(a + 1) + "d";
    if (cap == "cuf") return "\x1b[" + n(a) + "C";
    if (cap == "cub") return "\x1b[" + n(a) + "D";
    if (cap == "cud") return "\x1b[" + n(a) + "B";
    if (cap == "cuu") return "\x1b[" + n(a) + "A";
    if (cap == "setaf") return "\x1b[" + n(a < 8 ? 30 + a : 82 + a) + "m";
    if (cap == "setab") return "\x1b[" + n(40 + a) + "m";
    return {};
  };
  c.bce = bce;
  c.am = true;
  c.xenl = true;
  c.colours = colours;
  // One byte a glyph keeps the model simple: a printable byte stands for itself, any other
  // for a marker of its own.
  for (int b = 0; b < 256; ++b)
    c.glyphs[static_cast<std::size_t>(b)] =
        std::string(1, b >= 32 && b < 127 ? static_cast<char>(b) : '#');
  c.glyphs[0] = " ";
  return c;
}

// What a cell looks like on the terminal.
struct Look {
  char ch = ' ';
  int fg = -1, bg = -1;  // -1: the terminal's default
  bool bold = false, reverse = false;
  bool operator==(const Look&) const = default;
};

class AnsiTerminal {
 public:
  AnsiTerminal(int cols, int rows, bool bce)
      : cols_(cols), rows_(rows), bce_(bce), cells_(static_cast<std::size_t>(cols) * rows) {}

  void play(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == '\x1b') {
        i = sequence(bytes, i);
      } else if (c == '\r') {
        x_ = 0;
      } else if (c == '\n') {
        y_ = std::min(y_ + 1, rows_ - 1);
      } else if (c == '\b') {
        x_ = std::max(x_ - 1, 0);
      } else {
        put(c);
      }
    }
  }
  const Look& look(int x, int y) const { return cells_[static_cast<std::size_t>(y) * cols_ + x]; }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  // An escape sequence from bytes[i]; the index of its last byte.
  std::size_t sequence(const std::string& bytes, std::size_t i) {
    EXPECT_EQ(bytes.substr(i, 2), "\x1b[");
    std::size_t j = i + 2;
    std::vector<int> args{0};
    for (; j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';'); ++j) {
      if (bytes[j] == ';') {
        args.push_back(0);
      } else {
        args.back() = args.back() * 10 + (bytes[j] - '0');
      }
    }
    EXPECT_LT(j, bytes.size());
    if (j < bytes.size()) control(bytes[j], args);
    return j;
  }
  void put(char c) {
    EXPECT_GE(static_cast<unsigned char>(c), 32) << "a control byte reached the terminal";
    if (x_ >= cols_) {  // the pending wrap
      x_ = 0;
      y_ = std::min(y_ + 1, rows_ - 1);
    }
    Look& l = at(x_, y_);
    l = pen_;
    l.ch = c;
    ++x_;
  }
  Look& at(int x, int y) { return cells_[static_cast<std::size_t>(y) * cols_ + x]; }
  Look blank() const {
    Look l;
    if (bce_) l.bg = pen_.bg;  // erasing fills with the current background
    return l;
  }
  void sgr(int p) {
    if (p == 0) pen_ = Look{};
    if (p == 1) pen_.bold = true;
    if (p == 7) pen_.reverse = true;
    if (p >= 30 && p <= 37) pen_.fg = p - 30;
    if (p >= 90 && p <= 97) pen_.fg = p - 82;
    if (p == 39) pen_.fg = -1;
    if (p >= 40 && p <= 47) pen_.bg = p - 40;
    if (p == 49) pen_.bg = -1;
  }
  void control(char f, const std::vector<int>& a) {
    const int n = std::max(a[0], 1);
    switch (f) {
      case 'H':
        y_ = std::max(a[0], 1) - 1;
        x_ = (a.size() > 1 ? std::max(a[1], 1) : 1) - 1;
        break;
      case 'G':
        x_ = n - 1;
        break;
      case 'd':
        y_ = n - 1;
        break;
      case 'C':
        x_ = std::min(x_ + n, cols_ - 1);
        break;
      case 'D':
        x_ = std::max(x_ - n, 0);
        break;
      case 'B':
        y_ = std::min(y_ + n, rows_ - 1);
        break;
      case 'A':
        y_ = std::max(y_ - n, 0);
        break;
      case 'J':
        for (Look& l : cells_) l = blank();
        break;
      case 'K':
        for (int x = std::min(x_, cols_ - 1); x < cols_; ++x) at(x, y_) = blank();
        break;
      case 'm':
        for (int p : a) sgr(p);
        break;
      default:
        FAIL() << "unexpected control " << f;
    }
  }

  int cols_, rows_;
  bool bce_;
  std::vector<Look> cells_;
  Look pen_;
  int x_ = 0, y_ = 0;
};

constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// How the screen's cell must look; a blank shows only its background.
Look expectedLook(const Cell& c, TerminalCaps::Colours colours) {
  Look l;
  const int fg = c.attr & 0x0F, bg = (c.attr >> 4) & 0x07;
  const bool blank = c.ch == ' ' || c.ch == 0;
  l.ch = blank ? ' ' : (c.ch >= 32 && c.ch < 127 ? static_cast<char>(c.ch) : '#');
  switch (colours) {
    case TerminalCaps::Colours::sixteen:
      l.fg = kAnsi[fg & 7] + (fg >= 8 ? 8 : 0);
      l.bg = kAnsi[bg];
      break;
    case TerminalCaps::Colours::eight:
      l.fg = kAnsi[fg & 7];
      l.bg = kAnsi[bg];
      l.bold = fg >= 8;
      break;
    case TerminalCaps::Colours::none:
      l.bold = fg >= 8;
      l.reverse = bg != 0;
      break;
  }
  return l;
}

bool looksAlike(const Look& shown, const Look& want) {
  if (want.ch == ' ' && shown.ch == ' ')
    return shown.bg == want.bg && shown.reverse == want.reverse;
  return shown == want;
}

void expectShows(const AnsiTerminal& term, const TextScreen& s, TerminalCaps::Colours colours) {
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x)
      ASSERT_TRUE(looksAlike(term.look(x - 1, y - 1), expectedLook(s.cell(x, y), colours)))
          << "column " << x << ", row " << y;
  EXPECT_EQ(term.x(), s.cursorX() - 1);
  EXPECT_EQ(term.y(), s.cursorY() - 1);
}

// The program's usual screen: yellow on blue, a frame in another colour, a highlighted item.
TextScreen usualScreen() {
  TextScreen s;
  s.setAttribute(0x1E);
  s.clearWindow();
  s.setAttribute(0x1F);
  s.gotoXY(2, 2);
  s.write("\xc9\xcd\xcd\xbb Kolo  Stridani");
  s.setAttribute(0x70);
  s.gotoXY(2, 3);
  s.write("Zapisovani");
  s.setAttribute(0x07);
  s.gotoXY(1, 4);
  s.write("grey on black");
  s.setAttribute(0x1E);
  s.gotoXY(1, 25);
  s.write("Soubor DEMO.LIS");
  s.gotoXY(24, 7);
  return s;
}

struct Kind {
  const char* name;
  TerminalCaps::Colours colours;
  bool bce;
};
const Kind kKinds[] = {{"sixteen colours, bce", TerminalCaps::Colours::sixteen, true},
                       {"eight colours, bce", TerminalCaps::Colours::eight, true},
                       {"eight colours", TerminalCaps::Colours::eight, false},
                       {"no colours", TerminalCaps::Colours::none, false}};

TEST(TerminalPainter, EveryKindOfTerminalShowsTheScreensAsTheyChange) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    TerminalPainter painter(ansiCaps(k.colours, k.bce));
    AnsiTerminal term(kScreenWidth, kScreenHeight, k.bce);
    TextScreen s = usualScreen();
    term.play(painter.paint(s, kScreenWidth, kScreenHeight));
    expectShows(term, s, k.colours);
    // Random writes in random colours, boxes cleared, the cursor anywhere.
    std::mt19937 rng(7);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
      const int changes = pick(0, 6);
      for (int c = 0; c < changes; ++c) {
        s.setAttribute(static_cast<std::uint8_t>(pick(0, 127)));
        if (pick(0, 4) == 0) {
          const int x1 = pick(1, 79), y1 = pick(1, 24);
          s.setWindow(x1, y1, pick(x1, 80), pick(y1, 25));
          s.clearWindow();
          s.fullScreen();
        } else {
          s.gotoXY(pick(1, 80), pick(1, 25));
          std::string text;
          for (int n = pick(1, 12); n > 0; --n)
            text += static_cast<char>(pick(0, 3) ? pick(32, 126) : ' ');
          s.write(text);
        }
      }
      s.gotoXY(pick(1, 80), pick(1, 25));
      term.play(painter.paint(s, kScreenWidth, kScreenHeight));
      ASSERT_NO_FATAL_FAILURE(expectShows(term, s, k.colours)) << "round " << round;
    }
    EXPECT_EQ(painter.paint(s, kScreenWidth, kScreenHeight), "");
  }
}

TEST(TerminalPainter, AKeystrokeCostsItsCellsAndNoColourResets) {
  TerminalPainter painter(ansiCaps(TerminalCaps::Colours::sixteen, true));
  TextScreen s = usualScreen();
  const std::string first = painter.paint(s, kScreenWidth, kScreenHeight);
  // Blue blanks come from the clear, not from the line.
  EXPECT_LT(first.size(), 200u);
  EXPECT_EQ(painter.paint(s, kScreenWidth, kScreenHeight), "");
  s.write("4");  // at the cursor, in the colours the terminal already writes with
  EXPECT_EQ(painter.paint(s, kScreenWidth, kScreenHeight), "4");
  s.gotoXY(24, 8);  // one line down, same column
  EXPECT_EQ(painter.paint(s, kScreenWidth, kScreenHeight), "\n\b");
  s.gotoXY(1, 1);
  EXPECT_EQ(painter.paint(s, kScreenWidth, kScreenHeight), "\x1b[H");
}

TEST(TerminalPainter, ATerminalLargerThanTheScreenKeepsItsOwnColoursBeyondIt) {
  TerminalPainter painter(ansiCaps(TerminalCaps::Colours::sixteen, true));
  AnsiTerminal term(100, 30, true);
  TextScreen s = usualScreen();
  term.play(painter.paint(s, 100, 30));
  expectShows(term, s, TerminalCaps::Colours::sixteen);
  for (int y = 0; y < 30; ++y) EXPECT_EQ(term.look(90, y), Look{}) << y;
  for (int x = 0; x < 100; ++x) EXPECT_EQ(term.look(x, 27), Look{}) << x;
  // A new size repaints everything, on a terminal whose colours are not known.
  AnsiTerminal again(80, 25, true);
  again.play(painter.paint(s, 80, 25));
  expectShows(again, s, TerminalCaps::Colours::sixteen);
}

}  // namespace
}  // namespace turnaj
