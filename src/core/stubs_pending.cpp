// Placeholders until the tournament core lands; each is removed as it is implemented.
#include <stdexcept>

#include "core/float48.h"
#include "core/settings.h"
#include "core/tournament.h"
#include "core/tournament_file.h"

namespace turnaj {
#define PENDING { throw std::logic_error("pending: core"); }
Float48Bytes encodeFloat48(double) PENDING
double decodeFloat48(const Float48Bytes&) PENDING
double decodeFloat48(const std::uint8_t*) PENDING
void encodeFloat48(double, std::uint8_t*) PENDING
std::string kindLabel(std::uint8_t) PENDING
Record encodeHeader(const TournamentHeader&) PENDING
TournamentHeader decodeHeader(const Record&) PENDING
Record encodeTraveller(const Traveller&) PENDING
Traveller decodeTraveller(const Record&) PENDING
void encodeLine(const TravellerLine&, std::uint8_t*) PENDING
TravellerLine decodeLine(const std::uint8_t*) PENDING
std::uint64_t recordIndex(const TournamentHeader&, int, int, int) PENDING
std::string tournamentBaseName(const std::string&) PENDING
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
