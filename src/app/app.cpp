// The run of the program: start-up, the main menu, the end.
#include "app/app.h"

#include <utility>

#include "core/text_fields.h"
#include "core/tournament_file.h"
#include "platform/process.h"
#include "scoring/corrections.h"
#include "screens/corrections_editor.h"
#include "screens/entry_screen.h"
#include "screens/movement_dialog.h"
#include "screens/output_screen.h"
#include "screens/settings_dialog.h"
#include "screens/storage_screen.h"
#include "ui/draw.h"
#include "ui/feedback_line.h"
#include "ui/menu_table.h"

namespace turnaj {

namespace {

constexpr int kYellow = 14, kBlue = 1;
constexpr int kMenuBarColumn = 2, kMenuBarRow = 2;
// The one-row areas of the questions asked on leaving.
constexpr Rect kQuitQuestion{20, 12, 50, 12};
constexpr Rect kUnsavedQuestion{10, 12, 70, 12};

void setMainColours(TextScreen& s) {
  s.setBackground(kBlue);
  s.setTextColor(kYellow);
}

// Each item runs one screen and comes back to the menu.
const MenuItem<void (*)(App&)> kMainMenu[] = {
    {"Kolo",
     [](App& app) {
       // Another round replaces the travellers in memory: those not yet stored go first, and
       // when they cannot, the round stays. The corrections of every round are dropped too:
       // when they cannot be saved, the director decides.
       if (!app.storeUnsaved()) return;
       if (app.storeCorrections() || app.leaveUnstored()) app.openOrCreateTournament();
     }},
    {"Stridani", [](App& app) { app.feedback = loadMovement(app.ui, app.files, app.tournament); }},
    {"Zapisovani",
     [](App& app) {
       app.screen.fullScreen();
       app.ui.entryMode = true;
       ReportEnv env = app.reportEnv();
       enterResults(env, 1, 1, 0);
       app.ui.entryMode = false;
     }},
    {"Korekce",
     [](App& app) {
       correctionsEditor(app.ui, app.files, app.tournament, app.scoring.corrections);
     }},
    {"Tisk",
     [](App& app) {
       ReportEnv env = app.reportEnv();
       printMenu(env);
     }},
    {"Nastaveni", [](App& app) { settingsDialog(app.ui, app.files, app.tournament); }},
};

}  // namespace

int App::run(const std::vector<std::string>& args) {
  try {
    if (!startUp(args)) return 0;
    mainLoop();
    closeOutputChannel(ui, output);
    screen.clearWindow();
    screen.fullScreen();
    screen.clearWindow();
    return 0;
  } catch (const ProgramEnd& end) {
    // Ended from deep inside or by the terminal (a hangup, a signal): what was typed but not
    // yet stored still goes to the file. A failure message cannot be answered any more, and
    // the travellers' does not keep the corrections from their try.
    if (tournament.loaded) {
      try {
        showStorageOutcome(ui, writeBackAllUnsaved(files, tournament));
      } catch (const ProgramEnd&) {
      }
      try {
        storeCorrections();
      } catch (const ProgramEnd&) {
      }
    }
    return end.code;
  }
}

bool App::startUp(const std::vector<std::string>& args) {
  ui.entryMode = false;
  deals.close();
  tournament.loaded = false;
  setMainColours(screen);
  screen.fullScreen();
  screen.clearWindow();
  applySettingsDefaults(tournament.header);
  mainMenuChoice = 1;
  screen.fullScreen();
  screen.clearWindow();
  ui.drawFrame(kMainWindow);

  // A name without a file part is no file (it would make the hidden ".LIS"): the prompt
  // stays until a name is typed, or Esc ends the run.
  std::string name = args.empty() ? std::string() : args.front();
  while (text::trimBlanks(fileNamePart(name)).empty()) {
    screen.gotoXY(1, 1);
    name = ui.editText("Nazev souboru                  : ", "", 8, kEnterOrEsc);
    if (ui.lastKey == key::kEsc) {
      screen.fullScreen();
      screen.clearWindow();
      return false;
    }
  }
  // Only the file-name part counts: a "." in a directory name is no extension.
  if (fileNamePart(name).find('.') == std::string::npos) name += ".LIS";
  // Names are typed without minding case, as for every other file the program reads: "demo"
  // opens DEMO.LIS rather than offering to create a second tournament beside it.
  tournament.fileName = resolveNameCase(files, name);

  openOrCreateTournament();
  if (!tournament.loaded) {
    showFileMessage(ui, "Soubor " + tournament.fileName + " nebyl nacten. Stisknete ESC.",
                    tournament.fileName);
    screen.fullScreen();
    screen.clearWindow();
    return false;
  }
  screen.newLine();
  // A file written without settings gets the defaults in memory; they reach the file when the
  // settings dialog closes.
  applySettingsDefaults(tournament.header);
  return true;
}

void App::showTournament(const TournamentHeader& h) {
  screen.write("Nazev turnaje : ");
  writeGlyphs(screen, h.name);
  screen.newLine();
  screen.writeLine("Druh turnaje  : " + kindLabel(h.kind));
  screen.writeLine("Pocet kol     : " + std::to_string(h.roundCount));
  screen.writeLine("Pocet sekci   : " + std::to_string(h.sectionCount));
}

bool App::storeUnsaved() {
  const StorageOutcome stored = writeBackAllUnsaved(files, tournament);
  showStorageOutcome(ui, stored);
  return stored.ok();
}

bool App::storeCorrections() {
  if (!scoring.corrections.unsaved) return true;
  showStorageOutcome(ui, saveCorrections(files, scoring.corrections));
  return !scoring.corrections.unsaved;
}

bool App::leaveUnstored() {
  ui.drawFrame(kUnsavedQuestion);
  return ui.yesNo(" Vysledky nejsou ulozeny na disk. Presto skoncit ?");
}

void App::mainLoop() {
  bool quit = false;
  while (!quit) {
    setMainColours(screen);
    screen.fullScreen();
    screen.clearWindow();
    ui.drawFrame(kMainWindow);
    showTournament(tournament.header);
    screen.write("Cislo kola    : " + std::to_string(tournament.currentRound));
    const FeedbackNote note = std::exchange(feedback, {});
    showFeedbackLine(screen, note.text, note.fileName);
    mainMenuChoice =
        ui.horizontalMenu(kMenuBarColumn, kMenuBarRow, mainMenuChoice, menuLabels(kMainMenu));
    clearFeedbackLine(screen);
    screen.setWindow(kMainWindow);
    if (mainMenuChoice == 0) {
      ui.drawFrame(kQuitQuestion);
      quit = ui.yesNo("        Konec prace ?");
      mainMenuChoice = 1;
      // A traveller or corrections whose store failed are still in memory only: one more try
      // before the end. When that fails too the director decides: stay, mend the cause (a
      // full or write-protected disk) and leave again, or leave without what was not stored.
      if (quit) {
        const bool travellers = storeUnsaved();
        const bool corrections = storeCorrections();
        if (!travellers || !corrections) quit = leaveUnstored();
      }
    } else {
      kMainMenu[mainMenuChoice - 1].action(*this);
    }
  }
}

}  // namespace turnaj
