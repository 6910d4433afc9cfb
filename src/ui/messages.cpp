// Message boxes that put back what they covered, the one-line error box, yes/no questions.
#include <string_view>

#include "ui/draw.h"
#include "ui/ui.h"

namespace turnaj {

namespace {

// Writes a message into the current window: CR and LF break lines, everything else is drawn
// as a glyph and wraps at the right edge. The wrap waits for the next character, so a line
// that fills the window's width exactly neither scrolls the last row away nor leaves an
// empty line before its own line break.
void writeMessage(TextScreen& screen, std::string_view text) {
  const Window& w = screen.window();
  bool wrapPending = false;
  for (unsigned char c : text) {
    if (c == '\r') {
      wrapPending = false;
      screen.write("\r");
    } else if (c == '\n') {
      screen.write("\n");
    } else {
      if (wrapPending) screen.write("\r\n");
      wrapPending = screen.cursorX() == w.x2;
      if (wrapPending)
        screen.setCell(screen.cursorX(), screen.cursorY(), Cell{c, screen.attribute()});
      else
        screen.putGlyph(c);
    }
  }
}

}  // namespace

std::uint8_t Ui::messageBox(const Rect& box, const std::string& title, const std::string& text,
                            const KeySet& keys) {
  const auto [x1, y1, x2, y2] = box;
  const int cursorX = screen.cursorX(), cursorY = screen.cursorY();
  const Window window = screen.window();
  ScreenSave saved = saveScreenRect(box);

  drawFrame(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  screen.clearWindow();
  writeMessage(screen, text);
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
