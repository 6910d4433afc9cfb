#pragma once
// The results listing, computed purely: the results files as scoring/results_file.h reads
// them in, ranked rows, listing text out. The screen half (questions, output channel) is
// printResultsListing.
#include <map>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "scoring/results_file.h"

namespace turnaj {

// The names file (JMENA.TXT): the first line with a number gives that number's name. The file
// may be UTF-8 or code page 437; its names stay in its own encoding.
class NamesFile {
 public:
  NamesFile() = default;  // no names file: every name field is blank
  explicit NamesFile(const std::string& bytes);
  // The 40-character name field: trimmed, a name of 40 or more letters cut to its first 39.
  std::string field(int number) const;
  // The name itself, trimmed and whole, in the file's encoding; empty when there is none.
  std::string name(int number) const;
  TextEncoding encoding() const { return encoding_; }
  // Made from a file that was there; a default one stands for no names file at all.
  bool fromFile() const { return fromFile_; }

 private:
  std::map<int, std::string> names_;
  bool fromFile_ = false;
  TextEncoding encoding_ = TextEncoding::cp437;
};

struct RankedRow {
  int number = 0;
  long total = 0;  // in the combined ranking the sum over the sessions
  double result = 0;
  std::vector<double> sessionResults;  // combined listing only, one per session column
  long boards = 0;                     // boards played, of every session in the combined one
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

// The names file, the one the names list prints: of the current directory, else beside the
// tournament file.
NamesFile loadNames(Files& files, const std::string& tournamentFile);
// What the feedback line says when the names file is missing: "Bez jmen: JMENA.TXT nenalezen".
std::string missingNamesNote();

// The listing texts, lines ending in CR LF, in the names file's encoding (the title, from the
// results file, converted). passes is 1, or 2 / 4 by lines.
std::string singleRoundListing(TournamentKind kind, const ResultsFileData& file, int round,
                               int passes, const NamesFile& names);
std::string combinedListing(TournamentKind kind, const std::vector<CombinedSession>& sessions,
                            bool weightByBoards, const NamesFile& names);

}  // namespace turnaj
