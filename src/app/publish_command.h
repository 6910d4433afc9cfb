#pragma once
// --publish: a round scored and published without a terminal, for a script that puts the
// results on the club's web site the same evening.
#include <ostream>

#include "app/options.h"
#include "deals/double_dummy.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace turnaj {

// Exit code of a round that a check finds at fault: nothing has been written.
inline constexpr int kCheckFaultExit = 2;

// Scores the round as the print menu's scoring run does, writes its results files (and the
// corrections file when the average-plus rule changed it) and the publication, and says each
// file written on a line of out; exit 0. What the publication goes without (the names, the
// deals) is a line on err each, the exit status unchanged. A check fault, or a folder where
// the publication would write over a file the tournament reads: a line on err, nothing
// written, kCheckFaultExit. A file that cannot be read or written: a line on err, exit 1.
int runPublishCommand(Files& files, const Clock& clock, DealAnalyzer& analyzer,
                      const PublishOptions& options, std::ostream& out, std::ostream& err);

}  // namespace turnaj
