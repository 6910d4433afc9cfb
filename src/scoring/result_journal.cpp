#include "scoring/result_journal.h"

#include <array>

#include "platform/files.h"
#include "platform/number_parse.h"

namespace turnaj {

namespace {

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

bool readInt(const std::string& text, int& out) {
  long value = 0;
  if (text.empty() || !parseInteger(text, value) || value < -100000 || value > 100000) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

std::string journalFileName(const Tournament& t) { return tournamentBaseName(t.fileName) + ".ZAP"; }

std::string formatJournalLine(const JournalEntry& e) {
  const PlayedResult& p = e.played;
  const std::string tab = "\t";
  return e.time + tab + std::to_string(e.round) + tab + e.table.section + tab +
         std::to_string(e.table.table) + tab + std::to_string(p.board) + tab +
         std::to_string(e.ns) + tab + std::to_string(e.ew) + tab + p.contract + tab + p.doubled +
         tab + p.declarer + tab + p.lead + tab + std::to_string(p.tricks) + tab +
         std::to_string(e.nsTens * 10) + tab + e.id + "\r\n";
}

std::optional<JournalEntry> parseJournalLine(const std::string& line) {
  const std::vector<std::string> f = fields(line);
  if (f.size() != 14) return std::nullopt;
  JournalEntry e;
  int points = 0;
  e.time = f[0];
  e.table.section = f[2];
  e.played.contract = f[7];
  e.played.doubled = f[8];
  e.played.declarer = f[9];
  e.played.lead = f[10];
  e.id = f[13];
  if (!readInt(f[1], e.round) || !readInt(f[3], e.table.table) || !readInt(f[4], e.played.board) ||
      !readInt(f[5], e.ns) || !readInt(f[6], e.ew) || !readInt(f[11], e.played.tricks) ||
      !readInt(f[12], points) || points % 10 != 0 || e.id.empty() || e.table.section.empty())
    return std::nullopt;
  e.nsTens = points / 10;
  return e;
}

bool journalMatches(const JournalEntry& e, const TravellerLine& line) {
  return line.numbers[0] == e.ns && line.numbers[2] == e.ew &&
         line.scoreKind == std::array{ScoreKind::points, ScoreKind::points} &&
         line.score[0] == e.nsTens && line.score[1] == -e.nsTens;
}

void JournalIndex::add(const JournalEntry& e) {
  submissions_.insert_or_assign({e.table.section, e.table.table, e.id}, e);
  latest_.insert_or_assign({e.table.section, e.played.board, e.ns, e.ew}, e);
}

const JournalEntry* JournalIndex::submission(const TableRef& table, const std::string& id) const {
  const auto it = submissions_.find({table.section, table.table, id});
  return it == submissions_.end() ? nullptr : &it->second;
}

const JournalEntry* JournalIndex::forLine(int section, int board, const TravellerLine& line) const {
  const std::string letter(1, static_cast<char>('A' + section - 1));
  const auto it = latest_.find({letter, board, line.numbers[0], line.numbers[2]});
  return it == latest_.end() || !journalMatches(it->second, line) ? nullptr : &it->second;
}

JournalIndex indexJournal(const std::string& text, int round) {
  JournalIndex index;
  for (const std::string& line : splitLines(text))
    if (const std::optional<JournalEntry> e = parseJournalLine(line); e && e->round == round)
      index.add(*e);
  return index;
}

}  // namespace turnaj
