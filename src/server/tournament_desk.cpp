/*
 * Ties the tables' requests to the live tournament. Opening derives the seats from the round's
 * plan and loads the journal and codes; lookups, storing and the ranking then work from these and
 * the travellers. Travellers are read afresh on each call, so whatever changes a line shows at
 * once, while the seats stay as planned until the next opening. Storing changes a line, its file,
 * the journal file and the journal index in that order, and a failure stops the chain where it
 * stands.
 */
#include "server/tournament_desk.h"

#include <algorithm>
#include <ctime>

#include "core/tournament_file.h"
#include "platform/network.h"
#include "platform/text_encoding.h"
#include "scoring/board_scoring.h"
#include "scoring/scoring_run.h"
#include "server/played_score.h"

namespace turnaj::server {

namespace {

// Nothing for a side scored in points or of any other kind, so percent and points never both
// describe one side.
std::optional<int> adjustedPercent(ScoreKind kind) {
  switch (kind) {
    case ScoreKind::adjusted60:
      return 60;
    case ScoreKind::adjusted50:
      return 50;
    case ScoreKind::adjusted40:
      return 40;
    default:
      return std::nullopt;
  }
}

// "1", or "2-3" for the rows whose results are equal.
std::vector<std::string> rankTexts(const std::vector<RankedRow>& rows) {
  std::vector<std::string> out(rows.size());
  std::size_t first = 0;
  while (first < rows.size()) {
    std::size_t last = first;
    while (last + 1 < rows.size() && rows[last + 1].result == rows[first].result) ++last;
    // Rows must come sorted, as only neighbours are compared: results 70, 65, 65, 50 give "1",
    // "2-3", "2-3", "4".
    const std::string text = first == last
                                 ? std::to_string(first + 1)
                                 : std::to_string(first + 1) + "-" + std::to_string(last + 1);
    for (std::size_t i = first; i <= last; ++i) out[i] = text;
    first = last + 1;
  }
  return out;
}

// Every board with a result scored among the results it has; a board that cannot be scored
// (an odd number of sides) counts as not yet played. Returns the boards scored.
int scoreWhatIsThere(Tournament& t) {
  // Changes the travellers it is given, even clearing lines, so it must get a copy and never the
  // live tournament.
  int scored = 0;
  for (int b = 1; b <= t.boards(); ++b) {
    if (countBoard(t, b).sides == 0) continue;
    if (scoreBoardInPlace(t, b) == ScoreOutcome::scored) {
      ++scored;
      continue;
    }
    // Cleared in every section, as the board is scored across them; otherwise the totals would
    // still meet its unscored results.
    for (int s = 1; s <= t.sections(); ++s)
      for (TravellerLine& line : t.traveller(b, s).lines) line.clearResult();
  }
  return scored;
}

}  // namespace

std::string localTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The format fills 19 characters and the terminator, well within the buffer.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::optional<int> sectionNumber(const Tournament& t, std::string_view letter) {
  if (letter.size() != 1) return std::nullopt;
  // 'A' gives 1 and 'C' gives 3; with two sections 'C' is turned down by the range check.
  const int s = letter[0] - 'A' + 1;
  if (s < 1 || s > t.sections()) return std::nullopt;
  return s;
}

// Files and tournament are held by reference and must outlive the desk. An empty newCode is
// replaced by random digits, so the desk can always call it.
TournamentDesk::TournamentDesk(Files& files, Tournament& t, NamesFile names, Stamp stamp,
                               NewCode newCode)
    : files_(files),
      t_(t),
      names_(std::move(names)),
      stamp_(std::move(stamp)),
      newCode_(newCode ? std::move(newCode)
                       : NewCode([] { return randomDigits(kTableCodeDigits); })) {}

StorageOutcome TournamentDesk::open() {
  const std::optional<MovementParse> movement = roundMovementFile(files_, t_);
  // Without a movement file the plan is made from the travellers alone.
  plan_ = planTables(t_, movement ? &*movement : nullptr);
  seats_.clear();
  for (const SectionPlan& section : plan_.sections)
    for (const TablePlan& table : section.tables)
      for (const turnaj::TableBoard& b : boardsInOrder(table)) {
        // Seats 0 and 2 stand for the NS and EW sides; the key holds the section's number, not its
        // letter.
        seats_[{section.section, table.table, b.board}] = {b.line, b.round, b.seats[0], b.seats[2]};
      }
  const std::string journal = journalFileName(t_);
  if (files_.exists(journal)) {
    const std::optional<std::string> text = files_.readText(journal);
    if (!text) return {StorageFailure::readFailed, journal};
    journal_ = indexJournal(*text, t_.currentRound);
    // Remembered so that the next append first ends the broken line instead of running on from it.
    journalTorn_ = !text->empty() && text->back() != '\n';
  }
  codes_ = sessionTableCodes(files_, t_, t_.currentRound, plan_, newCode_);
  generations_.clear();
  return codes_.storage;
}

StorageOutcome TournamentDesk::renewCode(const TableRef& table) {
  const std::optional<int> s = sectionNumber(t_, table.section);
  const std::string name = resolveNameCase(files_, tableCodesFileName(t_));
  // A table that has no code in this round is refused before any file is touched.
  if (!s || !codes_.codes.contains({*s, table.table})) return {StorageFailure::writeFailed, name};
  const std::optional<std::string> text = files_.readText(name);
  if (!text) return {StorageFailure::readFailed, name};
  // The file holds other rounds too, keyed by round, so it is read whole and written back with one
  // entry changed.
  TableCodes kept = parseTableCodes(*text);
  const std::string code = newCode_();
  kept[{t_.currentRound, *s, table.table}] = code;
  if (!files_.replaceText(name, formatTableCodes(kept))) return {StorageFailure::writeFailed, name};
  // Memory follows only after the file is written; on a failed write the old code and its
  // generation stay in force.
  codes_.codes[{*s, table.table}] = code;
  // A missing generation counts as 1, so the first renewal has to store 2: insert 1, then raise
  // it. Later renewals only raise it.
  auto [it, added] = generations_.try_emplace({*s, table.table}, 1);
  ++it->second;
  return {};
}

std::optional<TableCode> TournamentDesk::code(const TableRef& table) const {
  const std::optional<int> s = sectionNumber(t_, table.section);
  if (!s) return std::nullopt;
  const std::string code = codes_.code(*s, table.table);
  if (code.empty()) return std::nullopt;
  const auto g = generations_.find({*s, table.table});
  return TableCode{code, g == generations_.end() ? 1 : g->second};
}

// Gives the last table's number, not how many there are, so a caller counting from 1 may meet a
// number with no table, which has no code and no boards. Sections without tables are left out.
std::vector<SectionTables> TournamentDesk::sections() const {
  std::vector<SectionTables> out;
  for (const SectionPlan& s : plan_.sections)
    if (!s.tables.empty()) out.push_back({sectionLetter(s.section), s.tables.back().table});
  return out;
}

// The pointer leads into the seat map and holds only until the desk is opened again, which empties
// the map.
const TournamentDesk::Seat* TournamentDesk::seat(const TableRef& table, int board) const {
  const std::optional<int> s = sectionNumber(t_, table.section);
  if (!s) return nullptr;
  const auto it = seats_.find({*s, table.table, board});
  return it == seats_.end() ? nullptr : &it->second;
}

std::string TournamentDesk::nameOf(int number) const {
  return toUtf8(names_.name(number), names_.encoding());
}

ResultLine TournamentDesk::resultLine(int section, int board, int line) const {
  const TravellerLine& l = t_.traveller(board, section).line(line);
  ResultLine out{l.numbers[0], l.numbers[2], std::nullopt, std::nullopt,
                 std::nullopt, std::nullopt, std::nullopt};
  // EW points are given only when they aren't the mirror of NS: 62 and -62 yield NS alone, 62 and
  // -50 yield both. If NS has no points, EW's are always given.
  const bool points = l.scoreKind[kNS] == ScoreKind::points;
  if (points) out.nsTens = l.score[kNS];
  if (l.scoreKind[kEW] == ScoreKind::points && (!points || l.score[kEW] != -l.score[kNS]))
    out.ewTens = l.score[kEW];
  out.nsPercent = adjustedPercent(l.scoreKind[kNS]);
  out.ewPercent = adjustedPercent(l.scoreKind[kEW]);
  // The contract only while the line still holds the result it was entered with.
  if (const JournalEntry* e = journal_.forLine(section, board, l)) out.played = e->played;
  return out;
}

std::vector<TableBoard> TournamentDesk::boards(const TableRef& table) const {
  std::vector<TableBoard> out;
  // An unknown section or table yields an empty list.
  const std::optional<int> s = sectionNumber(t_, table.section);
  const SectionPlan* section = s ? findSection(plan_, *s) : nullptr;
  const TablePlan* planned = section != nullptr ? findTable(*section, table.table) : nullptr;
  if (planned == nullptr) return out;
  for (const turnaj::TableBoard& b : boardsInOrder(*planned)) {
    const int ns = b.seats[0], ew = b.seats[2];
    TableBoard tb{b.board, b.round, ns, ew, nameOf(ns), nameOf(ew), std::nullopt, {}};
    if (t_.header.isIndividual())
      for (const int number : b.seats) tb.players.push_back({number, nameOf(number)});
    // An empty line leaves the result unset, which is how a caller tells a missing board from an
    // entered one.
    if (!t_.traveller(b.board, *s).line(b.line).isEmpty())
      tb.entered = resultLine(*s, b.board, b.line);
    out.push_back(std::move(tb));
  }
  return out;
}

std::optional<int> TournamentDesk::nsTens(const PlayedResult& result) const {
  return playedScore(result);
}

bool TournamentDesk::isDirectorsBoard(const TableRef& table, int board) const {
  const std::optional<int> s = sectionNumber(t_, table.section);
  // Board and section must both match: the same board on screen for another section doesn't count.
  return s && t_.boardOnScreen == std::pair(board, *s);
}

std::optional<StoredSubmission> TournamentDesk::findSubmission(const TableRef& table,
                                                               std::string_view id) const {
  const JournalEntry* e = journal_.submission(table, std::string(id));
  if (e == nullptr) return std::nullopt;
  return StoredSubmission{e->played, e->nsTens};
}

StoreOutcome TournamentDesk::store(const TableRef& table, std::string_view id,
                                   const PlayedResult& result, int nsTens) {
  const std::optional<int> s = sectionNumber(t_, table.section);
  const Seat* planned = seat(table, result.board);
  if (!s || planned == nullptr) return StoreOutcome::failed;
  Traveller& traveller = t_.traveller(result.board, *s);
  TravellerLine& line = traveller.line(planned->line);
  // Same means both sides in points and exact mirrors: for 62 the line must hold 62 and -62. An
  // adjusted score is thus another result.
  const bool same = line.scoreKind == std::array{ScoreKind::points, ScoreKind::points} &&
                    line.score == std::array<std::int16_t, 2>{static_cast<std::int16_t>(nsTens),
                                                              static_cast<std::int16_t>(-nsTens)};
  if (!line.isEmpty() && !same) {
    // Only the latest refused score is kept per board, for refusalWaits to compare with the line.
    refused_[{table.section, table.table, result.board}] = nsTens;
    return StoreOutcome::heldOther;
  }
  if (!same) {
    // Kept for the rollback. If the new score stayed after a failed write, a retry would find it
    // the same, skip the writing and journal a result the file may lack.
    const TravellerLine before = line;
    line.score = {static_cast<std::int16_t>(nsTens), static_cast<std::int16_t>(-nsTens)};
    line.scoreKind = {ScoreKind::points, ScoreKind::points};
    traveller.saved = 0;
    if (!writeBackTraveller(files_, t_, result.board, *s).ok()) {
      // Not stored: the line is as it was, and the traveller is written again by the next
      // store in case the failed write reached the disk in part.
      line = before;
      return StoreOutcome::failed;
    }
  }
  // A line already holding this score (a store whose journal entry was cut off, or the
  // director typing the same) gets its entry now.
  const JournalEntry entry{stamp_(),    t_.currentRound, table,  planned->ns,
                           planned->ew, result,          nsTens, std::string(id)};
  // After a torn line the entry starts with a line end, so it stands on a line of its own.
  const std::string text = (journalTorn_ ? "\r\n" : "") + formatJournalLine(entry);
  if (!files_.appendTextSynced(journalFileName(t_), text)) {
    // The failed append may have left part of a line. The traveller keeps the score, so a retry
    // only has to add the entry.
    journalTorn_ = true;
    return StoreOutcome::failed;
  }
  journalTorn_ = false;
  // Indexed only once it is in the file, so findSubmission never reports an entry whose append
  // failed.
  journal_.add(entry);
  return StoreOutcome::stored;
}

bool TournamentDesk::refusalWaits(const TableRef& table, int board) const {
  const auto it = refused_.find({table.section, table.table, board});
  const std::optional<int> s = sectionNumber(t_, table.section);
  const Seat* planned = seat(table, board);
  if (it == refused_.end() || !s || planned == nullptr) return false;
  const TravellerLine& line = t_.traveller(board, *s).line(planned->line);
  // With 62 refused against a line holding 42 the refusal waits; it stops waiting once the line is
  // emptied or its NS score becomes 62.
  return !line.isEmpty() &&
         !(line.scoreKind[kNS] == ScoreKind::points && line.score[kNS] == it->second);
}

std::vector<ResultLine> TournamentDesk::traveller(const TableRef& table, int board) const {
  std::vector<ResultLine> out;
  const std::optional<int> s = sectionNumber(t_, table.section);
  // The board number is checked before it is used to reach a traveller.
  if (!s || board < 1 || board > t_.boards()) return out;
  for (int k = 1; k <= kLinesPerTraveller; ++k)
    if (!t_.traveller(board, *s).line(k).isEmpty()) out.push_back(resultLine(*s, board, k));
  return out;
}

LiveRanking TournamentDesk::ranking() const {
  const bool percent = isPercentKind(t_.header.tournamentKind());
  LiveRanking live{t_.currentRound, 0, percent, {}};
  // Scoring writes into the travellers, so it runs on a copy and the live ones keep their state.
  Tournament scored = t_;
  live.boardsScored = scoreWhatIsThere(scored);
  ContestantTotals totals{};
  sumBoardResults(scored, totals);
  finishTotals(scored, totals, Corrections{});
  // The totals go through the results file's text and back, as the ranking takes its parsed form.
  const ResultsFileData file = parseResultsFile(percent ? formatMatchpointFile(scored, totals, {})
                                                        : formatImpFile(scored, totals, {}));
  // A field per direction when no pair sat both ways (a Mitchell), else one.
  const bool byDirection =
      !scored.header.isIndividual() && std::ranges::none_of(totals, [](const ContestantTotal& c) {
        // One contestant seated both ways is enough to give a single field.
        return c.seatCount[0] > 0 && c.seatCount[2] > 0;
      });
  // The pass picks the rows: 1 for NS, 2 for EW, 0 for the undivided field. Places are worked out
  // within each field, so both directions start from 1.
  const auto field = [&](const std::string& name, int pass) {
    RankingField f{name, {}};
    const std::vector<RankedRow> rows = rankSingleRound(file, pass);
    const std::vector<std::string> ranks = rankTexts(rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
      f.rows.push_back({ranks[i], rows[i].number, nameOf(rows[i].number), rows[i].result});
    live.fields.push_back(std::move(f));
  };
  if (byDirection) {
    field("NS", 1);
    field("EW", 2);
  } else {
    field("Pořadí", 0);
  }
  return live;
}

}  // namespace turnaj::server
