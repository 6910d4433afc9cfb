#pragma once
// What the runs without a terminal share: their lines on standard error, and the opening of
// the tournament file's header.
#include <functional>
#include <ostream>
#include <string>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"

namespace turnaj {

// "turnaj: " and the line.
void tellLine(std::ostream& err, const std::string& line);
// Tells the failure in plain words; the exit code of a file that cannot be read or written, 1.
int fileFailure(std::ostream& err, const StorageOutcome& o);
// The tournament of that name (found in any letter case) with its header read and checked,
// no round read yet.
StorageOutcome openTournamentHeader(Files& files, const std::string& name, Tournament& t);
// Reads the round asked for into t, or, for round 0, the last round that `wanted` takes;
// found says whether one was read (always, for a round asked for).
StorageOutcome readWantedRound(Files& files, Tournament& t, int round,
                               const std::function<bool(const Tournament&)>& wanted, bool& found);
// Whether the round exists; when not, it is told.
bool roundExists(std::ostream& err, const Tournament& t, int round);

}  // namespace turnaj
