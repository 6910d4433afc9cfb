// Message boxes that put back what they covered, the one-line error box, yes/no questions.
#include <string_view>

#include "ui/draw.h"
#include "ui/message_text.h"
#include "ui/ui.h"

namespace turnaj {

namespace {

// Writes a message into the current window, line by line from its top row; lines beyond its
// bottom row are not written. Every byte is drawn as its glyph.
void writeMessage(TextScreen& screen, const std::string& text) {
  const Window& w = screen.window();
  int row = w.y1;
  for (const std::string& line : messageLines(text, w.x2 - w.x1 + 1)) {
    if (row > w.y2) break;
    drawAt(screen, w.x1, row++, line);
  }
}

}  // namespace

std::uint8_t Ui::messageBox(const Rect& box, const std::string& title, const std::string& text,
                            const KeySet& keys, std::string_view fileName) {
  const auto [x1, y1, x2, y2] = box;
  const int cursorX = screen.cursorX(), cursorY = screen.cursorY();
  const Window window = screen.window();
  ScreenSave saved = saveScreenRect(box);

  drawFrame(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  screen.clearWindow();
  writeMessage(screen, fitFileName(text, fileName, x2 - x1 - 1, y2 - y1 - 1));
  screen.fullScreen();
  if (!title.empty()) {
    int column = (x1 + x2) / 2 - static_cast<int>(title.size()) / 2 - 1;
    drawAt(screen, column, y1, " " + title + " ");
  }

  std::uint8_t k;
  do {
    k = readKey();
  } while (!keys.contains(k));

  restoreScreenRect(box, saved);
  screen.setWindow(window);
  screen.setCursorAbsolute(cursorX, cursorY);
  return k;
}

void Ui::errorBox(const std::string& text) {
  messageBox(5, 5, 5 + static_cast<int>(text.size()) + 2, 7, "", text, KeySet::all());
}

bool Ui::yesNo(const std::string& question) {
  writePrompt(question);
  // The answer is read as typed, past the key mapping and the entry screen's keypad overlay.
  std::uint8_t c;
  do {
    c = readRawKey().code;
  } while (!kYesNoKeys.contains(c));
  bool yes = c != 'N' && c != 'n';
  screen.write(yes ? " Yes" : " No");
  screen.newLine();
  return yes;
}

}  // namespace turnaj
