#pragma once
#include "core/tournament.h"
#include "platform/files.h"
#include "scoring/corrections.h"
#include "ui/ui.h"

namespace turnaj {

// "Korekce": edits the corrections of the current round; the file is rewritten on leaving.
void correctionsEditor(Ui& ui, Files& files, Tournament& t, Corrections& c);

}  // namespace turnaj
