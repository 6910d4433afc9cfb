#pragma once
// The program's desk: the tables' interface over the tournament of the current round, the
// very travellers the entry screen edits. A table's result goes onto its line (table N is line
// N) as a typed result does, both sides' points, and is written and synced before the journal
// entry is appended and synced; only then does the answer go. A line that holds another
// result is never overwritten. So a round entered partly at the tables and partly by hand
// scores as one.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"
#include "reports/results_listing.h"
#include "server/result_journal.h"
#include "server/table_codes.h"
#include "server/table_desk.h"
#include "server/table_plan.h"

namespace turnaj::server {

// The local time as the journal writes it, "2027-01-05 19:42:07".
std::string localTimeStamp();

class TournamentDesk : public TableDesk {
 public:
  using Stamp = std::function<std::string()>;

  TournamentDesk(Files& files, Tournament& t, NamesFile names, Stamp stamp = localTimeStamp);

  // Plans the tables from the travellers (and the movement file's line-ups), reads the journal
  // and the codes, writing the codes when any is new. The desk serves only after it succeeded.
  StorageOutcome open();
  const TablePlan& plan() const { return plan_; }
  const CodeBook& codes() const { return codes_; }
  // A new code for a table (a lost or misused card); its logins end.
  StorageOutcome renewCode(const TableRef& table);

  // Whether a refusal waits for the director on the table's board: the table sent a result
  // that the line, holding another, did not take, and the line still holds that other one.
  bool refusalWaits(const TableRef& table, int board) const;

  int session() const override { return t_.currentRound; }
  std::vector<SectionTables> sections() const override { return plan_.sections; }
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
  ResultLine resultLine(int section, int board, int line) const;
  std::string nameOf(int number) const;

  Files& files_;
  Tournament& t_;
  NamesFile names_;
  Stamp stamp_;
  TablePlan plan_;
  CodeBook codes_;
  JournalIndex journal_;
  // The scores refused because their lines held another, by (section, table, board).
  std::map<std::tuple<std::string, int, int>, int> refused_;
  bool journalTorn_ = false;  // its last line has no end (a run killed while appending)
};

}  // namespace turnaj::server
