#include "movement/movement_loader.h"

#include "core/text_fields.h"
#include "core/tournament_file.h"
#include "movement/movement_parser.h"

namespace turnaj {

namespace {

constexpr Rect kFormatErrorBox{10, 10, 50, 12};

void escBox(Ui& ui, const Rect& box, const std::string& text) {
  ui.messageBox(box, "", text, kEscOnly);
}

}  // namespace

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

  std::optional<std::string> text = files.readText(resolveNameCase(files, name));
  if (!text) {
    escBox(ui, kFileMessageBox, "    Soubor " + name + " nelze otevrit. Stisknete ESC");
    return;
  }
  MovementSetup setup{t.header.isIndividual(), t.sections(), t.boards(),
                      t.header.skipFirstLineup != 0};
  MovementParse parse = parseMovement(splitLines(*text), setup);
  if (!parse.formatOk) {
    escBox(ui, kFormatErrorBox, " Chybny format souboru. Stisknete ESC");
    return;
  }

  applyMovementRows(t, parse.rows, setup.individual);
  if (!parse.closedBlocks.empty()) {
    ui.screen.gotoXY(1, 4);
    ui.screen.write("Nacteno : " +
                    text::rightInt(static_cast<long long>(parse.closedBlocks.size()) + 1, 6));
  }
  // A traveller already waiting to be stored is stored when its block closes.
  for (const auto& [board, section] : parse.closedBlocks) {
    if (t.traveller(board, section).saved == 0 && !writeBackTraveller(ui, files, t, board, section))
      break;
  }
  if (!parse.error.empty()) ui.errorBox(parse.error);
  if (!parse.complete) {
    escBox(ui, kFileMessageBox, " Soubor nedocten - asi chybny format souboru. Stisknete ESC");
    return;
  }

  // A complete load rewrites every traveller of the round, in one pass with one flush; after a
  // failure they all stay marked unsaved, so the next store tries again.
  for (Traveller& tr : t.travellers) tr.saved = 0;
  writeBackAllUnsaved(ui, files, t);
}

}  // namespace turnaj
