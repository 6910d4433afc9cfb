#pragma once
#include "core/tournament.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

// "Stridani": loads a movement file (.PNU) into the current round.
void loadMovement(Ui& ui, Files& files, Tournament& t);

}  // namespace turnaj
