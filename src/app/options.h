#pragma once
// The command line, read before the terminal is touched: which run it asks for and with what.
// An argument that starts with "-" is an option, up to a "--", after which every argument is a
// file name; the rest are the run's own arguments. Without an option the run is the
// director's at the terminal, with the tournament file named by the first argument (or asked
// for); --movement and --publish, first on the line, name a run of their own.
#include <string>
#include <vector>

#include "movement/standard_movement.h"
#include "publish/published_round.h"
#include "server/http_server.h"

namespace turnaj {

// Exit code of a run whose arguments could not be used; nothing has been done.
inline constexpr int kBadArgumentsExit = 2;

enum class RunKind {
  terminal,      // the director's run at the terminal
  movement,      // --movement: a standard movement file written without a terminal
  publish,       // --publish: a round scored and published without a terminal
  serve,         // --serve: the tables' results taken from their phones without a terminal
  cards,         // --cards: the cards of a round as a printable page, without a terminal
  help,          // -h, --help: the usage on standard output
  version,       // -V, --version: the program's name and version on standard output
  badArguments,  // `error` says what was wrong
};

// --movement KIND PAIRS BOARDS [--sections N] [--first NUMBER] FILE.PNU
struct MovementOptions {
  MovementRequest request;
  // The kind as given names how an even Mitchell runs, or that it was not said.
  bool evenTablesGiven = false;
  std::string fileName;
};

// --publish FOLDER FILE.LIS [ROUND] [--lang cs|en] [--by-direction | --one-field], and --cards
// with the same three arguments
struct PublishOptions {
  std::string folder;
  std::string fileName;    // ".LIS" added to a name without an extension
  int round = 0;           // 0: the last round with results entered (a movement seated: --cards)
  PublishChoices choices;  // --publish only
};

// --serve FILE.LIS [ROUND] [--listen ADDRESS:PORT]
struct ServeOptions {
  std::string fileName;  // ".LIS" added to a name without an extension
  int round = 0;         // 0: the last round with a movement loaded
  server::ListenAddress listen;
};

struct Options {
  RunKind run = RunKind::terminal;
  std::vector<std::string> terminalArgs;  // terminal: the file names, as the App takes them
  server::ListenAddress terminalListen;   // terminal: where "Stoly" serves the tables
  MovementOptions movement;
  PublishOptions publish;
  ServeOptions serve;
  PublishOptions cards;
  std::string error;  // badArguments: one line, without the program's name
};

Options parseOptions(const std::vector<std::string>& args);

// What -h prints: a few lines, each ended by a line feed.
std::string usageText();
// What -V prints: "turnaj" and the version, without a line end.
std::string versionText();

// How --movement is called, for the line that tells a wrong call.
inline constexpr const char* kMovementUsage =
    "turnaj --movement mitchell|mitchell-skip|mitchell-share|howell PARY KRABIC "
    "[--sections N] [--first CISLO] SOUBOR.PNU";

inline constexpr const char* kTerminalUsage = "turnaj [--listen ADRESA:PORT] [SOUBOR.LIS]";

inline constexpr const char* kServeUsage =
    "turnaj --serve SOUBOR.LIS [KOLO] [--listen ADRESA:PORT]";

inline constexpr const char* kPublishUsage =
    "turnaj --publish SLOZKA SOUBOR.LIS [KOLO] [--lang cs|en] [--by-direction|--one-field]";
inline constexpr const char* kCardsUsage = "turnaj --cards SLOZKA SOUBOR.LIS [KOLO]";

}  // namespace turnaj
