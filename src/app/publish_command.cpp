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

// The publication of the round just scored: what it goes without said, every file written.
int writeScoredRound(Files& files, const Clock& clock, DealAnalyzer& analyzer,
                     const PublishOptions& options, const Tournament& t,
                     const ScoringState& scoring, std::ostream& out, std::ostream& err) {
  PublishedRound round;
  round.choices = options.choices;
  if (StorageOutcome gathered = gatherRound(files, analyzer, t, scoring, clock.now(), round);
      !gathered.ok())
    return headlessFailure(err, gathered);
  // What the pages go without is said, and the run goes on.
  for (const std::string& warning : round.warnings) tellHeadless(err, warning);
  const PublishOutcome published = writePublication(files, options.folder, round);
  if (!published.protectedFile.empty()) {
    tellHeadless(err, protectedFileText(published.protectedFile));
    return kCheckFaultExit;
  }
  for (const std::string& name : published.written) out << "Zapsano " << name << "\n";
  if (!published.storage.ok()) {
    tellHeadless(err, plainText(published.storage));
    if (const FeedbackNote note = publicationFailedNote(options.folder, published); !note.empty())
      tellHeadless(err, note.text);
    return 1;
  }
  return 0;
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
  // Before anything is written: a folder where the publication would write over a file of the
  // tournament is refused, as a fault of the travellers is.
  if (const std::string inTheWay = protectedFileInFolder(files, options.folder, t);
      !inTheWay.empty()) {
    tellHeadless(err, protectedFileText(inTheWay));
    return kCheckFaultExit;
  }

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

  return writeScoredRound(files, clock, analyzer, options, t, scoring, out, err);
}

}  // namespace turnaj
