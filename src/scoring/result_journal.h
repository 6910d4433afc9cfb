#pragma once
// The journal of the results entered at the tables: beside the score that the traveller line
// holds, every accepted result's contract, declarer, lead and tricks, with the time, the round,
// section, table, board and pairs and the phone's identity of the submission, so that the
// director can see later who entered what and the publication can show the contracts. A file
// beside the tournament (its base name with ".ZAP"), one line per result appended and synced,
// its fields separated by tabs, CR LF:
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

namespace turnaj {

// One table of one section: the section's letter ("A") and the table number.
struct TableRef {
  std::string section;
  int table = 0;
  bool operator==(const TableRef&) const = default;
};

// A board's result as a table sends it: the contract's text ("4S" or "pass"; "", "X" or "XX";
// the declarer "N", "E", "S", "W", empty when passed out; the opening lead "HK" or empty; the
// tricks the declarer took).
struct PlayedResult {
  int board = 0;
  std::string contract, doubled, declarer, lead;
  int tricks = 0;
  bool operator==(const PlayedResult&) const = default;
};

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

// Whether the traveller line still holds the entry's result: its pairs, and the entry's score
// for North-South with its negation for East-West. A line the director has typed over or
// adjusted since does not.
bool journalMatches(const JournalEntry& e, const TravellerLine& line);

// What the journal says of one round: the submissions by table and identity, and the latest
// entry of each traveller line.
class JournalIndex {
 public:
  void add(const JournalEntry& e);
  const JournalEntry* submission(const TableRef& table, const std::string& id) const;
  // The latest entry for the line of the board in the section (numbered from 1) when the line
  // still holds its result; nothing for a typed or edited line.
  const JournalEntry* forLine(int section, int board, const TravellerLine& line) const;

 private:
  std::map<std::tuple<std::string, int, std::string>, JournalEntry> submissions_;
  std::map<std::tuple<std::string, int, int, int>, JournalEntry> latest_;
};

// The entries of the round in the journal's text.
JournalIndex indexJournal(const std::string& text, int round);

}  // namespace turnaj
