#pragma once
// The pieces of dialogue the board reports share: the board range, the progress line, the
// checks that send the director to the entry screen.
#include <cstdint>
#include <functional>
#include <string>

#include "core/feedback_note.h"
#include "screens/report_env.h"

namespace turnaj {

enum class BoardRange : std::uint8_t {
  boards,     // first..last, at least one board
  empty,      // the last board before the first: nothing to print, and the director is told
  cancelled,  // Esc or a value out of range: the report ends without a word
};
// "Od rozdani : " then, on a new line, "Do rozdani : ". A value out of range cancels; with
// escCancels Esc does too.
BoardRange askBoardRange(Ui& ui, int boardCount, int lastDefault, bool escCancels, int& first,
                         int& last);
// The feedback note of a range that held no board: nothing was printed.
FeedbackNote emptyRangeNote(int first, int last);
// At column 1, row 6 of the report window: label, board, line end; overwrites itself.
void showBoardProgress(Ui& ui, const std::string& label, int board);
void showProgress(Ui& ui, const std::string& text);
// The completeness check, then the player-twice check; a fault opens the entry screen at its
// section and line. True when the board passed both. F3 prints there only when the report does
// not hold the output channel open (withPrintKey), since that print opens the channel itself.
bool checkBoardOrEnter(ReportEnv& env, int board, bool withPrintKey = false);
// The double-dummy analysis of the deals of boards first to last, solved together before the
// boards are printed, with its progress on the report's progress line.
void analyseDeals(ReportEnv& env, int first, int last);
// The frequency report and the traveller print: the channel opened first, the title and its
// rule, "S rozdanimi ?", the range, then per board the progress, the checks and the scoring;
// printBoard prints a board that passed, after its hand record centred in dealWidth columns
// when one was asked for (and its analysis, when the tournament asks for that). The channel and the
// deal file are closed however the report ends.
void runBoardReport(ReportEnv& env, const std::string& title, const std::string& rule,
                    int lastDefault, int dealWidth, const std::function<void(int)>& printBoard);

}  // namespace turnaj
