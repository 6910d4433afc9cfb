#pragma once
// The journal of the results entered at the tables: beside the score that the traveller line
// holds, every accepted result's contract, declarer, lead and tricks, with the time, the round,
// section, table, board and pairs and the phone's identity of the submission, so that the
// director can see later who entered what. A file beside the tournament (its base name with
// ".ZAP"), one line per result appended and synced, its fields separated by tabs, CR LF:
//
//   time  round  section  table  board  NS  EW  contract  doubled  declarer  lead  tricks
//   NS score (points)  identity
//
// A passed-out board has "pass" and empty declarer and lead, tricks 0.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tournament.h"
#include "server/table_desk.h"

namespace turnaj::server {

struct JournalEntry {
  std::string time;  // "2027-01-05 19:42:07"
  int round = 0;
  TableRef table;
  int ns = 0, ew = 0;
  PlayedResult played;
  int nsTens = 0;
  std::string id;
  bool operator==(const JournalEntry&) const = default;
};

std::string journalFileName(const Tournament& t);
std::string formatJournalLine(const JournalEntry& e);
// Nothing for a line that is not an entry (a torn last line among them).
std::optional<JournalEntry> parseJournalLine(const std::string& line);

// What the journal says of one round: the submissions by table and identity, and the latest
// entry of each traveller line, so that a line whose score is still the entry's shows its
// contract.
class JournalIndex {
 public:
  void add(const JournalEntry& e);
  const JournalEntry* submission(const TableRef& table, const std::string& id) const;
  // The latest entry for the line (table) of the board.
  const JournalEntry* latest(const std::string& section, int board, int table) const;

 private:
  std::map<std::tuple<std::string, int, std::string>, JournalEntry> submissions_;
  std::map<std::tuple<std::string, int, int>, JournalEntry> latest_;
};

// The entries of the round in the journal's text.
JournalIndex indexJournal(const std::string& text, int round);

}  // namespace turnaj::server
