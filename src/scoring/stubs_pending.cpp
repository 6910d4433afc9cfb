// Placeholders until scoring lands; each is removed as it is implemented.
#include <stdexcept>

#include "scoring/board_scoring.h"
#include "scoring/checks.h"
#include "scoring/corrections.h"
#include "scoring/scoring_run.h"

namespace turnaj {
#define PENDING { throw std::logic_error("pending: scoring"); }
std::optional<CheckFault> findDuplicatePlayer(const Tournament&, int) PENDING
std::optional<CheckFault> findIncompleteLine(const Tournament&, int) PENDING
bool checkDuplicatePlayers(Ui&, const Tournament&, int, int&, int&) PENDING
bool checkCompleteness(Ui&, const Tournament&, int, int&, int&) PENDING
ScoreOutcome scoreBoardPure(Tournament&, int) PENDING
void scoreBoard(Ui&, Files&, Tournament&, int) PENDING
int computeDatum(std::vector<int>) PENDING
int impsFor(int) PENDING
int instantPoints(int) PENDING
void resetCorrections(Corrections&, Files&, const Tournament&) PENDING
void loadCorrections(Ui&, Files&, Corrections&, const Tournament&) PENDING
bool saveCorrections(Ui&, Files&, Corrections&) PENDING
void addCorrection(Corrections&, int, int, int, int, int, double, const std::string&) PENDING
void removeAutomaticCorrections(Corrections&, int) PENDING
std::string formatCorrectionLine(const Correction&) PENDING
std::string formatCorrectionsFile(const Corrections&) PENDING
void parseCorrectionsFile(const std::string&, int, Corrections&) PENDING
void sumBoardResults(const Tournament&, ContestantTotals&) PENDING
bool applyAveragePlusPure(const Tournament&, ContestantTotals&, Corrections&) PENDING
void finishTotals(const Tournament&, ContestantTotals&, const Corrections&) PENDING
void sumSessionTotals(Ui&, Files&, const Tournament&, ScoringState&) PENDING
std::string matchpointFileName(const Tournament&, int) PENDING
std::string impFileName(const Tournament&, int) PENDING
std::string formatMatchpointFile(const Tournament&, const ContestantTotals&, DateTime) PENDING
std::string formatImpFile(const Tournament&, const ContestantTotals&, DateTime) PENDING
bool writeResultsFiles(Ui&, Files&, const Clock&, const Tournament&, const ContestantTotals&) PENDING
bool scoringRun(Ui&, Files&, const Clock&, Tournament&, ScoringState&, const PrintBoardHook&) PENDING
}  // namespace turnaj
