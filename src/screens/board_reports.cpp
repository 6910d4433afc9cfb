// The dialogues of the board and player reports around their pure text: the questions, the
// checks and scoring of each board, the output channel.
#include "screens/board_reports.h"

#include <algorithm>
#include <list>
#include <optional>

#include "platform/text_file.h"
#include "reports/dense_listing.h"
#include "reports/frequency_report.h"
#include "reports/hand_records.h"
#include "reports/names_file.h"
#include "reports/names_list.h"
#include "reports/score_cards.h"
#include "reports/traveller_print.h"
#include "scoring/checks.h"
#include "screens/board_dialogue.h"
#include "screens/output_screen.h"
#include "screens/scoring_screen.h"
#include "screens/storage_screen.h"

namespace turnaj {

namespace {

// Wider than the file-message box, with its title on the border.
constexpr Rect kNamesMessageBox{3, 7, 75, 9};

// Checks (player twice, then completeness), scores and prints one board to the open channel;
// after a failed check its box has been shown and nothing is printed.
void printTraveller(ReportEnv& env, int board) {
  for (auto find : {findDuplicatePlayer, findIncompleteLine}) {
    if (const std::optional<CheckFault> fault = find(env.tournament, board)) {
      showCheckFault(env.ui, *fault);
      return;
    }
  }
  scoreBoard(env.ui, env.files, env.tournament, board);
  env.output.write(formatTraveller(env.tournament, board));
}

}  // namespace

void printNamesList(ReportEnv& env) {
  openOutputChannel(env.ui, env.output, env.tournament.header);
  env.ui.screen.clearWindow();
  std::optional<TextFile> file =
      readTextFile(env.files, findInputFile(env.files, kNamesFileName, env.tournament.fileName));
  if (!file)
    env.ui.messageBox(kNamesMessageBox, "Chyba", "Nemohu otevrit JMENA.TXT. Stisknete ESC.",
                      kEscOnly);
  else
    env.output.write(formatNamesList(*file), file->encoding);
  closeOutputChannel(env.ui, env.output);
}

void printTravellers(ReportEnv& env) {
  runBoardReport(env, " Tisk zapisovych listku", " ======================", env.tournament.boards(),
                 70, [&env](int b) {
                   printTraveller(env, b);
                   env.output.writeLine("");
                 });
}

// Each board is checked and scored just before it prints.
void printFrequencies(ReportEnv& env) {
  runBoardReport(env, " Tisk frekvenci", " ==============", 1, 40,
                 [&env](int b) { env.output.write(formatFrequencyTable(env.tournament, b)); });
}

void printDenseListing(ReportEnv& env) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  if (t.header.isIndividual()) {
    ui.screen.writeLine("Pro individualy neni implementovano. Sorry.");
    ui.readKey();
    return;
  }
  ui.screen.writeLine(" Husty tisk zapisovych listku");
  ui.screen.writeLine(" ============================");
  int first = 0, last = 0;
  const BoardRange range = askBoardRange(ui, t.boards(), t.boards(), true, first, last);
  if (range == BoardRange::empty) env.output.discard(emptyRangeNote(first, last));
  if (range != BoardRange::boards) return;
  ui.screen.newLine();
  int perGroup = ui.readByte("Pocet listku vedle sebe : ", 1, kEnterOrEsc);
  if (ui.lastKey == key::kEsc || perGroup == 0) return;
  perGroup = std::min(perGroup, kDenseMaxBoxes);
  for (int b = first; b <= last; ++b) {
    showBoardProgress(ui, "Topovani krabice : ", b);
    // The channel opens only after this pass, so F3 may print from the entry screen here.
    // A board the director has put right there is scored like the others, so its box shows
    // its true matchpoints; one still faulty is printed with what it holds.
    if (checkBoardOrEnter(env, b, true) ||
        (!findIncompleteLine(t, b) && !findDuplicatePlayer(t, b)))
      scoreBoard(ui, env.files, t, b);
  }
  openOutputChannel(ui, env.output, t.header);
  env.output.write(formatDenseListing(t, first, last, perGroup));
  closeOutputChannel(ui, env.output);
}

void printScoreCards(ReportEnv& env) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  ui.screen.writeLine(" Tisk soukromych listku");
  ui.screen.writeLine(" ======================");
  int first = ui.readInteger("Od paru c. : ", 1, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return;
  if (first <= 0) first = 1;
  if (first > kMaxContestant) return;
  ui.screen.newLine();
  int last = ui.readInteger("Do paru c. : ", 999, kEnterOrEsc);
  if (ui.lastKey == key::kEsc || last <= 0) return;
  if (last > kMaxContestant) last = kMaxContestant;
  if (last < first) return;
  ui.screen.newLine();
  int perGroup = ui.readByte("Pocet vedle sebe : ", 1, kEnterOrEsc);
  if (ui.lastKey == key::kEsc || perGroup == 0) return;
  // The cards come after the questions: the channel opens only for a range to print, and its
  // question stands on a line of its own.
  ui.screen.newLine();
  openOutputChannel(ui, env.output, t.header);
  Corrections& corrections = env.scoring.corrections;
  showStorageOutcome(ui, loadCorrections(env.files, corrections, t));
  static const std::list<Correction> kNoCorrections;
  const auto round = static_cast<std::size_t>(t.currentRound);
  const std::list<Correction>& roundCorrections =
      round < corrections.lists.size() ? corrections.lists[round] : kNoCorrections;
  env.output.write(
      formatScoreCards(t, env.scoring.totals, roundCorrections, first, last, perGroup));
  closeOutputChannel(ui, env.output);
}

void printCurrentBoard(ReportEnv& env, int board, int /*section*/) {
  openOutputChannel(env.ui, env.output, env.tournament.header);
  printHandRecords(env.output, env.deals, env.analyzer, env.files, env.tournament, board, 1, 70);
  env.deals.close();
  printTraveller(env, board);
  closeOutputChannel(env.ui, env.output);
}

}  // namespace turnaj
