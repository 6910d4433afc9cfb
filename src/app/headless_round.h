#pragma once
// What the runs without a terminal share: the tournament file opened for its header, the
// travellers of a round read, and a failure said on one line.
#include <functional>
#include <ostream>
#include <string>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"

namespace turnaj {

// "turnaj: " and the line.
void tellHeadless(std::ostream& err, const std::string& line);
// The outcome's text on err; exit 1.
int headlessFailure(std::ostream& err, const StorageOutcome& outcome);

// t's file name found in any letter case, its header read and checked; the file is opened for
// reading only.
StorageOutcome openTournamentHeader(Files& files, const std::string& fileName, Tournament& t);

// The round asked for (0: from the last round down to the first, the first of which `wanted`
// accepts), its travellers read into t as the current round. Exit code 0 when one was read;
// else its line is on err: a round the file does not have, or no round wanted (`none` says
// why), kBadArgumentsExit or noneExit; a file that cannot be read, 1.
int readHeadlessRound(Files& files, Tournament& t, int round,
                      const std::function<bool(const Tournament&)>& wanted, const std::string& none,
                      int noneExit, std::ostream& err);

}  // namespace turnaj
