#pragma once
// The traveller entry screen: one board of one section at a time, 19 lines.
#include <functional>

#include "core/tournament.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

// Prints the current board's hand record and traveller (F3); supplied by the reports.
using PrintBoardHook = std::function<void(int board, int section)>;

// Runs the screen at board, section and line (0: the first empty line) until Esc or F10.
void enterResults(Ui& ui, Files& files, Tournament& t, int board, int section, int line,
                  const PrintBoardHook& printBoard = {});

}  // namespace turnaj
