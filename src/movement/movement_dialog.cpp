#include "movement/movement_dialog.h"

#include "core/storage_screen.h"
#include "core/text_fields.h"
#include "ui/geometry.h"

namespace turnaj {

namespace {

// The format messages stand in a narrower box than the file messages.
constexpr Rect kFormatErrorBox{10, 10, 50, 12};

void escBox(Ui& ui, const Rect& box, const std::string& text) {
  ui.messageBox(box, "", text, kEscOnly);
}

}  // namespace

void showMovementLoad(Ui& ui, const MovementLoad& load) {
  if (!load.opening.ok()) {
    showStorageOutcome(ui, load.opening);
    return;
  }
  if (!load.formatOk) {
    escBox(ui, kFormatErrorBox, kFormatErrorText);
    return;
  }
  showStorageOutcome(ui, load.blockStore);
  if (!load.rowError.empty()) ui.errorBox(load.rowError);
  if (!load.complete) {
    escBox(ui, kFileMessageBox, " Soubor nedocten - asi chybny format souboru. Stisknete ESC");
    return;
  }
  showStorageOutcome(ui, load.roundStore);
}

void loadMovement(Ui& ui, Files& files, Tournament& t) {
  if (!t.loaded) {
    escBox(ui, kNotLoadedBox, "Neni nahrano. Stisknete ESC");
    return;
  }
  ui.screen.clearWindow();
  std::string name = ui.editText(
      "Nazev souboru stridani : ", tournamentBaseName(t.fileName) + ".PNU", 20, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return;
  if (fileNamePart(name).find('.') == std::string::npos) name += ".PNU";

  auto showBlocksRead = [&ui](int blocks) {
    ui.screen.gotoXY(1, 4);
    ui.screen.write("Nacteno : " + text::rightInt(blocks, 6));
  };
  showMovementLoad(ui, loadMovementFile(files, t, name, showBlocksRead));
}

}  // namespace turnaj
