#pragma once
// The App owns everything a run keeps.
#include <string>
#include <vector>

#include "core/feedback_note.h"
#include "core/output_channel.h"
#include "core/tournament.h"
#include "core/tournament_lock.h"
#include "deals/deal_file.h"
#include "deals/double_dummy.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text_screen.h"
#include "scoring/session_totals.h"
#include "screens/report_env.h"
#include "ui/ui.h"

namespace turnaj {

class App {
 public:
  App(Console& console, Files& files, Clock& clock, Printer& printer)
      : ui(screen, console), files(files), clock(clock), printer(printer), output(files, printer) {}

  // The whole run: start-up, the main loop, the end. Returns the exit code; a ProgramEnd
  // thrown from deep inside is turned into its code here as well.
  int run(const std::vector<std::string>& args);

  // "Kolo" and the start-up open: opens the tournament or creates it, asks for the round.
  void openOrCreateTournament();

  TextScreen screen;
  Ui ui;
  Files& files;
  Clock& clock;
  Printer& printer;
  Tournament tournament;
  TournamentLock lock;  // on the tournament file, from its opening to the end of the run
  ScoringState scoring;
  OutputChannel output;
  DealFileReader deals;
  DealAnalyzer analyzer;
  int mainMenuChoice = 1;
  FeedbackNote feedback;  // what the last item came to, shown under the menu until the next

  ReportEnv reportEnv() { return {ui, files, clock, tournament, scoring, output, deals, analyzer}; }
  // Stores the travellers marked unsaved; false after the failure has been shown.
  bool storeUnsaved();
  // One more try at saving corrections whose save failed; false when they are still not in
  // the file (a failure to write is shown).
  bool storeCorrections();
  // When something could not be stored: whether the director leaves it, asked in the
  // question's own frame.
  bool leaveUnstored();

 private:
  bool startUp(const std::vector<std::string>& args);  // false: nothing could be loaded
  void mainLoop();
  // The name, kind, round count and section count, one per line.
  void showTournament(const TournamentHeader& h);
  // The dialogs of openOrCreateTournament; each works on a copy of the tournament and takes
  // it over only when the round has been created or read, so a failure keeps the old round.
  void createDialog();
  void openDialog(const TournamentHeader& h);
  // Fresh travellers for a round about to be created or read, with their caption and counter;
  // ends the program after the memory message when they cannot be had.
  void allocateTravellers(Tournament& next);
};

}  // namespace turnaj
