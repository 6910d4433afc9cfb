/*
 * Brings up table serving in a fixed order, desk, then request handling, then socket, and draws
 * the grid of boards from the desk. Each stage holds a reference to the one before, and a failing
 * stage returns its reason with no serving object.
 */
#include "server/table_serving.h"

namespace turnaj::server {

namespace {

BoardState stateOf(const TournamentDesk& desk, const TableRef& table, const TableBoard& b) {
  // Asked first: a waiting refusal means the line holds a result, so the checks below would report
  // it as typed or fromTable.
  if (desk.refusalWaits(table, b.board)) return BoardState::refused;
  if (!b.entered) return BoardState::missing;
  return b.entered->played ? BoardState::fromTable : BoardState::typed;
}

}  // namespace

ServingStart TableServing::start(Files& files, Tournament& t, NamesFile names,
                                 const ListenAddress& address) {
  ServingStart out;
  std::unique_ptr<TableServing> s(new TableServing());
  s->desk_ = std::make_unique<TournamentDesk>(files, t, std::move(names));
  out.storage = s->desk_->open();
  if (!out.storage.ok()) return out;
  if (s->desk_->sections().empty()) {
    out.noTables = true;
    return out;
  }
  s->service_ = std::make_unique<TableService>(*s->desk_);
  ServerStart started = HttpServer::start(*s->service_, address);
  if (!started.server) {
    out.message = started.message;
    return out;
  }
  s->http_ = std::move(started.server);
  s->address_ = address;
  // Fixed at the start, whereas the desk reads the tournament's current round on each call.
  s->round_ = t.currentRound;
  out.serving = std::move(s);
  return out;
}

std::vector<TableRow> TableServing::grid() const {
  std::vector<TableRow> rows;
  for (const SectionTables& s : desk_->sections()) {
    for (int table = 1; table <= s.tables; ++table) {
      const TableRef ref{s.section, table};
      // A table without a code still gets its row, with an empty code.
      TableRow row{ref, desk_->code(ref) ? desk_->code(ref)->code : "", {}};
      for (const TableBoard& b : desk_->boards(ref))
        row.boards.emplace_back(b.board, stateOf(*desk_, ref, b));
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

}  // namespace turnaj::server
