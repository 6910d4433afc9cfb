#pragma once
// What the publication of a round is made of, gathered once the scoring run has succeeded: the
// scored round itself, its totals and corrections, the results files as the results listing
// reads them, the names and the federation's IDs, and the deals with their analyses. The pages,
// the PBN file and the federation's file are pure functions of it.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "deals/deal_file.h"
#include "deals/double_dummy.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "publish/page_texts.h"
#include "reports/results_listing.h"
#include "scoring/result_journal.h"
#include "scoring/session_totals.h"

namespace turnaj {

// How the rankings are split: each direction apart exactly when every contestant sat in one
// direction only (a Mitchell without arrow switch), else one field; or as the director says.
enum class FieldChoice : std::uint8_t { automatic, byDirection, oneField };

struct PublishChoices {
  PageLanguage language = PageLanguage::czech;
  FieldChoice fields = FieldChoice::automatic;
};

inline constexpr const char* kFederationIdsFileName = "IDCBS.TXT";

// IDCBS.TXT: per contestant the federation IDs of its players (a pair two, a player one); the
// lines that could not be read, by number from 1, give no IDs.
struct FederationIds {
  std::map<int, std::vector<std::string>> ids;
  std::vector<int> badLines;
};
FederationIds parseFederationIds(const std::string& text, bool individual);

struct PublishedRound {
  Tournament tournament;  // the current round, every board scored
  ContestantTotals totals{};
  std::list<Correction> corrections;  // of the round
  ResultsFileData results;            // the round's results file
  // Every round with a results file, as the combined listing takes them; a combined ranking is
  // published when there is more than one.
  std::vector<CombinedSession> sessions;
  std::map<int, DateTime> sessionDates;  // by round: when its results file was written
  NamesFile names;
  FederationIds federationIds;
  std::map<int, DealRecord> deals;       // by board, the boards the deal file holds
  std::map<int, DealAnalysis> analyses;  // by board, when the tournament asks for the analysis
  // By section, board and line: the contract of each line entered at a table that still holds
  // the result the table entered, from the journal; none when no result came from the tables.
  std::map<std::tuple<int, int, int>, PlayedResult> contracts;
  DateTime scoredAt;
  PublishChoices choices;
  // What the publication had to go without (the names, the deals, lines of IDCBS.TXT), one line
  // each for the feedback line or standard error.
  std::vector<std::string> warnings;

  TournamentKind kind() const { return tournament.header.tournamentKind(); }
  int round() const { return tournament.currentRound; }
  const PageTexts& texts() const { return pageTexts(choices.language); }
  // The session's date: the day its results were scored.
  DateTime date() const;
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
// read. The names, the IDs and the deal file are looked for in the current directory, then
// beside the tournament file. The analyses come from the analyzer, which keeps those it has
// made.
StorageOutcome gatherRound(Files& files, DealAnalyzer& analyzer, const Tournament& t,
                           const ScoringState& scoring, DateTime scoredAt, PublishedRound& out);

// The PBN file's name: the tournament's base name, "-" and the round (DEMO-1.pbn).
std::string pbnFileName(const PublishedRound& r);

}  // namespace turnaj
