// The scoring run over the current round: both checks over every board, then scoring,
// summing and the results files. A fault opens the entry screen right where it is.
#include "scoring/scoring_run.h"

#include <algorithm>

#include "core/storage_screen.h"
#include "scoring/board_scoring.h"
#include "scoring/checks.h"

namespace turnaj {
namespace {

void boardCaption(Ui& ui, int row, int board, bool lineBreak) {
  ui.screen.gotoXY(1, row);
  ui.screen.write("Krabice cislo " + std::to_string(board));
  if (lineBreak) ui.screen.newLine();
  ui.showProgress();
}

}  // namespace

bool scoringRun(Ui& ui, Files& files, const Clock& clock, Tournament& t, ScoringState& s,
                const PrintBoardHook& printBoard) {
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  int faultBoard = 0, faultSection = 0, faultLine = 0;

  ui.screen.writeLine("Kontrola duplicitniho hrani krabice");
  for (int b = 1; b <= boards && faultBoard == 0; ++b) {
    boardCaption(ui, 2, b, true);
    if (!checkDuplicatePlayers(ui, t, b, faultSection, faultLine)) faultBoard = b;
  }
  if (faultBoard == 0) {
    ui.screen.gotoXY(1, 2);
    ui.screen.writeLine("Kontrola uplnosti zapisu");
    for (int b = 1; b <= boards && faultBoard == 0; ++b) {
      boardCaption(ui, 3, b, true);
      if (!checkCompleteness(ui, t, b, faultSection, faultLine)) faultBoard = b;
    }
  }
  if (faultBoard != 0) {
    // The entry screen takes the whole screen; the one it was opened from comes back whole,
    // frames, window and colours, once the fault has been mended there.
    TextScreen& screen = ui.screen;
    const Window window = screen.window();
    const std::uint8_t attribute = screen.attribute();
    const ScreenSave saved = ui.saveScreenRect(kWholeScreen);
    screen.fullScreen();
    screen.clearWindow();
    enterResults(ui, files, t, faultBoard, faultSection, faultLine, printBoard);
    screen.fullScreen();
    ui.restoreScreenRect(kWholeScreen, saved);
    screen.setAttribute(attribute);
    screen.setWindow(window);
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
  const StorageOutcome written = writeResultsFiles(files, clock, t, s.totals);
  if (!written.ok()) {
    showStorageOutcome(ui, written);
    return false;
  }
  ui.screen.writeLine("---");
  return true;
}

QuietScoring scoreRoundQuietly(Files& files, const Clock& clock, Tournament& t, ScoringState& s) {
  QuietScoring q;
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  // Every board through the player-twice check before any through the completeness check.
  for (auto find : {findDuplicatePlayer, findIncompleteLine}) {
    for (int b = 1; b <= boards; ++b) {
      q.fault = find(t, b);
      if (q.fault) {
        q.faultBoard = b;
        return q;
      }
    }
  }
  for (int b = 1; b <= boards; ++b) {
    if (scoreBoardInPlace(t, b) == ScoreOutcome::oddSides) {
      q.oddSidesBoard = b;
      return q;
    }
  }
  const SummedTotals summed = sumTotals(files, t, s);
  if (s.corrections.readFailed) {
    q.failure = summed.loaded.ok()
                    ? StorageOutcome{StorageFailure::readFailed, s.corrections.fileName}
                    : summed.loaded;
    return q;
  }
  if (!summed.loaded.ok()) q.notices.push_back(summed.loaded);
  if (summed.correctionsChanged) {
    if (summed.saved.failure == StorageFailure::writeFailed) {
      q.failure = summed.saved;
      return q;
    }
    if (summed.saved.ok()) q.written.push_back(s.corrections.fileName);
  }
  q.failure = writeResultsFiles(files, clock, t, s.totals);
  if (q.failure.ok()) {
    q.written.push_back(matchpointFileName(t, t.currentRound));
    q.written.push_back(impFileName(t, t.currentRound));
  }
  return q;
}

}  // namespace turnaj
