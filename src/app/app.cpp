// The run of the program: start-up, the main menu, the end.
#include "app/app.h"

#include "core/data_text.h"
#include "core/settings.h"
#include "core/storage_screen.h"
#include "core/tournament_file.h"
#include "entry/entry_screen.h"
#include "movement/movement_dialog.h"
#include "platform/process.h"
#include "scoring/corrections_editor.h"

namespace turnaj {

namespace {

constexpr int kYellow = 14, kBlue = 1;

void setMainColours(TextScreen& s) {
  s.setBackground(kBlue);
  s.setTextColor(kYellow);
}

}  // namespace

int App::run(const std::vector<std::string>& args) {
  try {
    if (!startUp(args)) return 0;
    mainLoop();
    output.close(ui);
    screen.clearWindow();
    screen.fullScreen();
    screen.clearWindow();
    return 0;
  } catch (const ProgramEnd& end) {
    // Ended from deep inside or by the terminal (a hangup, a signal): what was typed but not
    // yet stored still goes to the file. A failure message cannot be answered any more.
    if (tournament.loaded) {
      try {
        showStorageOutcome(ui, writeBackAllUnsaved(files, tournament));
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
  ui.drawFrame(2, 6, 78, 23);

  std::string name = args.empty() ? std::string() : args.front();
  if (name.empty()) name = ui.editText("Nazev souboru                  : ", "", 8, kEnterOnly);
  // Only the file-name part counts: a "." in a directory name is no extension.
  if (fileNamePart(name).find('.') == std::string::npos) name += ".LIS";
  // Names are typed without minding case, as for every other file the program reads: "demo"
  // opens DEMO.LIS rather than offering to create a second tournament beside it.
  tournament.fileName = resolveNameCase(files, name);

  openOrCreateTournament();
  if (!tournament.loaded) {
    ui.messageBox(10, 10, 70, 12, "",
                  "Soubor " + tournament.fileName + " nebyl nacten. Stisknete ESC.", kEscOnly);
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
  writeData(screen, h.name);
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

void App::mainLoop() {
  bool quit = false;
  while (!quit) {
    setMainColours(screen);
    screen.fullScreen();
    screen.clearWindow();
    ui.drawFrame(2, 6, 78, 23);
    showTournament(tournament.header);
    screen.write("Cislo kola    : " + std::to_string(tournament.currentRound));
    mainMenuChoice =
        ui.horizontalMenu(2, 2, mainMenuChoice, "Kolo/Stridani/Zapisovani/Korekce/Tisk/Nastaveni");
    screen.setWindow(2, 6, 78, 23);
    if (mainMenuChoice == 0) {
      ui.drawFrame(20, 12, 50, 12);
      quit = ui.yesNo("        Konec prace ?");
      mainMenuChoice = 1;
      // A traveller whose store failed is still in memory only: one more try before the end.
      // When that fails too the director decides: stay, mend the cause (a full or
      // write-protected disk) and leave again, or leave without what was not stored.
      if (quit && !storeUnsaved()) {
        ui.drawFrame(10, 12, 70, 12);
        quit = ui.yesNo(" Vysledky nejsou ulozeny na disk. Presto skoncit ?");
      }
    } else {
      runMenuItem(mainMenuChoice);
    }
  }
}

void App::runMenuItem(int item) {
  switch (item) {
    case 1:
      // Another round replaces the travellers in memory: those not yet stored go first, and
      // when they cannot, the round stays.
      if (storeUnsaved()) openOrCreateTournament();
      break;
    case 2:
      loadMovement(ui, files, tournament);
      break;
    case 3: {
      screen.fullScreen();
      ui.entryMode = true;
      PrintBoardHook hook = [this](int board, int section) {
        ReportEnv env = reportEnv();
        printCurrentBoard(env, board, section);
      };
      enterResults(ui, files, tournament, 1, 1, 0, hook);
      ui.entryMode = false;
      break;
    }
    case 4:
      correctionsEditor(ui, files, tournament, scoring.corrections);
      break;
    case 5: {
      ReportEnv env = reportEnv();
      printMenu(env);
      break;
    }
    case 6:
      settingsDialog(ui, files, tournament);
      break;
    default:
      break;
  }
}

}  // namespace turnaj
