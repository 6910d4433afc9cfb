#include <stdexcept>

#include "platform/curses_console.h"

namespace turnaj {
CursesConsole::CursesConsole() { throw std::logic_error("pending: curses"); }
CursesConsole::~CursesConsole() = default;
void CursesConsole::present(const TextScreen&) {}
RawKey CursesConsole::readKey() { return {}; }
void CursesConsole::bell() {}
}  // namespace turnaj
