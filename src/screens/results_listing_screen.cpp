// "Vysledky" and "Korekce": the questions, the results files, the names file and the
// corrections file around the pure listings.
#include "reports/corrections_listing.h"
#include "reports/names_list.h"
#include "reports/results_listing.h"
#include "scoring/results_file.h"
#include "screens/output_screen.h"
#include "screens/results_reports.h"
#include "screens/storage_screen.h"

namespace turnaj {

// Lists the results of one round or of all rounds together, and prints the corrections, each
// through the output channel that is opened before the listing is built and closed after it is
// written. The results come from the files found for the tournament's rounds, with the names read
// separately and their encoding passed on with the text. Questions are asked only where there is a
// choice to make.
void printResultsListing(ReportEnv& env) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  ui.screen.write("Tisk vysledku ");
  ui.screen.newLine();
  openOutputChannel(ui, env.output, t.header);

  const std::vector<int> rounds = roundsWithResultsFiles(env.files, t);
  bool combined = false;
  // With one results file or none, the round just scored is the one to list.
  int round = t.currentRound;
  if (rounds.size() > 1) {
    combined = ui.yesNo("Vysledky vsech " + std::to_string(rounds.size()) + " kol dohromady ? ");
    if (!combined) {
      ui.screen.newLine();
      round =
          ui.readInteger("Cislo kola : ", static_cast<std::int16_t>(t.currentRound), kEnterOnly);
      ui.screen.newLine();
      // Round 0 is a second way to the combined listing: with three files, N to the question and
      // then 0 still lists all three.
      combined = round == 0;
    }
  }

  const TournamentKind kind = t.header.tournamentKind();
  if (combined) {
    const std::vector<CombinedSession> sessions = readCombinedSessions(env.files, t, rounds);
    const NamesFile names = loadNames(env.files, t.fileName);
    env.output.write(combinedListing(kind, sessions, t.header.weightRoundsByBoards != 0, names),
                     names.encoding());
    closeOutputChannel(ui, env.output);
    return;
  }

  const std::optional<ResultsFileData> file = readResultsFile(env.files, t, round);
  if (!file) {
    // The channel is already open here, so the report is discarded instead of closed, and the
    // missing results file is the only fault told.
    env.output.discard();
    showStorageOutcome(ui, {StorageFailure::cannotOpen, resultsFileName(t, round)});
    return;
  }
  int passes = 1;
  // The question comes only for the current round of a loaded tournament. With round 3 current,
  // listing round 2 skips it and makes one pass; a yes gives four passes for individuals and two
  // for the other kinds.
  if (t.loaded && round == t.currentRound && ui.yesNo("Po linkach? ")) {
    passes = kind == TournamentKind::individual ? 4 : 2;
  }
  const NamesFile names = loadNames(env.files, t.fileName);
  env.output.write(singleRoundListing(kind, *file, round, passes, names), names.encoding());
  closeOutputChannel(ui, env.output);
}

void printCorrectionsListing(ReportEnv& env) {
  Corrections& c = env.scoring.corrections;
  // A failed load is told but does not stop the listing, which then prints whatever the
  // corrections hold.
  showStorageOutcome(env.ui, loadCorrections(env.files, c, env.tournament));
  openOutputChannel(env.ui, env.output, env.tournament.header);
  env.output.write(correctionsListing(c, env.tournament.currentRound));
  closeOutputChannel(env.ui, env.output);
}

}  // namespace turnaj
