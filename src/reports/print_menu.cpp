// "Tisk": the print menu, back on the item just used after every report until Esc.
#include "reports/board_reports.h"
#include "reports/report_env.h"
#include "reports/results_reports.h"
#include "ui/feedback_line.h"
#include "ui/menu_table.h"

namespace turnaj {

namespace {

constexpr int kMenuColumn = 49, kMenuRow = 4;

// The scoring run first, so the report works on freshly scored data; a failed run has shown
// its fault and let the director correct it already.
bool scoreRound(ReportEnv& env) {
  const PrintBoardHook printBoard = [&env](int board, int section) {
    printCurrentBoard(env, board, section);
  };
  return scoringRun(env.ui, env.files, env.clock, env.tournament, env.scoring, printBoard);
}

const MenuItem<void (*)(ReportEnv&)> kPrintMenu[] = {
    {"Jmena soutezicich", printNamesList},
    {"Zapisove listky", printTravellers},
    {"Frekvence", printFrequencies},
    {"Vysledky",
     [](ReportEnv& env) {
       if (scoreRound(env)) {
         env.ui.screen.writeLine("Tisk");
         printResultsListing(env);
       }
     }},
    {"Husty opis", printDenseListing},
    {"Korekce", printCorrectionsListing},
    {"Soukrome vysledky",
     [](ReportEnv& env) {
       if (scoreRound(env)) printScoreCards(env);
     }},
    {"Publikovat",
     [](ReportEnv& env) {
       if (scoreRound(env) && env.publish) env.publish(env);
     }},
    {"Karty stolu", printTableCards},
};

}  // namespace

void printMenu(ReportEnv& env) {
  Ui& ui = env.ui;
  const MenuLabels labels = menuLabels(kPrintMenu);
  const Rect box = Ui::verticalMenuBox(kMenuColumn, kMenuRow, labels);
  env.output.takeNote();  // a print from the entry screen is not this menu's to tell
  FeedbackNote note;
  int current = 1;
  do {
    ui.screen.setWindow(kMainWindow);
    ui.screen.clearWindow();
    showFeedbackLine(ui.screen, note);
    const ScreenSave underMenu = ui.saveScreenRect(box);
    current = ui.verticalMenu(kMenuColumn, kMenuRow, current, labels);
    // The menu gives way to the report: no question or progress line may run under its box
    // or over its border.
    ui.restoreScreenRect(box, underMenu);
    clearFeedbackLine(ui.screen);
    // Every report writes its screen dialogue inside this window.
    ui.screen.setWindow(kMainWindow);
    if (current != 0) {
      kPrintMenu[current - 1].action(env);
      note = env.output.takeNote();
    }
  } while (current != 0);
}

}  // namespace turnaj
