#pragma once
// What the publication of a round is made of, gathered once the scoring run has succeeded: the
// scored round itself, its totals and corrections, the results files as the results listing
// reads them, the names, and the deals with their analyses. The pages and the PBN file are
// pure functions of it.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "deals/deal_file.h"
#include "deals/double_dummy.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "reports/results_listing.h"
#include "scoring/session_totals.h"

namespace turnaj {

struct PublishedRound {
  Tournament tournament;  // the current round, every board scored
  ContestantTotals totals{};
  std::list<Correction> corrections;  // of the round
  ResultsFileData results;            // the round's results file
  // Every round with a results file, as the combined listing takes them; a combined ranking is
  // published when there is more than one.
  std::vector<CombinedSession> sessions;
  NamesFile names;
  std::map<int, DealRecord> deals;       // by board, the boards the deal file holds
  std::map<int, DealAnalysis> analyses;  // by board, when the tournament asks for the analysis
  DateTime scoredAt;

  TournamentKind kind() const { return tournament.header.tournamentKind(); }
  int round() const { return tournament.currentRound; }
  // The boards of the round with a result, ascending: each has a page and a game.
  std::vector<int> boards() const;
  // The pairs (players) who played a board of the round, ascending: each has a page.
  std::vector<int> contestants() const;
  bool hasPage(int contestant) const;
  // The combined ranking is published.
  bool combined() const { return sessions.size() > 1; }
};

// Gathers the publication of the current round, which the scoring run has just scored and
// whose results files it has just written; readFailed when the round's results file cannot be
// read. The analyses come from the analyzer, which keeps those it has made.
StorageOutcome gatherRound(Files& files, DealAnalyzer& analyzer, const Tournament& t,
                           const ScoringState& scoring, DateTime scoredAt, PublishedRound& out);

// The PBN file's name: the tournament's base name, "-" and the round (DEMO-1.pbn).
std::string pbnFileName(const PublishedRound& r);

}  // namespace turnaj
