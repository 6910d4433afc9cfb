#pragma once
// The scoring run on the screen: its progress lines, the boxes of the checks' faults, the entry
// screen opened where a fault is, and the odd board that ends the program.
#include "core/tournament.h"
#include "platform/files.h"
#include "scoring/checks.h"
#include "screens/report_env.h"
#include "ui/ui.h"

namespace turnaj {

// True when the totals and results files are fresh; false when a check failed and the entry
// screen has been shown, or a results file could not be written.
bool scoringRun(ReportEnv& env);

// Shows the fault's message in the box of its kind, closed only by Esc.
void showCheckFault(Ui& ui, const CheckFault& fault);
// Scores the board; on an odd board stores every unsaved traveller, shows "Chyba v zapisovych
// listcich" and ends the program.
void scoreBoard(Ui& ui, Files& files, Tournament& t, int board);

}  // namespace turnaj
