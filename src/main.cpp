// Argument handling, terminal set-up and tear-down; everything else is the App's.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/curses_console.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  turnaj::DiskFiles files;
  turnaj::SystemClock clock;
  turnaj::SpoolerPrinter printer;
  // Caught here so that the console is destroyed, and the terminal restored, before a word
  // goes to stderr.
  try {
    turnaj::CursesConsole console;
    turnaj::App app(console, files, clock, printer);
    return app.run(args);
  } catch (const turnaj::ProgramEnd& e) {
    return e.code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "turnaj: %s\n", e.what());
    return 1;
  }
}
