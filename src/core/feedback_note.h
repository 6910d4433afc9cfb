#pragma once
// What an action came to, for the feedback line under the menus: what a movement seated, where
// a report went, what a publication wrote. The domain says it; a screen shows it.
#include <string>
#include <vector>

namespace turnaj {

struct FeedbackNote {
  std::string text{};      // empty: nothing to tell
  std::string fileName{};  // the file the text names, shortened from the left when too long
  std::string warning{};   // what to look at before anything else, on a row of its own
  bool empty() const { return text.empty() && warning.empty(); }
};

// The note with warnings before it, ". " between them: what is missing from a report matters
// more than where it went. The note's own file name is still the one shortened.
FeedbackNote withWarnings(const std::vector<std::string>& warnings, FeedbackNote note);

}  // namespace turnaj
