#include "ui/feedback_line.h"

#include "ui/draw.h"
#include "ui/geometry.h"
#include "ui/message_text.h"

namespace turnaj {

namespace {
constexpr int kWidth = kMainWindow.x2 - kMainWindow.x1 + 1;
}  // namespace

void clearFeedbackLine(TextScreen& screen) {
  for (int y : {kMainWindow.y2 - 1, kMainWindow.y2}) {
    drawAt(screen, kMainWindow.x1, y, std::string(kWidth, ' '));
  }
}

void showFeedbackLine(TextScreen& screen, std::string_view text, std::string_view fileName,
                      std::string_view warning) {
  clearFeedbackLine(screen);
  drawAt(screen, kMainWindow.x1, kMainWindow.y2 - 1, std::string(warning.substr(0, kWidth)));
  const std::string fitted = fitFileName(std::string(text), fileName, kWidth, 1);
  drawAt(screen, kMainWindow.x1, kMainWindow.y2, fitted.substr(0, kWidth));
}

}  // namespace turnaj
