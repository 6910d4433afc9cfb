#include "app/publish_command.h"

#include <algorithm>

#include "core/storage_outcome.h"
#include "core/tournament_file.h"
#include "publish/publication.h"
#include "scoring/scoring_run.h"

namespace turnaj {

namespace {

void tell(std::ostream& err, const std::string& line) { err << "turnaj: " << line << "\n"; }

int fileFailure(std::ostream& err, const StorageOutcome& o) {
  tell(err, plainText(o));
  return 1;
}

// A fault's message as its box shows it, on one line and without the key to press.
std::string faultLine(const std::string& message) {
  std::string text;
  for (char c : message) text += c == '\r' || c == '\n' ? ' ' : c;
  for (const char* key : {"Stisknete ESC", "Stiskente ESC"}) text = text.substr(0, text.find(key));
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

bool hasResults(const Tournament& t) {
  return std::any_of(t.travellers.begin(), t.travellers.end(), [](const Traveller& tr) {
    return std::any_of(tr.lines.begin(), tr.lines.end(),
                       [](const TravellerLine& l) { return !l.isEmpty(); });
  });
}

// The publication of the round just scored: what it goes without said, every file written.
int writeScoredRound(Files& files, const Clock& clock, DealAnalyzer& analyzer,
                     const PublishOptions& options, const Tournament& t,
                     const ScoringState& scoring, std::ostream& out, std::ostream& err) {
  PublishedRound round;
  round.choices = options.choices;
  if (StorageOutcome gathered = gatherRound(files, analyzer, t, scoring, clock.now(), round);
      !gathered.ok())
    return fileFailure(err, gathered);
  // What the pages go without is said, and the run goes on.
  for (const std::string& warning : round.warnings) tell(err, warning);
  const PublishOutcome published = writePublication(files, options.folder, round);
  if (!published.protectedFile.empty()) {
    tell(err, protectedFileText(published.protectedFile));
    return kCheckFaultExit;
  }
  for (const std::string& name : published.written) out << "Zapsano " << name << "\n";
  if (!published.storage.ok()) {
    tell(err, plainText(published.storage));
    tell(err, publicationFailedNote(options.folder, published).text);
    return 1;
  }
  return 0;
}

}  // namespace

int runPublishCommand(Files& files, const Clock& clock, DealAnalyzer& analyzer,
                      const PublishOptions& options, std::ostream& out, std::ostream& err) {
  Tournament t;
  t.fileName = resolveNameCase(files, options.fileName);
  TournamentHeader header;
  {
    auto file = files.openRecords(t.fileName, kRecordSize);
    if (!file) {
      return fileFailure(
          err, {files.exists(t.fileName) ? StorageFailure::readFailed : StorageFailure::cannotOpen,
                t.fileName});
    }
    if (StorageOutcome checked = readCheckedHeader(*file, t.fileName, header); !checked.ok())
      return fileFailure(err, checked);
  }
  t.header = header;
  if (options.round > header.roundCount) {
    tell(err, "kolo " + std::to_string(options.round) + ": " + t.fileName + " ma jen " +
                  std::to_string(header.roundCount) + " kol");
    return kBadArgumentsExit;
  }
  // The round asked for, or the last one with a result typed in.
  const int first = options.round != 0 ? options.round : header.roundCount;
  const int last = options.round != 0 ? options.round : 1;
  bool found = false;
  for (int r = first; r >= last && !found; --r) {
    t.currentRound = r;
    if (StorageOutcome made = allocateTravellers(t); !made.ok()) return fileFailure(err, made);
    if (StorageOutcome read = readRound(files, t); !read.ok()) return fileFailure(err, read);
    found = options.round != 0 || hasResults(t);
  }
  if (!found) {
    tell(err, "v turnaji " + t.fileName + " neni zapsan zadny vysledek");
    return kCheckFaultExit;
  }
  applySettingsDefaults(t.header);
  t.loaded = true;
  // Before anything is written: a folder where the publication would write over a file of the
  // tournament is refused, as a fault of the travellers is.
  if (const std::string inTheWay = protectedFileInFolder(files, options.folder, t);
      !inTheWay.empty()) {
    tell(err, protectedFileText(inTheWay));
    return kCheckFaultExit;
  }

  ScoringState scoring;
  resetCorrections(scoring.corrections, files, t);
  const QuietScoring scored = scoreRoundQuietly(files, clock, t, scoring);
  if (scored.fault) {
    const CheckFault& f = *scored.fault;
    tell(err, faultLine(f.message) + " (krabice " + std::to_string(scored.faultBoard) + ", sekce " +
                  std::to_string(f.section) + ", radek " + std::to_string(f.line) + ")");
    return kCheckFaultExit;
  }
  if (scored.oddSidesBoard != 0) {
    tell(err, "Chyba v zapisovych listcich (krabice " + std::to_string(scored.oddSidesBoard) + ")");
    return kCheckFaultExit;
  }
  for (const StorageOutcome& notice : scored.notices) tell(err, plainText(notice));
  for (const std::string& name : scored.written) out << "Zapsano " << name << "\n";
  if (!scored.failure.ok()) return fileFailure(err, scored.failure);

  return writeScoredRound(files, clock, analyzer, options, t, scoring, out, err);
}

}  // namespace turnaj
