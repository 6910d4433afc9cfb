#pragma once
// The program's desk: the tables' interface over the tournament of the current round, the
// very travellers the entry screen edits, its tables and their boards in the order of play from
// the round's table plan and their codes from the tables' codes file. A table's result goes
// onto the traveller line the plan gives its board as a typed result does, both sides' points, and
// is written and synced before the journal entry is appended and synced; only then does the answer
// go. A line that holds another result is never overwritten. So a round entered partly at the
// tables and partly by hand scores as one.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "movement/table_entry.h"
#include "movement/table_plan.h"
#include "platform/files.h"
#include "reports/results_listing.h"
#include "scoring/result_journal.h"
#include "server/table_desk.h"

namespace turnaj::server {

// The local time as the journal writes it, "2027-01-05 19:42:07".
std::string localTimeStamp();

// The section number of a letter among the tournament's sections; nothing for any other text.
std::optional<int> sectionNumber(const Tournament& t, std::string_view letter);

class TournamentDesk : public TableDesk {
 public:
  using Stamp = std::function<std::string()>;
  using NewCode = std::function<std::string()>;

  TournamentDesk(Files& files, Tournament& t, NamesFile names, Stamp stamp = localTimeStamp,
                 NewCode newCode = {});

  // Plans the tables from the travellers and the round's movement file, reads the journal and
  // the codes, storing new codes for the tables without one. The desk serves only after it
  // succeeded.
  StorageOutcome open();
  const RoundPlan& plan() const { return plan_; }
  // (section, table) -> code.
  const std::map<std::pair<int, int>, std::string>& codes() const { return codes_.codes; }
  // A new code for a table (a lost or misused card); its logins end.
  StorageOutcome renewCode(const TableRef& table);

  // Whether a refusal waits for the director on the table's board: the table sent a result
  // that the line, holding another, did not take, and the line still holds that other one.
  bool refusalWaits(const TableRef& table, int board) const;

  int session() const override { return t_.currentRound; }
  std::vector<SectionTables> sections() const override;
  std::optional<TableCode> code(const TableRef& table) const override;
  std::vector<TableBoard> boards(const TableRef& table) const override;
  std::optional<int> nsTens(const PlayedResult& result) const override;
  bool isDirectorsBoard(const TableRef& table, int board) const override;
  std::optional<StoredSubmission> findSubmission(const TableRef& table,
                                                 std::string_view id) const override;
  StoreOutcome store(const TableRef& table, std::string_view id, const PlayedResult& result,
                     int nsTens) override;
  std::vector<ResultLine> traveller(const TableRef& table, int board) const override;
  LiveRanking ranking() const override;

 private:
  // Where the table plays the board: its traveller line and round, the pairs.
  struct Seat {
    int line = 0, round = 0, ns = 0, ew = 0;
  };
  const Seat* seat(const TableRef& table, int board) const;
  ResultLine resultLine(int section, int board, int line) const;
  std::string nameOf(int number) const;

  Files& files_;
  Tournament& t_;
  NamesFile names_;
  Stamp stamp_;
  NewCode newCode_;
  RoundPlan plan_;
  // (section, table, board) -> where it is played; (section, board, line) -> the table there.
  std::map<std::tuple<int, int, int>, Seat> seats_;
  SessionCodes codes_;
  std::map<std::pair<int, int>, int> generations_;  // of a code given anew; 1 when absent
  JournalIndex journal_;
  // The scores refused because their lines held another, by (section, table, board).
  std::map<std::tuple<std::string, int, int>, int> refused_;
  bool journalTorn_ = false;  // its last line has no end (a run killed while appending)
};

}  // namespace turnaj::server
