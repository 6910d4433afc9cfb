#pragma once
#include "core/tournament.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

// The "Nastaveni" dialog; writes the header when it closes.
void settingsDialog(Ui& ui, Files& files, Tournament& t);
// The proposed deal file name when none is set: T1#.ROZ, TURNAJ#.ROZ, T1.ROZ.
std::string proposedDealFileName(const Tournament& t);

}  // namespace turnaj
