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
  ui.screen.write(label + std::to_string(board));
  // What stood on the row before (a question's answer, a longer number) must not read as part
  // of the board number.
  ui.screen.clearToEndOfLine();
  ui.screen.newLine();
}

bool checkBoardOrEnter(ReportEnv& env, int board, bool withPrintKey) {
  int section = 0, line = 0;
  if (checkCompleteness(env.ui, env.tournament, board, section, line) &&
      checkDuplicatePlayers(env.ui, env.tournament, board, section, line))
    return true;
  // The entry screen takes the whole screen; afterwards the report goes on over its own
  // dialogue, and the print menu comes back over its frame, not over the entry screen.
  TextScreen& screen = env.ui.screen;
  const Window reportWindow = screen.window();
  const std::uint8_t attribute = screen.attribute();
  const ScreenSave saved = env.ui.saveScreenRect(1, 1, kScreenWidth, kScreenHeight);
  PrintBoardHook printBoard;
  if (withPrintKey) printBoard = [&env](int b, int s) { printCurrentBoard(env, b, s); };
  screen.fullScreen();
  enterResults(env.ui, env.files, env.tournament, board, section, line, printBoard);
  screen.fullScreen();
  env.ui.restoreScreenRect(1, 1, kScreenWidth, kScreenHeight, saved);
  screen.setAttribute(attribute);
  screen.setWindow(reportWindow);
  return false;
}

}  // namespace turnaj
