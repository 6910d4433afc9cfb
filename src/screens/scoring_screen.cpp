// The scoring run on the screen: its progress lines, the boxes it shows, and the entry screen
// opened right where a check found a fault.
#include "screens/scoring_screen.h"

#include <string>

#include "core/tournament_file.h"
#include "platform/process.h"
#include "scoring/board_scoring.h"
#include "scoring/scoring_run.h"
#include "screens/entry_screen.h"
#include "screens/storage_screen.h"

namespace turnaj {
namespace {

// Whatever was typed and not yet stored reaches the file before the program ends.
void endAtOddBoard(Ui& ui, Files& files, Tournament& t) {
  showStorageOutcome(ui, writeBackAllUnsaved(files, t));
  ui.errorBox("Chyba v zapisovych listcich");
  endProgram(0);
}

// The run on the screen: a caption for each stage and a counter row for its boards, the
// boxes of its files, and the entry screen where a check found a fault.
class ScreenObserver final : public ScoringObserver {
 public:
  explicit ScreenObserver(ReportEnv& env) : env_(env) {}

  void stageBegins(ScoringStage stage) override {
    TextScreen& screen = env_.ui.screen;
    switch (stage) {
      case ScoringStage::duplicateCheck:
        screen.writeLine("Kontrola duplicitniho hrani krabice");
        break;
      case ScoringStage::completenessCheck:
        caption(2, "Kontrola uplnosti zapisu");
        break;
      case ScoringStage::topping:
        caption(3, "Topovani vysledku");
        break;
      case ScoringStage::summing:
        caption(4, "Scitani vysledku");
        env_.ui.showProgress();
        break;
      case ScoringStage::writing:
        caption(5, "Zapis vysledku");
        env_.ui.showProgress();
        break;
      case ScoringStage::done:
        screen.writeLine("---");
        break;
    }
  }

  // The checks count on rows 2 and 3 with a line break after, the topping on row 4 without.
  void boardBegins(ScoringStage stage, int board) override {
    const bool topping = stage == ScoringStage::topping;
    const int row = topping ? 4 : stage == ScoringStage::duplicateCheck ? 2 : 3;
    TextScreen& screen = env_.ui.screen;
    screen.gotoXY(1, row);
    screen.write("Krabice cislo " + std::to_string(board));
    if (!topping) screen.newLine();
    env_.ui.showProgress();
  }

  void checkFailed(int board, const CheckFault& fault) override {
    showCheckFault(env_.ui, fault);
    enterResultsOver(env_, board, fault.section, fault.line, PrintKey::prints);
  }

  void oddBoard(int /*board*/) override { endAtOddBoard(env_.ui, env_.files, env_.tournament); }

  void storageDone(const StorageOutcome& outcome) override { showStorageOutcome(env_.ui, outcome); }

  // The box has told the director; the results files are written with the totals shown.
  bool goOnWithoutSavedCorrections() override { return true; }

 private:
  void caption(int row, const char* text) {
    env_.ui.screen.gotoXY(1, row);
    env_.ui.screen.writeLine(text);
  }

  ReportEnv& env_;
};

}  // namespace

void showCheckFault(Ui& ui, const CheckFault& fault) {
  // The player-twice message takes two lines, the completeness messages one.
  Rect box = kUpperMessageBox;
  if (fault.kind != CheckFaultKind::duplicatePlayer) box.y2 = kUpperMessageBox.y2 - 1;
  ui.messageBox(box, "", fault.message, kEscOnly);
}

void scoreBoard(Ui& ui, Files& files, Tournament& t, int board) {
  if (scoreBoardInPlace(t, board) == ScoreOutcome::scored) return;
  endAtOddBoard(ui, files, t);
}

bool scoringRun(ReportEnv& env) {
  ScreenObserver observer(env);
  return scoreRound(env.files, env.clock, env.tournament, env.scoring, observer).ok();
}

}  // namespace turnaj
