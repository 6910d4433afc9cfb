#pragma once
// --cards: the table and guide cards of a round written as a printable page without a
// terminal, for printing before the evening.
#include <functional>
#include <ostream>
#include <string>

#include "app/options.h"
#include "platform/files.h"

namespace turnaj {

// Exit code of a round that has no movement seated: nothing has been written.
inline constexpr int kNoMovementExit = 2;

// Writes FOLDER/karty-ROUND.html for the round asked for (or the last one with a movement
// seated), its links leading to `address` with each table's code (new codes from newCode,
// kept with the tournament), and says each file written on a line of out; exit 0. A round
// without a movement: a line on err, kNoMovementExit. A file that cannot be read or written:
// a line on err, exit 1.
int runCardsCommand(Files& files, const PublishOptions& options, const std::string& address,
                    const std::function<std::string()>& newCode, std::ostream& out,
                    std::ostream& err);

}  // namespace turnaj
