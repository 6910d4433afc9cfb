#include "app/program.h"

#include <cstdio>
#include <exception>
#include <iostream>

#include "app/app.h"
#include "app/cards_command.h"
#include "app/movement_command.h"
#include "app/options.h"
#include "app/publish_command.h"
#include "movement/table_entry.h"
#include "platform/network.h"
#include "platform/process.h"
#include "platform/terminal_console.h"

namespace turnaj {

namespace {

int runAtTerminal(const std::vector<std::string>& args) {
  DiskFiles files;
  SystemClock clock;
  SpoolerPrinter printer;
  // Caught here so that the console is destroyed, and the terminal restored, before a word
  // goes to stderr.
  try {
    TerminalConsole console;
    App app(console, files, clock, printer);
    return app.run(args);
  } catch (const ProgramEnd& e) {
    return e.code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "turnaj: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int runProgram(const std::vector<std::string>& args) {
  const Options options = parseOptions(args);
  switch (options.run) {
    case RunKind::badArguments:
      std::cerr << "turnaj: " << options.error << "\n";
      return kBadArgumentsExit;
    case RunKind::help:
      std::cout << usageText();
      return 0;
    case RunKind::version:
      std::cout << versionText() << "\n";
      return 0;
    case RunKind::movement: {
      DiskFiles files;
      return runMovementCommand(files, options.movement, std::cout, std::cerr);
    }
    case RunKind::publish: {
      DiskFiles files;
      SystemClock clock;
      DealAnalyzer analyzer;
      return runPublishCommand(files, clock, analyzer, options.publish, std::cout, std::cerr);
    }
    case RunKind::cards: {
      DiskFiles files;
      return runCardsCommand(
          files, options.cards, defaultTableEntryAddress(),
          [] { return randomDigits(kTableCodeDigits); }, std::cout, std::cerr);
    }
    case RunKind::terminal:
      break;
  }
  return runAtTerminal(options.terminalArgs);
}

}  // namespace turnaj
