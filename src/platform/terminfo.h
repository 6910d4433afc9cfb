#pragma once
// The terminal's terminfo entry, through the terminfo level of ncursesw alone: the entry of
// TERM loaded and freed, its capabilities looked up, and what the painter needs of them.
#include <string>

#include "platform/terminal_painter.h"

namespace turnaj::terminfo {

// The entry of TERM for standard output; false when there is none.
bool load();
void unload();

// A string capability without its padding marks ("$<5>", which only tputs understands);
// empty when the terminal lacks it.
std::string string(const char* name);
std::string stringOr(const char* name, const char* fallback);
int number(const char* name);
// The cursor to row and column (both from 0), as the terminal's cup puts it, without its
// padding marks.
std::string cursorTo(int row, int col);

// What the painter draws with: the capabilities, the colours, each glyph's bytes.
TerminalCaps paintingCaps();

}  // namespace turnaj::terminfo
