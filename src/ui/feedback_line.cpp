#include "ui/feedback_line.h"

#include "ui/draw.h"
#include "ui/geometry.h"
#include "ui/message_text.h"

namespace turnaj {

namespace {
constexpr int kWidth = kMainWindow.x2 - kMainWindow.x1 + 1;
}  // namespace

void clearFeedbackLine(TextScreen& screen) {
  drawAt(screen, kMainWindow.x1, kMainWindow.y2, std::string(kWidth, ' '));
}

void showFeedbackLine(TextScreen& screen, std::string_view text, std::string_view fileName) {
  clearFeedbackLine(screen);
  const std::string fitted = fitFileName(std::string(text), fileName, kWidth, 1);
  drawAt(screen, kMainWindow.x1, kMainWindow.y2, fitted.substr(0, kWidth));
}

}  // namespace turnaj
