// Placeholders until the tournament core lands; each is removed as it is implemented.
#include <stdexcept>

#include "core/float48.h"
#include "core/settings.h"
#include "core/tournament.h"
#include "core/tournament_file.h"

namespace turnaj {
#define PENDING { throw std::logic_error("pending: core"); }
void settingsDialog(Ui&, Files&, Tournament&) PENDING
std::string proposedDealFileName(const Tournament&) PENDING
}  // namespace turnaj
