#include "ui/feedback_line.h"

#include "ui/draw.h"
#include "ui/geometry.h"
#include "ui/message_text.h"

namespace turnaj {

namespace {
constexpr int kWidth = kMainWindow.x2 - kMainWindow.x1 + 1;
}  // namespace

FeedbackNote withWarnings(const std::vector<std::string>& warnings, FeedbackNote note) {
  std::string text;
  for (const std::string& w : warnings) text += (text.empty() ? "" : ". ") + w;
  if (!note.empty()) text += (text.empty() ? "" : ". ") + note.text;
  note.text = text;
  return note;
}

void clearFeedbackLine(TextScreen& screen) {
  drawAt(screen, kMainWindow.x1, kMainWindow.y2, std::string(kWidth, ' '));
}

void showFeedbackLine(TextScreen& screen, const FeedbackNote& note) {
  clearFeedbackLine(screen);
  const std::string text = fitFileName(note.text, note.fileName, kWidth, 1);
  drawAt(screen, kMainWindow.x1, kMainWindow.y2, text.substr(0, kWidth));
}

}  // namespace turnaj
