#include "core/feedback_note.h"

namespace turnaj {

FeedbackNote withWarnings(const std::vector<std::string>& warnings, FeedbackNote note) {
  std::string text;
  for (const std::string& w : warnings) text += (text.empty() ? "" : ". ") + w;
  if (!note.empty()) text += (text.empty() ? "" : ". ") + note.text;
  note.text = text;
  return note;
}

}  // namespace turnaj
