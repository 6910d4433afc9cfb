#pragma once
// How storage shows on the screen: the message box of every kind of outcome, and the counters
// of the tournament file's long work, which storage reports through its progress callbacks.
#include <string>
#include <string_view>

#include "core/storage_outcome.h"
#include "ui/ui.h"

namespace turnaj {

// Shows a failed outcome in the box of its kind, closed only by Esc: the memory message in
// columns 10-70, rows 5-8, another program's hold on the file in columns 4-76, rows 10-12,
// every other file message in the common box. Nothing for one that is done or has nothing
// more to tell.
void showStorageOutcome(Ui& ui, const StorageOutcome& outcome);
// A "Stisknete ESC" message in the common box of file messages, columns 10-70, rows 10-12;
// the file it names (fileName) is shortened from the left when the text would not fit.
void showFileMessage(Ui& ui, const std::string& text, std::string_view fileName = {});

// "Listek : n" in row 2 of the window as each board is done.
BoardProgress boardCounter(Ui& ui);
// Creating a tournament file: the caption once the file has been begun (round 0), then
// "Kolo : r   Listek : b" as each board of each round is written.
RoundBoardProgress creationCounter(Ui& ui);

}  // namespace turnaj
