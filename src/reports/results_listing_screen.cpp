// "Vysledky": the questions, the results files and the names file around the pure listing.
#include <algorithm>
#include <cctype>

#include "core/storage_screen.h"
#include "reports/names_list.h"
#include "reports/results_listing.h"
#include "reports/results_reports.h"

namespace turnaj {

namespace {

bool readsImpFiles(const Tournament& t) {
  const TournamentKind k = t.header.tournamentKind();
  return k == TournamentKind::skupinovka || k == TournamentKind::instant;
}

std::string resultsFileName(const Tournament& t, int round) {
  return tournamentBaseName(t.fileName) + (readsImpFiles(t) ? ".IV" : ".VY") +
         std::to_string(round);
}

// The rounds whose results files stand beside the tournament file, ascending. Only names
// ending in a round number count, so a copy such as T.VY1.BAK is not taken for a round.
std::vector<int> roundsFound(Files& files, const Tournament& t) {
  const std::string base = tournamentBaseName(t.fileName);
  const std::string prefix = fileNamePart(base) + (readsImpFiles(t) ? ".IV" : ".VY");
  std::vector<int> rounds;
  for (const std::string& name : files.findFiles(directoryPart(base), prefix + "*")) {
    const std::string suffix = name.substr(prefix.size());
    if (suffix.empty() || suffix.size() > 4 ||
        !std::all_of(suffix.begin(), suffix.end(),
                     [](unsigned char c) { return std::isdigit(c); })) {
      continue;
    }
    const int r = std::stoi(suffix);
    if (r >= 1) rounds.push_back(r);
  }
  std::sort(rounds.begin(), rounds.end());
  rounds.erase(std::unique(rounds.begin(), rounds.end()), rounds.end());
  return rounds;
}

std::optional<std::string> readBeside(Files& files, const std::string& path) {
  return files.readText(resolveNameCase(files, path));
}

// The names file of the current directory, the one the names list prints.
NamesFile loadNames(Files& files) {
  std::optional<std::string> text = readBeside(files, kNamesFileName);
  return text ? NamesFile(*text) : NamesFile();
}

}  // namespace

void printResultsListing(ReportEnv& env) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  ui.screen.write("Tisk vysledku ");
  ui.screen.newLine();
  env.output.open(ui, t.header);

  const std::vector<int> rounds = roundsFound(env.files, t);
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
      std::optional<std::string> text = readBeside(env.files, resultsFileName(t, r));
      sessions.push_back({r, text ? std::optional(parseResultsFile(*text)) : std::nullopt});
    }
    const NamesFile names = loadNames(env.files);
    env.output.write(combinedListing(kind, sessions, t.header.weightRoundsByBoards != 0, names),
                     names.encoding());
    env.output.close(ui);
    return;
  }

  const std::string name = resultsFileName(t, round);
  std::optional<std::string> text = readBeside(env.files, name);
  if (!text) {
    env.output.discard();
    showStorageOutcome(ui, {StorageFailure::cannotOpen, name});
    return;
  }
  int passes = 1;
  if (t.loaded && round == t.currentRound && ui.yesNo("Po linkach? ")) {
    passes = kind == TournamentKind::individual ? 4 : 2;
  }
  const NamesFile names = loadNames(env.files);
  env.output.write(singleRoundListing(kind, parseResultsFile(*text), round, passes, names),
                   names.encoding());
  env.output.close(ui);
}

}  // namespace turnaj
