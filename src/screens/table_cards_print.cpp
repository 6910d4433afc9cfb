// "Karty stolu" of the print menu: which cards are asked for, then the cards of the round's
// movement through the output channel.
#include <optional>

#include "movement/cards.h"
#include "movement/table_plan.h"
#include "reports/results_listing.h"
#include "reports/table_cards.h"
#include "screens/board_reports.h"
#include "screens/output_screen.h"
#include "ui/geometry.h"
#include "ui/menu_table.h"

namespace turnaj {

namespace {

constexpr int kChoiceColumn = 30, kChoiceRow = 8;

const MenuItem<CardChoice> kPairChoices[] = {
    {"Stoly", CardChoice::tables}, {"Pary", CardChoice::guides}, {"Oboje", CardChoice::both}};
const MenuItem<CardChoice> kPlayerChoices[] = {
    {"Stoly", CardChoice::tables}, {"Hraci", CardChoice::guides}, {"Oboje", CardChoice::both}};

}  // namespace

void printTableCards(ReportEnv& env) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  const auto& choices = t.header.isIndividual() ? kPlayerChoices : kPairChoices;
  const MenuLabels labels = menuLabels(choices);
  const Rect box = Ui::verticalMenuBox(kChoiceColumn, kChoiceRow, labels);
  ui.screen.clearWindow();
  ui.screen.write("Karty stolu");
  const ScreenSave underMenu = ui.saveScreenRect(box);
  const int chosen = ui.verticalMenu(kChoiceColumn, kChoiceRow, 3, labels);
  // The dialogue goes on in the report window, the choice's box gone.
  ui.restoreScreenRect(box, underMenu);
  ui.screen.setWindow(kMainWindow);
  ui.screen.newLine();
  if (chosen == 0) return;
  const CardChoice which = choices[chosen - 1].action;
  const std::optional<MovementParse> movement = roundMovementFile(env.files, t);
  const RoundPlan plan = planTables(t, movement ? &*movement : nullptr);
  if (plan.sections.empty()) {
    ui.messageBox(kFileMessageBox, "Karty stolu", "Kolo nema nactene stridani. Stisknete ESC",
                  kEscOnly);
    return;
  }
  const CardsReport report = formatMovementCards(t.header.name, movementCards(plan), which,
                                                 loadNames(env.files, t.fileName));
  if (report.cards == 0) {
    // Only guide cards were asked for, and no one needs one.
    ui.messageBox(kFileMessageBox, "Karty stolu",
                  "Nikdo nemeni stul ani smer, karty netreba. Stisknete ESC", kEscOnly);
    return;
  }
  openOutputChannel(ui, env.output, t.header);
  env.output.write(report.text, report.encoding);
  closeOutputChannel(ui, env.output);
}

}  // namespace turnaj
