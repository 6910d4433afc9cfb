#include "app/headless_round.h"

#include "app/options.h"
#include "core/tournament_file.h"

namespace turnaj {

void tellHeadless(std::ostream& err, const std::string& line) { err << "turnaj: " << line << "\n"; }

int headlessFailure(std::ostream& err, const StorageOutcome& outcome) {
  tellHeadless(err, plainText(outcome));
  return 1;
}

StorageOutcome openTournamentHeader(Files& files, const std::string& fileName, Tournament& t) {
  t.fileName = resolveNameCase(files, fileName);
  // Only read: these runs write no byte of it, so a read-only file serves, and a program that
  // has it open is no hindrance.
  auto file = files.openRecords(t.fileName, kRecordSize, RecordAccess::readOnly);
  if (!file) {
    const StorageOutcome failed = systemFailure(StorageFailure::readFailed, t.fileName);
    return files.exists(t.fileName)
               ? failed
               : StorageOutcome{StorageFailure::cannotOpen, t.fileName, 0, failed.error};
  }
  return readCheckedHeader(*file, t.fileName, t.header);
}

int readHeadlessRound(Files& files, Tournament& t, int round,
                      const std::function<bool(const Tournament&)>& wanted, const std::string& none,
                      int noneExit, std::ostream& err) {
  if (round > t.header.roundCount) {
    tellHeadless(err, "kolo " + std::to_string(round) + ": " + t.fileName + " ma jen " +
                          std::to_string(t.header.roundCount) + " kol");
    return kBadArgumentsExit;
  }
  const int first = round != 0 ? round : t.header.roundCount;
  const int last = round != 0 ? round : 1;
  bool found = false;
  for (int r = first; r >= last && !found; --r) {
    t.currentRound = r;
    if (StorageOutcome made = allocateTravellers(t); !made.ok()) return headlessFailure(err, made);
    if (StorageOutcome read = readRound(files, t); !read.ok()) return headlessFailure(err, read);
    found = round != 0 || wanted(t);
  }
  if (!found) {
    tellHeadless(err, none);
    return noneExit;
  }
  applySettingsDefaults(t.header);
  t.loaded = true;
  return 0;
}

}  // namespace turnaj
