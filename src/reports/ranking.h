#pragma once
// The ranking rules of the results listings, over the results files as scoring/results_file.h
// reads them: the rows of a round or of the rounds combined, their ranks and their figures.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "scoring/results_file.h"

namespace turnaj {

struct RankedRow {
  int number = 0;
  long total = 0;  // in the combined ranking the sum over the sessions
  double result = 0;
  std::vector<double> sessionResults;  // combined listing only, one per session column
  long boards = 0;                     // boards played, of every session in the combined one
  // Combined listing: the same result as the row above, though the reals differ by the
  // rounding of the results files they were read from.
  bool tiesAbove = false;
};

// Whether a contestant with these seat counts (results file order North, East, South, West)
// counts in pass j of 1..4 of a listing by lines: at least five sixths of his boards there.
bool playsInDirection(const std::array<int, 4>& seats, long boards, int pass);

// Rows of a single-round pass: pass 0 takes every contestant who played; pass j of 1..4 (by
// lines) those who played at least five sixths of their boards in direction j (North, East,
// South, West). Descending result; among equal results the one read later (in a file as the
// program writes it, the higher number) first; a result that is not a number last.
std::vector<RankedRow> rankSingleRound(const ResultsFileData& file, int pass);

std::vector<RankedRow> rankCombined(TournamentKind kind,
                                    const std::vector<CombinedSession>& sessions,
                                    bool weightByBoards);

// What the listing prints of a row, without the padding. The rank: the row's position ("3."),
// or empty when its result equals the row's above. The figures after the name, by kind: the
// percentage ("Parak", "Individual"), the IMP total and average ("Skupinovka"), the total
// ("Instant"); in the combined listing each session's result, then the combined one.
std::string rankText(const std::vector<RankedRow>& rows, std::size_t p);
std::vector<std::string> rankedFigures(TournamentKind kind, const RankedRow& row);
std::vector<std::string> combinedFigures(const RankedRow& row);
// Whether the combined listing prints the row: in the percentage kinds one who played no board
// and has no result above 0 is left out.
bool listedInCombined(TournamentKind kind, const RankedRow& row);

}  // namespace turnaj
