// Argument handling, terminal set-up and tear-down; everything else is the App's.
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/curses_console.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  turnaj::DiskFiles files;
  turnaj::SystemClock clock;
  turnaj::SpoolerPrinter printer;
  int code = 0;
  {
    turnaj::CursesConsole console;  // restores the terminal when it goes
    turnaj::App app(console, files, clock, printer);
    code = app.run(args);
  }
  return code;
}
