#pragma once
// Corrections per round, and the corrections file (base name + ".kor").
#include <list>
#include <string>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"

namespace turnaj {

struct Correction {
  int contestant = 0;
  int round = 0;
  int board = 0;
  int adjustPoints = 0;
  int topScore = 0;
  double adjustPercent = 0;
  std::string reason;  // up to 40 characters; "#" first marks an automatic correction
  bool operator==(const Correction&) const = default;
};

struct Corrections {
  std::string fileName;     // correctionsFileName
  bool fileExists = false;  // correctionsFileExists
  bool built = false;       // lists built (loadCorrections ran since the last reset)
  // The file exists but could not be read: the lists are not built from it, and saving is
  // refused so that the director's corrections are not overwritten by empty lists.
  bool readFailed = false;
  std::vector<std::list<Correction>> lists;  // index = round, 1..roundCount; [0] unused
  // Lines of the file that did not parse or were out of range, kept as they were; saving
  // writes them after the good lines.
  std::vector<std::string> badLines;
  int firstBadLineNumber = 0;     // 0: none
  bool badLinesReported = false;  // loading has told of them; saving is allowed
  // Changes that were to be saved (the editor's, the average-plus rule's) are not in the file
  // yet: set where such a save is tried, cleared when one is done.
  bool unsaved = false;

  std::list<Correction>& round(int r) { return lists[static_cast<std::size_t>(r)]; }
};

void resetCorrections(Corrections& c, Files& files, const Tournament& t);
// Builds the lists and reads the file the first time after a reset: readFailed when it cannot
// be read (the lists stay unbuilt), badLine when it holds lines that could not be read, done
// on every later call.
StorageOutcome loadCorrections(Files& files, Corrections& c, const Tournament& t);
// Rewrites the whole file (temporary file and rename): writeFailed, or refused while the lists
// are not built from the file or its bad lines have not been reported. Only a save that is
// done clears unsaved.
StorageOutcome saveCorrections(Files& files, Corrections& c);
void addCorrection(Corrections& c, int contestant, int round, int board, int points, int top,
                   double percent, const std::string& reason);
void removeAutomaticCorrections(Corrections& c, int round);

// Pure file format.
std::string formatCorrectionLine(const Correction& c);
std::string formatCorrectionsFile(const Corrections& c);
// Fills c.lists (sized for roundCount) and c.badLines from the file's text.
void parseCorrectionsFile(const std::string& text, int roundCount, Corrections& c);

}  // namespace turnaj
