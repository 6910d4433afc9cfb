#include "core/settings.h"

#include "core/data_text.h"
#include "core/storage_screen.h"
#include "core/tournament_file.h"

namespace turnaj {

namespace {

const char* yesNoLabel(std::uint8_t b) { return b ? "Ano" : "Ne"; }

const char* outputLabel(OutputTarget target) {
  switch (target) {
    case OutputTarget::printer:
      return "Tiskarna";
    case OutputTarget::screen:
      return "Obrazovka";
    case OutputTarget::file:
      return "Soubor";
    default:
      return "";
  }
}

void showSettings(Ui& ui, const TournamentHeader& h) {
  TextScreen& s = ui.screen;
  s.clearWindow();
  s.write("Stridani            : ");
  s.writeLine(h.movementMode == MovementMode::automatic ? "Automaticke" : "Rucni");
  s.write("Bez 1. sestavy      : ");
  s.writeLine(yesNoLabel(h.skipFirstLineup));
  s.write("Soubor rozdani      : ");
  writeData(s, h.dealFileName);
  s.newLine();
  s.write("Vystup              : ");
  s.writeLine(outputLabel(h.outputTarget));
  s.write("Nazev turnaje       : ");
  writeData(s, h.name);
  s.newLine();
  s.write("Pipat pri rele      : ");
  s.writeLine(yesNoLabel(h.beepOnRelay));
  s.write("Vazit kola rozdanimi: ");
  s.write(yesNoLabel(h.weightRoundsByBoards));
}

void editDealFileName(Ui& ui, Tournament& t) {
  TournamentHeader& h = t.header;
  std::string initial = h.dealFileName.empty() ? proposedDealFileName(t) : h.dealFileName;
  ui.screen.gotoXY(1, 3);
  std::string typed = ui.editText("Soubor rozdani      : ", initial, 12, kEnterOrEsc);
  if (ui.lastKey != key::kEnter) return;
  // Each round has its own deals, so the name must say where the round number goes.
  if (h.roundCount > 1 && !typed.empty() && typed.find('#') == std::string::npos) {
    ui.messageBox(10, 13, 70, 16, "",
                  "Chyba. Vicekolovy turnaj musi mit cislo kola ve jmene souboru nahrazeno "
                  "\"#\". Stisknete ESC.",
                  kEscOnly);
    return;
  }
  h.dealFileName = typed;
}

void editName(Ui& ui, Tournament& t) {
  ui.screen.gotoXY(1, 5);
  std::string typed = ui.editText("Nazev turnaje       : ", t.header.name, 30, kEnterOrEsc);
  if (ui.lastKey == key::kEnter) t.header.name = typed;
}

}  // namespace

std::string proposedDealFileName(const Tournament& t) {
  std::string base = tournamentBaseName(t.fileName);
  if (t.header.roundCount > 1) {
    // Leaves room for a two-digit round within the eight characters of a name.
    std::string dir = directoryPart(base), name = fileNamePart(base);
    if (name.size() >= 8) name.resize(6);
    base = dir + name + "#";
  }
  return base + ".ROZ";
}

void settingsDialog(Ui& ui, Files& files, Tournament& t) {
  TournamentHeader& h = t.header;
  int choice = 1;
  for (;;) {
    showSettings(ui, h);
    int item = ui.verticalMenu(
        55, 4, choice,
        "Stridani/Bez 1. sestavy/Soubor rozdani/Vystup/Nazev turnaje/Pipat pri rele/"
        "Vazit kola rozdanimi");
    ui.screen.setWindow(2, 6, 78, 23);
    if (item == 0) break;
    choice = item;
    switch (item) {
      case 1:
        h.movementMode = h.movementMode == MovementMode::automatic ? MovementMode::manual
                                                                   : MovementMode::automatic;
        break;
      case 2:
        h.skipFirstLineup = h.skipFirstLineup ? 0 : 1;
        break;
      case 3:
        editDealFileName(ui, t);
        break;
      case 4:
        h.outputTarget =
            h.outputTarget == OutputTarget::printer ? OutputTarget::file : OutputTarget::printer;
        break;
      case 5:
        editName(ui, t);
        break;
      case 6:
        h.beepOnRelay = h.beepOnRelay ? 0 : 1;
        break;
      case 7:
        h.weightRoundsByBoards = h.weightRoundsByBoards ? 0 : 1;
        break;
      default:
        break;
    }
  }
  showStorageOutcome(ui, saveHeader(files, t));
}

}  // namespace turnaj
