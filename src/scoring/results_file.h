#pragma once
// The round's two results files, the matchpoint view (".VY") and the IMP view (".IV"): their
// names, where they stand, and their text as the scoring run writes it and the listings read
// it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "scoring/totals.h"

namespace turnaj {

// Base name + ".VY" / ".IV" + round.
std::string matchpointFileName(const Tournament& t, int round);
std::string impFileName(const Tournament& t, int round);
// The results file the listings read for a round: ".VY" in the percentage kinds, ".IV" in the
// IMP kinds.
std::string resultsFileName(const Tournament& t, int round);
// The rounds whose results files (those the listings read) stand beside the tournament file,
// ascending.
std::vector<int> roundsWithResultsFiles(Files& files, const Tournament& t);

// --- writing

std::string formatMatchpointFile(const Tournament& t, const ContestantTotals& totals,
                                 DateTime when);
std::string formatImpFile(const Tournament& t, const ContestantTotals& totals, DateTime when);
// Writes both files of the current round; the first that fails ends the writing.
StorageOutcome writeResultsFiles(Files& files, const Clock& clock, const Tournament& t,
                                 const ContestantTotals& totals);

// --- reading

// One data line of a results file: number, total, result, boards and the seat counts in
// file order North, East, South, West.
struct ResultsFileLine {
  int number = 0;
  long total = 0;
  double result = 0;
  int boards = 0;
  std::array<int, 4> seats{};
};

struct ResultsFileData {
  std::string title;                   // line 1
  std::optional<DateTime> written;     // line 2: when the scoring run wrote it, if it reads so
  int roundCount = 0;                  // from the start of line 4
  std::vector<ResultsFileLine> lines;  // the closing line included; readers pass over it
};

// Lines after the seven header lines that do not hold at least number, total, result and
// boards are passed over.
ResultsFileData parseResultsFile(const std::string& text);
// The results file the listings read for the round, found in any letter case; nothing when it
// cannot be read.
std::optional<ResultsFileData> readResultsFile(Files& files, const Tournament& t, int round);

// One round's results file as the combined listing takes it; file empty when it could not be
// read.
struct CombinedSession {
  int round = 0;  // the label of the column
  std::optional<ResultsFileData> file;
};
// The results files of the rounds given, in their order.
std::vector<CombinedSession> readCombinedSessions(Files& files, const Tournament& t,
                                                  const std::vector<int>& rounds);

}  // namespace turnaj
