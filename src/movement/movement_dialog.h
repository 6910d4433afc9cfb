#pragma once
// "Stridani": asks for a movement file and loads it into the current round.
#include "core/tournament.h"
#include "movement/movement_loader.h"
#include "platform/files.h"
#include "ui/feedback_line.h"
#include "ui/ui.h"

namespace turnaj {

// Returns what a complete load seated, for the feedback line; nothing otherwise (the boxes
// told what went wrong).
FeedbackNote loadMovement(Ui& ui, Files& files, Tournament& t);
// Tells the director what the load came to, one message after the other.
void showMovementLoad(Ui& ui, const MovementLoad& load);
// "Nacteno 12 krabic, 5 stolu v 1 sekci; vynechano 5 radku 1. sestavy".
std::string movementSummaryText(const MovementSummary& s);

}  // namespace turnaj
