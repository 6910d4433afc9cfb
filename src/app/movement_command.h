#pragma once
// --movement: a standard movement file written without a terminal, for a director who
// prepares the evening ahead.
#include <ostream>
#include <string>

#include "app/options.h"
#include "platform/files.h"

namespace turnaj {

// Writes the movement to its file and one line saying what was written to out; exit 0. A
// movement that cannot be had, or a file already there, is one line to err and exit
// kBadArgumentsExit with nothing written; a write that fails, exit 1.
int runMovementCommand(Files& files, const MovementOptions& options, std::ostream& out,
                       std::ostream& err);

// The line of a movement written: the file, the kind, tables, rounds, boards and numbers.
std::string movementSummary(const std::string& fileName, const StandardMovement& m,
                            const MovementRequest& request);

}  // namespace turnaj
