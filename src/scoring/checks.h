#pragma once
// The two traveller checks over one board of the current round, all sections together.
#include <optional>
#include <string>

#include "core/tournament.h"
#include "ui/ui.h"

namespace turnaj {

struct CheckFault {
  int section = 0;                       // 1..20
  int line = 0;                          // 1..19
  std::string message;                   // the text shown, CR LF between its lines
  int x1 = 10, y1 = 5, x2 = 70, y2 = 8;  // its message box
};

// Pure: the first fault, or nothing when the board passes.
std::optional<CheckFault> findDuplicatePlayer(const Tournament& t, int board);
std::optional<CheckFault> findIncompleteLine(const Tournament& t, int board);

// Screen forms: show the fault's message box (closed by Esc) and hand back its place.
bool checkDuplicatePlayers(Ui& ui, const Tournament& t, int board, int& section, int& line);
bool checkCompleteness(Ui& ui, const Tournament& t, int board, int& section, int& line);

}  // namespace turnaj
