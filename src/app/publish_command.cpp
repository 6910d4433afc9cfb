#include "app/publish_command.h"

#include "app/headless_round.h"
#include "core/storage_outcome.h"
#include "core/tournament_file.h"
#include "publish/publication.h"
#include "scoring/scoring_run.h"

namespace turnaj {

namespace {

// A fault's message as its box shows it, on one line and without the key to press.
std::string faultLine(const std::string& message) {
  std::string text;
  for (char c : message) text += c == '\r' || c == '\n' ? ' ' : c;
  for (const char* key : {"Stisknete ESC", "Stiskente ESC"}) text = text.substr(0, text.find(key));
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

}  // namespace

int runPublishCommand(Files& files, const Clock& clock, DealAnalyzer& analyzer,
                      const PublishOptions& options, std::ostream& out, std::ostream& err) {
  Tournament t;
  if (StorageOutcome opened = openTournamentHeader(files, options.fileName, t); !opened.ok())
    return headlessFailure(err, opened);
  // The round asked for, or the last one with a result typed in.
  if (const int code = readHeadlessRound(files, t, options.round, roundHasResults,
                                         "v turnaji " + t.fileName + " neni zapsan zadny vysledek",
                                         kCheckFaultExit, err);
      code != 0)
    return code;

  ScoringState scoring;
  resetCorrections(scoring.corrections, files, t);
  const ScoringOutcome scored = scoreRoundQuietly(files, clock, t, scoring);
  if (scored.fault) {
    const CheckFault& f = *scored.fault;
    tellHeadless(err, faultLine(f.message) + " (krabice " + std::to_string(scored.faultBoard) +
                          ", sekce " + std::to_string(f.section) + ", radek " +
                          std::to_string(f.line) + ")");
    return kCheckFaultExit;
  }
  if (scored.oddSidesBoard != 0) {
    tellHeadless(
        err, "Chyba v zapisovych listcich (krabice " + std::to_string(scored.oddSidesBoard) + ")");
    return kCheckFaultExit;
  }
  for (const StorageOutcome& notice : scored.notices) tellHeadless(err, plainText(notice));
  for (const std::string& name : scored.written) out << "Zapsano " << name << "\n";
  if (!scored.failure.ok()) return headlessFailure(err, scored.failure);

  PublishedRound round;
  if (StorageOutcome gathered = gatherRound(files, analyzer, t, scoring, clock.now(), round);
      !gathered.ok())
    return headlessFailure(err, gathered);
  const PublishOutcome published = writePublication(files, options.folder, round);
  for (const std::string& name : published.written) out << "Zapsano " << name << "\n";
  if (!published.storage.ok()) return headlessFailure(err, published.storage);
  return 0;
}

}  // namespace turnaj
