#pragma once
// What the tables' interface asks of the tournament: the narrow view of the domain that the
// request handling works on, so that it is a function of the request and of this desk alone.
// The program's desk answers from the tournament, the movement, the journal and the scoring run;
// the tests' desk from a few tables in memory. Scores are in tens of points, as the traveller
// lines hold them; the interface's JSON multiplies them by ten.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/result_journal.h"

namespace turnaj::server {

// One table of one section and a result as a table sends it, as the journal keeps them.
using turnaj::PlayedResult;
using turnaj::TableRef;

struct SectionTables {
  std::string section;
  int tables = 0;
};

// A table's code and its generation: a code given anew (a lost card) has a higher generation,
// and the logins made with an earlier one stop counting.
struct TableCode {
  std::string code;
  int generation = 0;
  bool operator==(const TableCode&) const = default;
};

// A result stored from a table, as it came: the page's own identity of the submission and what
// it stored.
struct StoredSubmission {
  PlayedResult result;
  int nsTens = 0;
};

// One line of a traveller as the tables see it. A line entered at a table carries its contract
// (while the line still holds that score); a line typed by the director its score alone; an
// adjusted line its percentages.
struct ResultLine {
  int ns = 0, ew = 0;
  std::optional<PlayedResult> played;
  std::optional<int> nsTens;
  std::optional<int> ewTens;  // only when it is not the negation of nsTens (a split score)
  std::optional<int> nsPercent, ewPercent;
};

// A player at a table of an individual event.
struct SeatedPlayer {
  int number = 0;
  std::string name;
  bool operator==(const SeatedPlayer&) const = default;
};

// A board in a table's order of play: the round (the boards with the same opponents), the
// pairs with their names, and the result on the line when there is one. In an individual, ns
// and ew are North's and East's numbers, and players holds all four: North, South, East, West.
struct TableBoard {
  int board = 0, round = 0, ns = 0, ew = 0;
  std::string nsName, ewName;
  std::optional<ResultLine> entered;
  std::vector<SeatedPlayer> players;  // empty in a pairs event
};

struct RankingRow {
  std::string rank;  // "1", "2-3"
  int number = 0;
  std::string name;
  double result = 0;  // a percentage, or IMPs
};

struct RankingField {
  std::string name;  // "NS", "EW", or the one field's name
  std::vector<RankingRow> rows;
};

struct LiveRanking {
  int session = 0;
  int boardsScored = 0;
  bool percent = true;  // matchpoints as percentages; false: IMPs
  std::vector<RankingField> fields;
};

enum class StoreOutcome {
  stored,     // on the traveller line and in the journal, synced
  heldOther,  // the line already holds a different result
  failed,     // the disk refused; nothing counts as stored
};

class TableDesk {
 public:
  virtual ~TableDesk() = default;
  // The session (the round) being served; a login of another session does not count.
  virtual int session() const = 0;
  virtual std::vector<SectionTables> sections() const = 0;
  // Nothing for a table that does not play in this session.
  virtual std::optional<TableCode> code(const TableRef& table) const = 0;
  // The table's boards in the order they are played.
  virtual std::vector<TableBoard> boards(const TableRef& table) const = 0;
  // North-South's score of the result on its board; nothing for an impossible contract or
  // trick count.
  virtual std::optional<int> nsTens(const PlayedResult& result) const = 0;
  // Whether the director has the board of the table's section open on the entry screen.
  virtual bool isDirectorsBoard(const TableRef& table, int board) const = 0;
  // What an earlier submission of the table with this identity stored; nothing when none did.
  virtual std::optional<StoredSubmission> findSubmission(const TableRef& table,
                                                         std::string_view id) const = 0;
  // Stores the result on the table's line of its board, with the submission's identity, and
  // returns when it is on the disk.
  virtual StoreOutcome store(const TableRef& table, std::string_view id, const PlayedResult& result,
                             int nsTens) = 0;
  // Every result on the board so far.
  virtual std::vector<ResultLine> traveller(const TableRef& table, int board) const = 0;
  virtual LiveRanking ranking() const = 0;
};

}  // namespace turnaj::server
