#pragma once
// The feedback line: the bottom row of the work window, where the main menu and the print menu
// say what the last action came to (what a movement seated, where a report went). It needs no
// key; the next action clears it.
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace turnaj {

struct FeedbackNote {
  std::string text{};      // empty: nothing to tell
  std::string fileName{};  // the file the text names, shortened from the left when too long
  bool empty() const { return text.empty(); }
};

// The note with warnings before it, ". " between them: what is missing from a report matters
// more than where it went. The note's own file name is still the one shortened.
FeedbackNote withWarnings(const std::vector<std::string>& warnings, FeedbackNote note);

// Writes the note on the line, cut to the window's width, without moving the cursor.
void showFeedbackLine(TextScreen& screen, const FeedbackNote& note);
void clearFeedbackLine(TextScreen& screen);

}  // namespace turnaj
