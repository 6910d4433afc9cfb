#pragma once
// The results listing, computed purely: the results files read, ranked by reports/ranking.h,
// laid out as the listing's text. The screen half (questions, output channel) is
// printResultsListing.
#include <string>
#include <vector>

#include "core/tournament.h"
#include "reports/names_file.h"
#include "reports/ranking.h"
#include "reports/report_table.h"
#include "scoring/results_file.h"

namespace turnaj {

// The listing's columns, without rows: rank, number, name, then the figures of
// rankedFigures (single round) or combinedRowFigures. Their cells: rankText, the number, the
// name, the figures.
report::Table rankingLayout(TournamentKind kind);
report::Table combinedLayout(TournamentKind kind, const std::vector<CombinedSession>& sessions);
// A combined row's figures: each session's result, in the IMP kinds the total IMPs (on the
// pages only), then the combined result.
std::vector<std::string> combinedRowFigures(TournamentKind kind, const RankedRow& row);

// The listing texts, lines ending in CR LF, in the names file's encoding (the title, from the
// results file, converted). passes is 1, or 2 / 4 by lines.
std::string singleRoundListing(TournamentKind kind, const ResultsFileData& file, int round,
                               int passes, const NamesFile& names);
std::string combinedListing(TournamentKind kind, const std::vector<CombinedSession>& sessions,
                            bool weightByBoards, const NamesFile& names);

}  // namespace turnaj
