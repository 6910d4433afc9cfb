/*
 * Shows the tournament header's settings as a list beside a menu and changes them one at a time.
 * The menu table pairs each label with an action that works directly on the header in memory, so a
 * change counts at once and cannot be cancelled as a whole. The header goes to its file once, when
 * the menu is left.
 */
#include "screens/settings_dialog.h"

#include "core/settings.h"
#include "core/tournament_file.h"
#include "screens/storage_screen.h"
#include "ui/draw.h"
#include "ui/menu_table.h"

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

// The order of the rows is fixed by the editors below: the deal file must stay on row 3 and the
// tournament name on row 5, because they place their prompts there by number. Their prompts also
// repeat these labels with the same padding, so the typed text starts where the value stood.
void showSettings(Ui& ui, const TournamentHeader& h) {
  TextScreen& s = ui.screen;
  s.clearWindow();
  s.write("Stridani            : ");
  s.writeLine(h.movementMode == MovementMode::automatic ? "Automaticke" : "Rucni");
  s.write("Bez 1. sestavy      : ");
  s.writeLine(yesNoLabel(h.skipFirstLineup));
  s.write("Soubor rozdani      : ");
  writeGlyphs(s, h.dealFileName);
  s.newLine();
  s.write("Vystup              : ");
  s.writeLine(outputLabel(h.outputTarget));
  s.write("Nazev turnaje       : ");
  writeGlyphs(s, h.name);
  s.newLine();
  s.write("Pipat pri rele      : ");
  s.writeLine(yesNoLabel(h.beepOnRelay));
  s.write("Vazit kola rozdanimi: ");
  s.writeLine(yesNoLabel(h.weightRoundsByBoards));
  s.write("Analyza rozdani     : ");
  s.write(yesNoLabel(h.withDealAnalysis() ? 1 : 0));
}

void editDealFileName(Ui& ui, Tournament& t) {
  TournamentHeader& h = t.header;
  // The proposal is only offered for editing; it enters the header if Enter confirms it.
  std::string initial = h.dealFileName.empty() ? proposedDealFileName(t) : h.dealFileName;
  ui.screen.gotoXY(1, 3);
  std::string typed = ui.editText("Soubor rozdani      : ", initial, 12, kEnterOrEsc);
  if (ui.lastKey != key::kEnter) return;
  // Each round has its own deals, so the name must say where the round number goes.
  if (h.roundCount > 1 && !typed.empty() && typed.find('#') == std::string::npos) {
    // With three rounds "HRA.DUP" is refused and the old name stays, while "HRA#.DUP" passes. An
    // empty name passes too and brings the proposal back the next time.
    ui.messageBox(kLowerMessageBox, "",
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
  // Leaving with Esc keeps the old name; Enter takes the text as typed, even when it is empty.
  if (ui.lastKey == key::kEnter) t.header.name = typed;
}

constexpr int kMenuColumn = 55, kMenuRow = 4;

// Any nonzero byte counts as on, so 5 becomes 0 and the next call gives 1.
std::uint8_t toggled(std::uint8_t flag) { return flag ? 0 : 1; }

// Each item toggles its setting or asks for it; the list is shown again after every item.
const MenuItem<void (*)(Ui&, Tournament&)> kSettingsMenu[] = {
    {"Stridani",
     [](Ui&, Tournament& t) {
       MovementMode& mode = t.header.movementMode;
       mode = mode == MovementMode::automatic ? MovementMode::manual : MovementMode::automatic;
     }},
    {"Bez 1. sestavy",
     [](Ui&, Tournament& t) { t.header.skipFirstLineup = toggled(t.header.skipFirstLineup); }},
    {"Soubor rozdani", editDealFileName},
    {"Vystup",
     [](Ui&, Tournament& t) {
       OutputTarget& target = t.header.outputTarget;
       // Only the printer switches to the file; every other target goes to the printer. A header
       // set to the screen therefore leaves that setting at the first use, and this item cannot
       // bring it back.
       target = target == OutputTarget::printer ? OutputTarget::file : OutputTarget::printer;
     }},
    {"Nazev turnaje", editName},
    {"Pipat pri rele",
     [](Ui&, Tournament& t) { t.header.beepOnRelay = toggled(t.header.beepOnRelay); }},
    {"Vazit kola rozdanimi",
     [](Ui&, Tournament& t) {
       t.header.weightRoundsByBoards = toggled(t.header.weightRoundsByBoards);
     }},
    // Any byte but 1 reads as "Ne", so the switch always lands on 0 or 1.
    {"Analyza rozdani",
     [](Ui&, Tournament& t) { t.header.dealAnalysis = t.header.withDealAnalysis() ? 0 : 1; }},
};

}  // namespace

void settingsDialog(Ui& ui, Files& files, Tournament& t) {
  const MenuLabels labels = menuLabels(kSettingsMenu);
  int choice = 1;
  for (;;) {
    showSettings(ui, t.header);
    int item = ui.verticalMenu(kMenuColumn, kMenuRow, choice, labels);
    // The window is set again before the action runs, since the editors' row numbers and the
    // clearing of the list count on it.
    ui.screen.setWindow(kMainWindow);
    if (item == 0) break;
    choice = item;
    // Items are numbered from 1 and the table from 0, so item 3 runs entry 2, the deal file. Zero
    // has left the loop above and never reaches this index.
    kSettingsMenu[item - 1].action(ui, t);
  }
  // The header is saved even if nothing was changed, and a failure is told after the dialog has
  // ended, with the new settings still in memory.
  showStorageOutcome(ui, saveHeader(files, t));
}

}  // namespace turnaj
