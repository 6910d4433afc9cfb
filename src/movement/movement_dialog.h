#pragma once
// "Stridani": asks for a movement file and loads it into the current round.
#include "core/tournament.h"
#include "movement/movement_loader.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

void loadMovement(Ui& ui, Files& files, Tournament& t);
// Tells the director what the load came to, one message after the other.
void showMovementLoad(Ui& ui, const MovementLoad& load);

}  // namespace turnaj
