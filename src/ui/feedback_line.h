#pragma once
// The feedback line: the bottom row of the work window, where the main menu and the print menu
// say what the last action came to (what a movement seated, where a report went). It needs no
// key; the next action clears it.
#include <string_view>

#include "platform/text_screen.h"

namespace turnaj {

// Writes the text on the line, cut to the window's width, without moving the cursor; the file it
// names (fileName) is shortened from the left when the text would not fit. A warning, what the
// director should look at before anything else, stands on the row above it.
void showFeedbackLine(TextScreen& screen, std::string_view text, std::string_view fileName = {},
                      std::string_view warning = {});
// Both rows.
void clearFeedbackLine(TextScreen& screen);

}  // namespace turnaj
