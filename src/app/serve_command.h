#pragma once
// --serve: the tables' results taken from the players' phones without a terminal, for a
// club machine with no director at its keyboard.
#include <ostream>

#include "app/headless_round.h"
#include "app/options.h"
#include "platform/files.h"

namespace turnaj {

// Serves the round's tables until SIGINT or SIGTERM, then exit 0, every result stored. First
// on out "Zapis u stolu: http://ADDRESS:PORT/", then one line per table with its code, flushed.
// A round without a movement: a line on err, kNoMovementExit; a file that cannot be read or
// written, a tournament another program has open, an address it cannot take: a line, exit 1.
int runServeCommand(Files& files, const ServeOptions& options, std::ostream& out,
                    std::ostream& err);

}  // namespace turnaj
