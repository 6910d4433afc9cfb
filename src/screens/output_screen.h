#pragma once
// The output channel on the screen: the print file's name asked for, and the printer and print
// file messages.
#include "core/output_channel.h"
#include "core/tournament.h"
#include "ui/ui.h"

namespace turnaj {

// Binds the channel to the header's output target. The print file's name is asked for first
// ("Soubor pro tisk: ", TISK.TXT proposed) and kept in the header; one that cannot be written is
// told at once, and the report then goes nowhere.
void openOutputChannel(Ui& ui, OutputChannel& channel, TournamentHeader& header);
// Hands the report over; shows the printer or print file message when that fails.
void closeOutputChannel(Ui& ui, OutputChannel& channel);

}  // namespace turnaj
