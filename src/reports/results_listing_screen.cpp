// "Vysledky": the questions, the results files and the names file around the pure listing.
#include "core/storage_screen.h"
#include "reports/names_list.h"
#include "reports/results_listing.h"
#include "reports/results_reports.h"

namespace turnaj {

void printResultsListing(ReportEnv& env) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  ui.screen.write("Tisk vysledku ");
  ui.screen.newLine();
  env.output.open(ui, t.header);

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
      combined = round == 0;
    }
  }

  const TournamentKind kind = t.header.tournamentKind();
  if (combined) {
    std::vector<CombinedSession> sessions;
    for (int r : rounds) {
      std::optional<std::string> text =
          env.files.readText(resolveNameCase(env.files, resultsFileName(t, r)));
      sessions.push_back({r, text ? std::optional(parseResultsFile(*text)) : std::nullopt});
    }
    const NamesFile names = loadNames(env.files, t.fileName);
    env.output.write(combinedListing(kind, sessions, t.header.weightRoundsByBoards != 0, names),
                     names.encoding());
    env.output.close(ui);
    return;
  }

  const std::string name = resultsFileName(t, round);
  std::optional<std::string> text = env.files.readText(resolveNameCase(env.files, name));
  if (!text) {
    env.output.discard();
    showStorageOutcome(ui, {StorageFailure::cannotOpen, name});
    return;
  }
  int passes = 1;
  if (t.loaded && round == t.currentRound && ui.yesNo("Po linkach? ")) {
    passes = kind == TournamentKind::individual ? 4 : 2;
  }
  const NamesFile names = loadNames(env.files, t.fileName);
  env.output.write(singleRoundListing(kind, parseResultsFile(*text), round, passes, names),
                   names.encoding());
  env.output.close(ui);
}

}  // namespace turnaj
