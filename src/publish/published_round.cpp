#include "publish/published_round.h"

#include <algorithm>
#include <utility>

#include "core/text_fields.h"
#include "platform/number_parse.h"
#include "platform/text_file.h"
#include "reports/hand_records.h"
#include "reports/score_cards.h"
#include "scoring/result_journal.h"
#include "scoring/results_file.h"

namespace turnaj {

namespace {

// An ID is the federation's number; letters are let in for a register that uses them.
bool isFederationId(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

void readDeals(Files& files, DealAnalyzer& analyzer, const Tournament& t, PublishedRound& out) {
  // A reader of its own: the print menu's keeps its place for the reports.
  DealFileReader reader;
  if (!reader.open(files, t.header.dealFileName, t.currentRound, t.fileName)) {
    if (!t.header.dealFileName.empty())
      out.warnings.push_back(missingDealsNote(t.header.dealFileName, t.currentRound));
    return;
  }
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

void readFederationIds(Files& files, const Tournament& t, PublishedRound& out) {
  const std::string name = findInputFile(files, kFederationIdsFileName, t.fileName);
  const std::optional<std::string> text = files.readText(name);
  if (!text) return;  // the file is for clubs that send their results; none is no fault
  out.federationIds = parseFederationIds(*text, t.header.isIndividual());
  const std::vector<int>& bad = out.federationIds.badLines;
  if (bad.empty()) return;
  std::string lines;
  for (int n : bad) lines += (lines.empty() ? "" : ", ") + std::to_string(n);
  out.warnings.push_back(std::string("Bez ID: ") + kFederationIdsFileName +
                         (bad.size() == 1 ? ", radek " : ", radky ") + lines + " nelze precist");
}

// The contracts of the lines entered at the tables, while each line still holds its result.
void readContracts(Files& files, const Tournament& t, PublishedRound& out) {
  const std::string name = journalFileName(t);
  if (!files.exists(name)) return;  // no results came from the tables
  const std::optional<std::string> text = files.readText(name);
  if (!text) {
    out.warnings.push_back("Bez zavazku: " + fileNamePart(name) + " nelze precist");
    return;
  }
  const JournalIndex journal = indexJournal(*text, t.currentRound);
  for (int b : out.boards())
    for (int s = 1; s <= t.sections(); ++s)
      for (int k = 1; k <= kLinesPerTraveller; ++k)
        if (const JournalEntry* e = journal.forLine(s, b, t.traveller(b, s).line(k)))
          out.contracts.emplace(std::tuple{s, b, k}, e->played);
}

}  // namespace

FederationIds parseFederationIds(const std::string& text, bool individual) {
  FederationIds out;
  const std::vector<std::string> lines = decodeTextFile(text).cp437Lines();
  const std::size_t most = individual ? 1 : 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> words = text::words(lines[i]);
    if (words.empty()) continue;
    long number = 0;
    const bool good = parseWordInteger(words[0], number) && number >= 1 &&
                      number <= kMaxContestant && words.size() >= 2 && words.size() <= most + 1 &&
                      std::all_of(words.begin() + 1, words.end(), isFederationId);
    if (!good) {
      out.badLines.push_back(static_cast<int>(i + 1));
      continue;
    }
    out.ids[static_cast<int>(number)] = std::vector<std::string>(words.begin() + 1, words.end());
  }
  return out;
}

DateTime PublishedRound::date() const {
  auto found = sessionDates.find(round());
  return found != sessionDates.end() ? found->second : scoredAt;
}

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
  const PublishChoices choices = out.choices;
  out = PublishedRound{};
  out.choices = choices;
  out.tournament = t;
  out.totals = scoring.totals;
  out.scoredAt = scoredAt;
  const auto round = static_cast<std::size_t>(t.currentRound);
  if (round < scoring.corrections.lists.size()) out.corrections = scoring.corrections.lists[round];

  std::optional<ResultsFileData> results = readResultsFile(files, t, t.currentRound);
  if (!results) {
    StorageOutcome failed = systemFailure(StorageFailure::readFailed, {});
    failed.fileName = resolveNameCase(files, resultsFileName(t, t.currentRound));
    return failed;
  }
  out.results = std::move(*results);
  out.sessions = readCombinedSessions(files, t, roundsWithResultsFiles(files, t));
  for (const CombinedSession& s : out.sessions)
    if (s.file && s.file->written) out.sessionDates[s.round] = *s.file->written;
  out.names = loadNames(files, t.fileName);
  if (!out.names.fromFile()) out.warnings.push_back(missingNamesNote());
  readFederationIds(files, t, out);
  readDeals(files, analyzer, t, out);
  readContracts(files, t, out);
  return {};
}

}  // namespace turnaj
