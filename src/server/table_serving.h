#pragma once
// The tables served while the program runs: the desk over the current round, its request
// handling and the socket, held together and run in the caller's thread as the console's
// wait work (or by the headless loop). Both the terminal's "Stoly" and --serve start it so.
#include <memory>
#include <string>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/console.h"
#include "platform/files.h"
#include "reports/names_file.h"
#include "server/http_server.h"
#include "server/table_service.h"
#include "server/tournament_desk.h"

namespace turnaj::server {

// What the grid of the table-entry screen shows of a table's board.
enum class BoardState : std::uint8_t {
  missing,    // no result yet
  fromTable,  // entered at the table (its journal entry matches the line)
  typed,      // typed (or changed) by the director
  refused,    // the table's result was refused as the line holds another: the director's
};

struct TableRow {
  TableRef table;
  std::string code;
  std::vector<std::pair<int, BoardState>> boards;  // in the order of play
};

class TableServing;

struct ServingStart {
  std::unique_ptr<TableServing> serving;  // nothing when it could not start
  bool noTables = false;                  // no movement seated in the round: nothing to serve
  StorageOutcome storage;                 // the codes or the journal could not be had
  std::string message;                    // the address could not be taken: why
};

class TableServing : public WaitWork {
 public:
  static ServingStart start(Files& files, Tournament& t, NamesFile names,
                            const ListenAddress& address);

  int waitFd() const override { return http_->waitFd(); }
  int timeoutMs() const override { return http_->timeoutMs(); }
  void run() override { http_->runOnce(); }

  HttpServer& http() { return *http_; }
  TournamentDesk& desk() { return *desk_; }
  const TournamentDesk& desk() const { return *desk_; }
  std::string url() const { return tableUrl(address_, http_->port()); }
  int round() const { return round_; }
  // The tables with their codes and boards, section by section.
  std::vector<TableRow> grid() const;
  // A new code for the table; the logins made with the old one end.
  StorageOutcome renewCode(const TableRef& table) { return desk_->renewCode(table); }

 private:
  TableServing() = default;
  std::unique_ptr<TournamentDesk> desk_;
  std::unique_ptr<TableService> service_;
  std::unique_ptr<HttpServer> http_;
  ListenAddress address_;
  int round_ = 0;
};

}  // namespace turnaj::server
