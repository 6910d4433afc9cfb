// Message boxes that put back what they covered, the one-line error box, yes/no questions.
#include "ui/draw_text.h"
#include "ui/ui.h"

namespace turnaj {

std::uint8_t Ui::messageBox(int x1, int y1, int x2, int y2, const std::string& title,
                            const std::string& text, const KeySet& keys) {
  const int cursorX = screen.cursorX(), cursorY = screen.cursorY();
  const Window window = screen.window();
  ScreenSave saved = saveScreenRect(x1, y1, x2, y2);

  drawFrame(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  screen.clearWindow();
  ui_detail::writeGlyphs(screen, text, /*lineBreaks=*/true);
  screen.fullScreen();
  if (!title.empty()) {
    int column = (x1 + x2) / 2 - static_cast<int>(title.size()) / 2 - 1;
    ui_detail::drawAt(screen, column, y1, " " + title + " ");
  }

  std::uint8_t k;
  do {
    k = readKey();
  } while (!keys.contains(k));

  restoreScreenRect(x1, y1, x2, y2, saved);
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
