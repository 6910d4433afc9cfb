#include "publish/published_round.h"

#include <algorithm>

#include "reports/score_cards.h"

namespace turnaj {

std::vector<int> PublishedRound::boards() const {
  std::vector<int> out;
  for (int b = 1; b <= std::min(tournament.boards(), kMaxBoards); ++b)
    if (tournament.slot(b).resultCount != 0) out.push_back(b);
  return out;
}

std::vector<int> PublishedRound::contestants() const {
  return cardContestants(totals, 1, kMaxContestant);
}

bool PublishedRound::hasPage(int contestant) const {
  return contestant >= 1 && contestant <= kMaxContestant &&
         totals[static_cast<std::size_t>(contestant)].boardsPlayed > 0;
}

std::string pbnFileName(const PublishedRound& r) {
  return fileNamePart(tournamentBaseName(r.tournament.fileName)) + "-" + std::to_string(r.round()) +
         ".pbn";
}

StorageOutcome gatherRound(Files& files, DealAnalyzer& analyzer, const Tournament& t,
                           const ScoringState& scoring, DateTime scoredAt, PublishedRound& out) {
  out = PublishedRound{};
  out.tournament = t;
  out.totals = scoring.totals;
  out.scoredAt = scoredAt;
  const auto round = static_cast<std::size_t>(t.currentRound);
  if (round < scoring.corrections.lists.size()) out.corrections = scoring.corrections.lists[round];

  const std::string name = resolveNameCase(files, resultsFileName(t, t.currentRound));
  const std::optional<std::string> text = files.readText(name);
  if (!text) return {StorageFailure::readFailed, name};
  out.results = parseResultsFile(*text);
  for (int r : roundsWithResultsFiles(files, t)) {
    const std::optional<std::string> other =
        files.readText(resolveNameCase(files, resultsFileName(t, r)));
    out.sessions.push_back({r, other ? std::optional(parseResultsFile(*other)) : std::nullopt});
  }
  out.names = loadNames(files, t.fileName);

  // A reader of its own: the print menu's keeps its place for the reports.
  DealFileReader reader;
  if (reader.open(files, t.header.dealFileName, t.currentRound, t.fileName)) {
    std::vector<DealRecord> records;
    for (int b : out.boards()) {
      if (std::optional<DealRecord> deal = reader.peek(b)) {
        out.deals.emplace(b, *deal);
        records.push_back(*deal);
      }
    }
    // The analysis is published as the hand records print it: when the tournament asks for it.
    if (t.header.withDealAnalysis() && !records.empty()) {
      const std::vector<DealAnalysis> analyses = analyzer.analyse(records);
      std::size_t i = 0;
      for (const auto& [b, deal] : out.deals) out.analyses.emplace(b, analyses[i++]);
    }
  }
  return {};
}

}  // namespace turnaj
