// "Tisk": the print menu, back on the item just used after every report until Esc.
#include "reports/board_reports.h"
#include "reports/report_env.h"
#include "reports/results_reports.h"

namespace turnaj {

namespace {

const char* const kPrintMenuItems =
    "Jmena soutezicich/Zapisove listky/Frekvence/Vysledky/Husty opis/Korekce/Soukrome vysledky";

// The scoring run first, so the report works on freshly scored data; a failed run has shown
// its fault and let the director correct it already.
bool scoreRound(ReportEnv& env) {
  const PrintBoardHook printBoard = [&env](int board, int section) {
    printCurrentBoard(env, board, section);
  };
  return scoringRun(env.ui, env.files, env.clock, env.tournament, env.scoring, printBoard);
}

}  // namespace

void printMenu(ReportEnv& env) {
  Ui& ui = env.ui;
  int current = 1;
  do {
    ui.screen.clearWindow();
    current = ui.verticalMenu(49, 4, current, kPrintMenuItems);
    // Every report writes its screen dialogue inside this window.
    ui.screen.setWindow(kMainWindow);
    switch (current) {
      case 1:
        printNamesList(env);
        break;
      case 2:
        printTravellers(env);
        break;
      case 3:
        printFrequencies(env);
        break;
      case 4:
        if (scoreRound(env)) {
          ui.screen.writeLine("Tisk");
          printResultsListing(env);
        }
        break;
      case 5:
        printDenseListing(env);
        break;
      case 6:
        printCorrectionsListing(env);
        break;
      case 7:
        if (scoreRound(env)) printScoreCards(env);
        break;
      default:
        break;
    }
  } while (current != 0);
}

}  // namespace turnaj
