#pragma once
// Scoring of one board across all sections: matchpoints, percentages, the datum, IMPs or
// instant points, and the board's tops.
#include <array>
#include <vector>

#include "core/tournament.h"

namespace turnaj {

// What a board holds before it is scored, all sections together.
struct BoardCount {
  int sides = 0;                       // sides with a result, adjusted ones included
  std::array<int, 2> adjustedCount{};  // sides with an adjusted 60/50/40% result, NS and EW
  std::vector<int> datumEntries;       // one per points side, in tens of points, NS view
  std::array<std::vector<int>, 2> pointsScores;  // each side's points scores, its own view

  int tables() const { return sides / 2; }
};

// Counts the board's results; changes nothing.
BoardCount countBoard(const Tournament& t, int board);

enum class ScoreOutcome { scored, oddSides };

// Counts the board, then writes its scores into the tournament: the board slot and the
// matchpoints, percentages and IMPs (instant points) of every line. oddSides when the number
// of sides with a result is odd; then every line is left without matchpoints or IMPs, nothing
// else is scored and the caller ends the run.
ScoreOutcome scoreBoardInPlace(Tournament& t, int board);

int computeDatum(std::vector<int> entries);  // entries in tens of points, NS view
int impsFor(int difference);                 // difference in tens of points; -24..24
int instantPoints(int score);                // score in tens of points; -50..50

}  // namespace turnaj
