#pragma once
// Scoring of one board across all sections: matchpoints, percentages, the datum, IMPs or
// instant points, and the board's tops.
#include <vector>

#include "core/tournament.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

enum class ScoreOutcome { scored, oddSides };

// Pure: fills the board slot and the computed fields of every line. oddSides when the number
// of sides with a result is odd; then nothing is scored and the caller ends the run.
ScoreOutcome scoreBoardPure(Tournament& t, int board);

// Screen form: on an odd board stores every unsaved traveller, shows "Chyba v zapisovych
// listcich" and ends the program.
void scoreBoard(Ui& ui, Files& files, Tournament& t, int board);

int computeDatum(std::vector<int> entries);  // entries in tens of points, NS view
int impsFor(int difference);                 // difference in tens of points; -24..24
int instantPoints(int score);                // score in tens of points; -50..50

}  // namespace turnaj
