#pragma once
// The results listing, computed purely: results files' text in, ranked rows, listing text out.
// The screen half (questions, file lookup, output channel) is printResultsListing.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tournament.h"

namespace turnaj {

// One data line of a results file: number, total, result, boards and the seat counts in
// file order North, East, South, West.
struct ResultsFileLine {
  int number = 0;
  long total = 0;
  double result = 0;
  int boards = 0;
  std::array<int, 4> seats{};
};

struct ResultsFileData {
  std::string title;                   // line 1
  int roundCount = 0;                  // from the start of line 4
  std::vector<ResultsFileLine> lines;  // the closing line included; readers pass over it
};

// Lines after the seven header lines that do not hold at least number, total, result and
// boards are passed over.
ResultsFileData parseResultsFile(const std::string& text);

// The names file (JMENA.TXT): the first line with a number gives that number's name.
class NamesFile {
 public:
  NamesFile() = default;  // no names file: every name field is blank
  explicit NamesFile(const std::string& text);
  // The 40-character name field: trimmed, a name of 40 or more cut to its first 39.
  std::string field(int number) const;

 private:
  std::map<int, std::string> names_;
};

struct RankedRow {
  int number = 0;
  long total = 0;
  double result = 0;
  std::vector<double> sessionResults;  // combined listing only, one per session column
};

// Rows of a single-round pass: pass 0 takes every contestant who played; pass j of 1..4 (by
// lines) those who played at least five sixths of their boards in direction j (North, East,
// South, West). Descending result; among equal results the one read later (in a file as the
// program writes it, the higher number) first; a result that is not a number last.
std::vector<RankedRow> rankSingleRound(const ResultsFileData& file, int pass);

// One session column of the combined listing; file empty when it could not be read.
struct CombinedSession {
  int round = 0;  // the label of the column
  std::optional<ResultsFileData> file;
};
std::vector<RankedRow> rankCombined(TournamentKind kind,
                                    const std::vector<CombinedSession>& sessions,
                                    bool weightByBoards);

// The listing texts, lines ending in CR LF. passes is 1, or 2 / 4 by lines.
std::string singleRoundListing(TournamentKind kind, const ResultsFileData& file, int round,
                               int passes, const NamesFile& names);
std::string combinedListing(TournamentKind kind, const std::vector<CombinedSession>& sessions,
                            bool weightByBoards, const NamesFile& names);

}  // namespace turnaj
