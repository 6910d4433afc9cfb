// The capabilities of the terminal, looked up in its terminfo entry.
#include "platform/terminfo.h"

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <utility>

#include "platform/cp437.h"

// Only the terminfo level of ncurses: its screen optimiser puts the terminal back to default
// colours after every update, which made a keystroke cost a screen line of colour codes.
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>
// term.h names every capability as a macro; these clash with names of the program's own.
#undef bell

namespace turnaj::terminfo {

namespace {

bool loaded = false;

// tigetstr's answer is (char*)-1, not a string, for a capability that is a flag or a number.
bool isString(const char* s) { return s != nullptr && reinterpret_cast<std::intptr_t>(s) != -1; }

// Padding marks ("$<5>") mean nothing to a terminal emulator; only tputs would act on them.
std::string withoutPadding(const char* s) {
  std::string out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

std::string expand(const std::string& cap, int a, int b) {
  const char* s = tiparm(cap.c_str(), a, b);
  return s == nullptr ? std::string() : withoutPadding(s);
}

// The character's glyph as UTF-8; one the locale would draw wider or not at all would shift
// the rest of the row, so it becomes "?".
std::string glyphBytes(std::uint8_t b) {
  auto wc = static_cast<wchar_t>(cp437Glyph(b));
  if (wcwidth(wc) != 1) return "?";
  char buf[MB_LEN_MAX];
  std::mbstate_t st{};
  std::size_t n = std::wcrtomb(buf, wc, &st);
  if (n == static_cast<std::size_t>(-1)) return "?";
  return std::string(buf, n);
}

}  // namespace

bool load() {
  int error = 0;
  loaded = setupterm(nullptr, STDOUT_FILENO, &error) == OK;
  return loaded;
}

void unload() {
  if (!loaded) return;
  del_curterm(cur_term);
  loaded = false;
}

std::string string(const char* name) {
  const char* s = tigetstr(name);
  return isString(s) ? withoutPadding(s) : std::string();
}

std::string stringOr(const char* name, const char* fallback) {
  std::string s = string(name);
  return s.empty() ? fallback : s;
}

int number(const char* name) { return tigetnum(name); }

std::string cursorTo(int row, int col) {
  // As every capability sent: without its padding marks, which would stand on the screen.
  const char* cup = tigetstr("cup");
  return isString(cup) ? expand(cup, row, col) : std::string();
}

TerminalCaps paintingCaps() {
  TerminalCaps c;
  c.clear = string("clear");
  c.sgr0 = string("sgr0");
  c.op = string("op");
  c.bold = string("bold");
  c.rev = string("rev");
  c.el = string("el");
  c.cr = stringOr("cr", "\r");
  c.home = string("home");
  c.cuf1 = string("cuf1");
  c.cub1 = string("cub1");
  c.cud1 = string("cud1");
  c.cuu1 = string("cuu1");
  // The parameterised ones as they stand: their padding goes when they are expanded.
  for (auto [field, name] : {std::pair{&c.cup, "cup"},
                             {&c.hpa, "hpa"},
                             {&c.vpa, "vpa"},
                             {&c.cuf, "cuf"},
                             {&c.cub, "cub"},
                             {&c.cud, "cud"},
                             {&c.cuu, "cuu"},
                             {&c.setaf, "setaf"},
                             {&c.setab, "setab"}}) {
    const char* raw = tigetstr(name);
    if (isString(raw)) *field = raw;
  }
  c.expand = expand;
  c.bce = tigetflag("bce") > 0;
  c.am = tigetflag("am") > 0;
  c.xenl = tigetflag("xenl") > 0;
  const int colours = tigetnum("colors"), pairs = tigetnum("pairs");
  if (!c.setaf.empty() && !c.setab.empty()) {
    if (colours >= 16 && pairs >= 128) {
      c.colours = TerminalCaps::Colours::sixteen;
    } else if (colours >= 8 && pairs >= 64) {
      c.colours = TerminalCaps::Colours::eight;
    }
  }
  for (int b = 0; b < 256; ++b)
    c.glyphs[static_cast<std::size_t>(b)] = glyphBytes(static_cast<std::uint8_t>(b));
  return c;
}

}  // namespace turnaj::terminfo
