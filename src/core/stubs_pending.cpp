// Placeholders until the tournament core lands; each is removed as it is implemented.
#include <stdexcept>

#include "core/float48.h"
#include "core/settings.h"
#include "core/tournament.h"
#include "core/tournament_file.h"

namespace turnaj {
#define PENDING { throw std::logic_error("pending: core"); }
void applySettingsDefaults(TournamentHeader&) PENDING
void allocateTravellers(Ui&, Tournament&) PENDING
bool createTournamentFile(Ui&, Files&, Tournament&) PENDING
bool readRound(Ui&, Files&, Tournament&) PENDING
bool writeBackTraveller(Ui&, Files&, Tournament&, int, int) PENDING
bool writeBackAllUnsaved(Ui&, Files&, Tournament&) PENDING
bool saveHeader(Ui&, Files&, Tournament&) PENDING
std::string writeErrorText(const std::string&) PENDING
std::string readErrorText(const std::string&) PENDING
void showFileMessage(Ui&, const std::string&) PENDING
void settingsDialog(Ui&, Files&, Tournament&) PENDING
std::string proposedDealFileName(const Tournament&) PENDING
}  // namespace turnaj
