#include "reports/board_dialogue.h"

#include "entry/entry_screen.h"
#include "scoring/checks.h"

namespace turnaj {

bool askBoardRange(Ui& ui, int boardCount, int lastDefault, bool escCancels, int& first,
                   int& last) {
  const KeySet& keys = escCancels ? kEnterOrEsc : kEnterOnly;
  first = ui.readByte("Od rozdani : ", 1, keys);
  if (escCancels && ui.lastKey == key::kEsc) return false;
  if (first == 0) first = 1;
  if (first > boardCount) return false;
  ui.screen.newLine();
  last = ui.readByte("Do rozdani : ", static_cast<std::uint8_t>(lastDefault), keys);
  if (escCancels && ui.lastKey == key::kEsc) return false;
  if (last == 0) return false;
  if (last > boardCount) last = boardCount;
  return last >= first;
}

void showBoardProgress(Ui& ui, const std::string& label, int board) {
  ui.screen.gotoXY(1, 6);
  ui.screen.writeLine(label + std::to_string(board));
}

bool checkBoardOrEnter(ReportEnv& env, int board, bool withPrintKey) {
  int section = 0, line = 0;
  if (checkCompleteness(env.ui, env.tournament, board, section, line) &&
      checkDuplicatePlayers(env.ui, env.tournament, board, section, line))
    return true;
  const Window reportWindow = env.ui.screen.window();
  PrintBoardHook printBoard;
  if (withPrintKey) printBoard = [&env](int b, int s) { printCurrentBoard(env, b, s); };
  enterResults(env.ui, env.files, env.tournament, board, section, line, printBoard);
  env.ui.screen.setWindow(reportWindow);
  return false;
}

}  // namespace turnaj
