#pragma once
// "Nastaveni": the settings of the tournament header, shown and changed one by one.
#include "core/tournament.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

// The "Nastaveni" dialog; writes the header when it closes.
void settingsDialog(Ui& ui, Files& files, Tournament& t);

}  // namespace turnaj
