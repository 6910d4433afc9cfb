#include "screens/storage_screen.h"

#include "core/text_fields.h"
#include "ui/geometry.h"

namespace turnaj {

namespace {

// The other program's message is the longest of the file messages: it takes a wider box, so
// that an eight-letter name with its extension is shown whole.
constexpr Rect kHeldElsewhereBox{4, 10, 76, 12};

// Writes a counter at column 1, row 2 of the window and presents it now and then.
void showCounter(Ui& ui, const std::string& text) {
  ui.screen.gotoXY(1, 2);
  ui.screen.write(text);
  ui.showProgress();
}

}  // namespace

void showFileMessage(Ui& ui, const std::string& text, std::string_view fileName) {
  ui.messageBox(kFileMessageBox, "", text, kEscOnly, fileName);
}

void showStorageOutcome(Ui& ui, const StorageOutcome& outcome) {
  const std::string text = messageText(outcome);
  if (text.empty()) return;
  if (outcome.failure == StorageFailure::outOfMemory) {
    ui.messageBox(kUpperMessageBox, "", text, kEscOnly);
  } else if (outcome.failure == StorageFailure::heldElsewhere) {
    ui.messageBox(kHeldElsewhereBox, "", text, kEscOnly, outcome.fileName);
  } else {
    showFileMessage(ui, text, outcome.fileName);
  }
}

BoardProgress boardCounter(Ui& ui) {
  return [&ui](int board) { showCounter(ui, "Listek : " + std::to_string(board)); };
}

RoundBoardProgress creationCounter(Ui& ui) {
  return [&ui](int round, int board) {
    if (round == 0) {
      ui.screen.clearWindow();
      ui.screen.write("Zakladani souboru");
      return;
    }
    showCounter(ui,
                "Kolo : " + text::rightInt(round, 3) + "   Listek : " + text::rightInt(board, 3));
  };
}

}  // namespace turnaj
