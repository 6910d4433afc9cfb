// "Tisk": the print menu, back on the item just used after every report until Esc.
#include <utility>

#include "scoring/checks.h"
#include "screens/board_reports.h"
#include "screens/publish_screen.h"
#include "screens/report_env.h"
#include "screens/results_reports.h"
#include "screens/scoring_screen.h"
#include "ui/feedback_line.h"
#include "ui/menu_table.h"

namespace turnaj {

namespace {

constexpr int kMenuColumn = 49, kMenuRow = 4;

// After a run whose checks passed: the scores no contract can bring are counted above the
// feedback line, so that they are looked at before the results go out; the line itself says
// what the report came to. The run itself goes on as it would.
void tellUnusualScores(ReportEnv& env) {
  FeedbackNote note = env.output.takeNote();
  note.warning = unusualScoresText(findUnusualScores(env.tournament), env.tournament.sections());
  env.output.tell(std::move(note));
}

// The results, the cards and the publication come after the scoring run, so they work on freshly
// scored data; a failed run has shown its fault and let the director correct it already.
const MenuItem<void (*)(ReportEnv&)> kPrintMenu[] = {
    {"Jmena soutezicich", printNamesList},
    {"Zapisove listky", printTravellers},
    {"Frekvence", printFrequencies},
    {"Vysledky",
     [](ReportEnv& env) {
       if (scoringRun(env)) {
         env.ui.screen.writeLine("Tisk");
         printResultsListing(env);
         tellUnusualScores(env);
       }
     }},
    {"Husty opis", printDenseListing},
    {"Korekce", printCorrectionsListing},
    {"Soukrome vysledky",
     [](ReportEnv& env) {
       if (scoringRun(env)) printScoreCards(env);
     }},
    {"Publikovat",
     [](ReportEnv& env) {
       if (scoringRun(env)) {
         publishRound(env);
         tellUnusualScores(env);
       }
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
    showFeedbackLine(ui.screen, note.text, note.fileName, note.warning);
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
