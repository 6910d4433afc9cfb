#pragma once
// "Stoly": the table-entry screen of the current round. It starts serving the round's tables
// when they are not served yet, shows the address to type and each table's code, and a grid of
// the tables against their boards in the order of play. Esc goes back to the menu and the
// serving goes on, in the console's wait for keys, until the round changes, the program ends
// or the director stops it here.
#include <memory>

#include "core/tournament.h"
#include "platform/files.h"
#include "server/http_server.h"
#include "server/table_serving.h"
#include "ui/ui.h"

namespace turnaj {

struct TableServingState {
  server::ListenAddress listen;                   // --listen, or every IPv4 address, 8080
  std::unique_ptr<server::TableServing> serving;  // nothing while not serving

  // Stops the serving, the console no longer waiting on it.
  void stop(Ui& ui);
  // Stops it when the tournament's round is no longer the one served.
  void followRound(Ui& ui, const Tournament& t);
};

void tablesScreen(Ui& ui, Files& files, Tournament& t, TableServingState& state);

// The grid's mark of a board: "T" entered at the table, "R" typed by the director, "." missing,
// "!" a refused result waiting for the director.
char boardMark(server::BoardState state);

}  // namespace turnaj
