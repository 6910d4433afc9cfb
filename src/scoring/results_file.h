#pragma once
// The round's two results files, the matchpoint view (".VY") and the IMP view (".IV"): their
// names and their text.
#include <string>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "scoring/totals.h"

namespace turnaj {

// Base name + ".VY" / ".IV" + round.
std::string matchpointFileName(const Tournament& t, int round);
std::string impFileName(const Tournament& t, int round);
std::string formatMatchpointFile(const Tournament& t, const ContestantTotals& totals,
                                 DateTime when);
std::string formatImpFile(const Tournament& t, const ContestantTotals& totals, DateTime when);
// Writes both files of the current round; the first that fails ends the writing.
StorageOutcome writeResultsFiles(Files& files, const Clock& clock, const Tournament& t,
                                 const ContestantTotals& totals);

}  // namespace turnaj
