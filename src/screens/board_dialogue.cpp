/*
 * Asks for a range of boards and runs a report over it, board by board. runBoardReport opens the
 * output channel, puts its questions, then checks and scores each board, prints its hand records
 * if wanted and calls the caller's own printing function. A board that fails its check leads to
 * the entry screen and is passed over in the report. At the end the output is closed or, for an
 * empty range, discarded with a note.
 */
#include "screens/board_dialogue.h"

#include "reports/hand_records.h"
#include "scoring/checks.h"
#include "screens/entry_screen.h"
#include "screens/output_screen.h"
#include "screens/scoring_screen.h"

namespace turnaj {

BoardRange askBoardRange(Ui& ui, int boardCount, int lastDefault, bool escCancels, int& first,
                         int& last) {
  const KeySet& keys = escCancels ? kEnterOrEsc : kEnterOnly;
  first = ui.readByte("Od rozdani : ", 1, keys);
  // The key is looked at before the number, so after Esc the value read is not used for anything.
  if (escCancels && ui.lastKey == key::kEsc) return BoardRange::cancelled;
  if (first == 0) first = 1;
  // A first board beyond the count cancels, while a last board beyond it is cut to the count. With
  // 20 boards, 25 as the first ends the dialogue and 5 to 25 becomes 5 to 20.
  if (first > boardCount) return BoardRange::cancelled;
  ui.screen.newLine();
  last = ui.readByte("Do rozdani : ", static_cast<std::uint8_t>(lastDefault), keys);
  if (escCancels && ui.lastKey == key::kEsc) return BoardRange::cancelled;
  if (last == 0) return BoardRange::cancelled;
  if (last > boardCount) last = boardCount;
  // Both ends are valid board numbers here, but may be the wrong way round: 8 to 5 is an empty
  // range, not a cancelled one.
  return last >= first ? BoardRange::boards : BoardRange::empty;
}

FeedbackNote emptyRangeNote(int first, int last) {
  return {"Nic nevytisteno: v rozsahu rozdani " + std::to_string(first) + " - " +
          std::to_string(last) + " neni zadne rozdani"};
}

void showBoardProgress(Ui& ui, const std::string& label, int board) {
  showProgress(ui, label + std::to_string(board));
}

void showProgress(Ui& ui, const std::string& text) {
  ui.screen.gotoXY(1, 6);
  ui.screen.write(text);
  // What stood on the row before (a question's answer, a longer number) must not read as part
  // of the board number.
  ui.screen.clearToEndOfLine();
  ui.screen.newLine();
}

bool checkBoardOrEnter(ReportEnv& env, int board, bool withPrintKey) {
  // Completeness comes first here, and the first fault found ends the check. The board is not
  // checked again after the entry screen, so false is returned whatever was entered there.
  for (auto find : {findIncompleteLine, findDuplicatePlayer}) {
    if (const std::optional<CheckFault> fault = find(env.tournament, board)) {
      showCheckFault(env.ui, *fault);
      // Afterwards the report goes on over its own dialogue, and the print menu comes back
      // over its frame, not over the entry screen.
      enterResultsOver(env, board, fault->section, fault->line,
                       withPrintKey ? PrintKey::prints : PrintKey::off);
      return false;
    }
  }
  return true;
}

void analyseDeals(ReportEnv& env, int first, int last) {
  std::vector<DealRecord> records;
  for (int b = first; b <= last; ++b)
    if (auto r = env.deals.peek(b)) records.push_back(std::move(*r));
  env.analyzer.analyse(records, [&env](int done, int total) {
    showProgress(env.ui,
                 "Analyza rozdani : " + std::to_string(done) + " z " + std::to_string(total));
    // Each step is a batch of a second or more: shown at once, not throttled.
    env.ui.console.present(env.ui.screen);
  });
}

void runBoardReport(ReportEnv& env, const std::string& title, const std::string& rule,
                    int lastDefault, int dealWidth, const std::function<void(int)>& printBoard) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  openOutputChannel(ui, env.output, t.header);
  ui.screen.writeLine(title);
  ui.screen.writeLine(rule);
  const bool withDeals = ui.yesNo("S rozdanimi ?");
  // The report goes on without them, and the feedback line says so.
  const bool dealsMissing =
      withDeals && !env.deals.open(env.files, t.header.dealFileName, t.currentRound, t.fileName);
  int first = 0, last = 0;
  // Esc is no way out of this dialogue; only a first board beyond the count or a last board of 0
  // cancels it.
  const BoardRange range = askBoardRange(ui, t.boards(), lastDefault, false, first, last);
  if (range == BoardRange::boards) {
    // The analysis takes the whole range in one go, before the first board is checked or printed.
    if (withDeals && t.header.withDealAnalysis()) analyseDeals(env, first, last);
    for (int b = first; b <= last; ++b) {
      showBoardProgress(ui, "Krabice : ", b);
      if (!checkBoardOrEnter(env, b)) continue;
      // Scored just before printing, so printBoard runs on a board that has passed its checks and
      // been scored.
      scoreBoard(ui, env.files, t, b);
      if (withDeals)
        printHandRecords(env.output, env.deals, env.analyzer, env.files, t, b, 1, dealWidth);
      printBoard(b);
    }
  }
  // A cancelled range goes the other way and closes the channel like a finished report.
  if (range == BoardRange::empty) {
    env.output.discard(emptyRangeNote(first, last));
  } else {
    closeOutputChannel(ui, env.output);
  }
  // Comes after the channel has been closed or discarded, because takeNote fetches the note
  // standing then and the warning is joined to it.
  if (dealsMissing)
    env.output.tell(withWarnings({missingDealsNote(t.header.dealFileName, t.currentRound)},
                                 env.output.takeNote()));
  if (withDeals) env.deals.close();
}

}  // namespace turnaj
