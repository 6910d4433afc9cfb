#include "movement/movement_dialog.h"

#include <cstdio>

#include "core/storage_screen.h"

namespace turnaj {

namespace {

void escBox(Ui& ui, int x2, const std::string& text) {
  ui.messageBox(10, 10, x2, 12, "", text, kEscOnly);
}

}  // namespace

void showMovementLoad(Ui& ui, const MovementLoad& load) {
  if (!load.opening.ok()) {
    showStorageOutcome(ui, load.opening);
    return;
  }
  if (!load.formatOk) {
    escBox(ui, 50, kFormatErrorText);
    return;
  }
  showStorageOutcome(ui, load.blockStore);
  if (!load.rowError.empty()) ui.errorBox(load.rowError);
  if (!load.complete) {
    escBox(ui, 70, " Soubor nedocten - asi chybny format souboru. Stisknete ESC");
    return;
  }
  showStorageOutcome(ui, load.roundStore);
}

void loadMovement(Ui& ui, Files& files, Tournament& t) {
  if (!t.loaded) {
    escBox(ui, 40, "Neni nahrano. Stisknete ESC");
    return;
  }
  ui.screen.clearWindow();
  std::string name = ui.editText(
      "Nazev souboru stridani : ", tournamentBaseName(t.fileName) + ".PNU", 20, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return;
  if (fileNamePart(name).find('.') == std::string::npos) name += ".PNU";

  auto showBlocksRead = [&ui](int blocks) {
    char progress[32];
    std::snprintf(progress, sizeof progress, "Nacteno : %6d", blocks);
    ui.screen.gotoXY(1, 4);
    ui.screen.write(progress);
  };
  showMovementLoad(ui, loadMovementFile(files, t, name, showBlocksRead));
}

}  // namespace turnaj
