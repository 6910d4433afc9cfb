#pragma once
// "Stridani": asks for a movement file and loads it into the current round; when the file is
// not there, offers to write a standard movement into it first.
#include <string>

#include "core/feedback_note.h"
#include "core/tournament.h"
#include "movement/movement_loader.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

// Returns what a complete load seated, for the feedback line; nothing otherwise (the boxes
// told what went wrong).
FeedbackNote loadMovement(Ui& ui, Files& files, Tournament& t);
// Tells the director what the load came to, one message after the other.
void showMovementLoad(Ui& ui, const MovementLoad& load);
// "Nacteno 12 krabic, 5 stolu v 1 sekci; vynechano 5 radku 1. sestavy".
std::string movementSummaryText(const MovementSummary& s);

enum class MovementOffer {
  declined,  // N to the question, or Esc in the dialogue: nothing written
  refused,   // no such movement, or the file could not be written; the message has been shown
  written,   // the movement is in the file, ready to be loaded
};
// Asks whether to make a standard movement for the tournament's sections, asks which, and
// writes it to the file of that name.
MovementOffer offerStandardMovement(Ui& ui, Files& files, const Tournament& t,
                                    const std::string& name);

}  // namespace turnaj
