// The scoring run over the current round: both checks over every board, then scoring,
// summing and the results files. A fault opens the entry screen right where it is.
#include "screens/scoring_screen.h"

#include <algorithm>
#include <optional>

#include "core/tournament_file.h"
#include "platform/process.h"
#include "scoring/board_scoring.h"
#include "scoring/results_file.h"
#include "scoring/session_totals.h"
#include "screens/entry_screen.h"
#include "screens/storage_screen.h"

namespace turnaj {
namespace {

void boardCaption(Ui& ui, int row, int board, bool lineBreak) {
  ui.screen.gotoXY(1, row);
  ui.screen.write("Krabice cislo " + std::to_string(board));
  if (lineBreak) ui.screen.newLine();
  ui.showProgress();
}

bool showFault(Ui& ui, const std::optional<CheckFault>& f, int& section, int& line) {
  if (!f) return true;
  showCheckFault(ui, *f);
  section = f->section;
  line = f->line;
  return false;
}

void sumSessionTotals(Ui& ui, Files& files, const Tournament& t, ScoringState& s) {
  ui.screen.gotoXY(1, 4);
  ui.screen.writeLine("Scitani vysledku");
  ui.showProgress();
  const SummedTotals summed = sumTotals(files, t, s);
  showStorageOutcome(ui, summed.loaded);
  if (summed.correctionsChanged) showStorageOutcome(ui, summed.saved);
}

}  // namespace

void showCheckFault(Ui& ui, const CheckFault& fault) {
  // The player-twice message takes two lines, the completeness messages one.
  Rect box = kUpperMessageBox;
  if (fault.kind != CheckFaultKind::duplicatePlayer) box.y2 = kUpperMessageBox.y2 - 1;
  ui.messageBox(box, "", fault.message, kEscOnly);
}

void scoreBoard(Ui& ui, Files& files, Tournament& t, int board) {
  if (scoreBoardInPlace(t, board) == ScoreOutcome::scored) return;
  // Whatever was typed and not yet stored reaches the file before the run ends.
  showStorageOutcome(ui, writeBackAllUnsaved(files, t));
  ui.errorBox("Chyba v zapisovych listcich");
  endProgram(0);
}

bool scoringRun(ReportEnv& env) {
  Ui& ui = env.ui;
  Files& files = env.files;
  Tournament& t = env.tournament;
  ScoringState& s = env.scoring;
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  int faultBoard = 0, faultSection = 0, faultLine = 0;

  ui.screen.writeLine("Kontrola duplicitniho hrani krabice");
  for (int b = 1; b <= boards && faultBoard == 0; ++b) {
    boardCaption(ui, 2, b, true);
    if (!showFault(ui, findDuplicatePlayer(t, b), faultSection, faultLine)) faultBoard = b;
  }
  if (faultBoard == 0) {
    ui.screen.gotoXY(1, 2);
    ui.screen.writeLine("Kontrola uplnosti zapisu");
    for (int b = 1; b <= boards && faultBoard == 0; ++b) {
      boardCaption(ui, 3, b, true);
      if (!showFault(ui, findIncompleteLine(t, b), faultSection, faultLine)) faultBoard = b;
    }
  }
  if (faultBoard != 0) {
    enterResultsOver(env, faultBoard, faultSection, faultLine, PrintKey::prints);
    return false;
  }

  ui.screen.gotoXY(1, 3);
  ui.screen.writeLine("Topovani vysledku");
  for (int b = 1; b <= boards; ++b) {
    boardCaption(ui, 4, b, false);
    scoreBoard(ui, files, t, b);
  }
  sumSessionTotals(ui, files, t, s);
  // Without the director's corrections the totals would be wrong; the read error was shown.
  if (s.corrections.readFailed) return false;
  ui.screen.gotoXY(1, 5);
  ui.screen.writeLine("Zapis vysledku");
  ui.showProgress();
  const StorageOutcome written = writeResultsFiles(files, env.clock, t, s.totals);
  if (!written.ok()) {
    showStorageOutcome(ui, written);
    return false;
  }
  ui.screen.writeLine("---");
  return true;
}

}  // namespace turnaj
