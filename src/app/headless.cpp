#include "app/headless.h"

#include "core/tournament_file.h"

namespace turnaj {

void tellLine(std::ostream& err, const std::string& line) { err << "turnaj: " << line << "\n"; }

int fileFailure(std::ostream& err, const StorageOutcome& o) {
  tellLine(err, plainText(o));
  return 1;
}

StorageOutcome openTournamentHeader(Files& files, const std::string& name, Tournament& t) {
  t.fileName = resolveNameCase(files, name);
  auto file = files.openRecords(t.fileName, kRecordSize);
  if (!file)
    return {files.exists(t.fileName) ? StorageFailure::readFailed : StorageFailure::cannotOpen,
            t.fileName};
  return readCheckedHeader(*file, t.fileName, t.header);
}

StorageOutcome readWantedRound(Files& files, Tournament& t, int round,
                               const std::function<bool(const Tournament&)>& wanted, bool& found) {
  const int first = round != 0 ? round : t.header.roundCount;
  const int last = round != 0 ? round : 1;
  found = false;
  for (int r = first; r >= last && !found; --r) {
    t.currentRound = r;
    if (StorageOutcome made = allocateTravellers(t); !made.ok()) return made;
    if (StorageOutcome read = readRound(files, t); !read.ok()) return read;
    found = round != 0 || wanted(t);
  }
  return {};
}

bool roundExists(std::ostream& err, const Tournament& t, int round) {
  if (round <= t.header.roundCount) return true;
  tellLine(err, "kolo " + std::to_string(round) + ": " + t.fileName + " ma jen " +
                    std::to_string(t.header.roundCount) + " kol");
  return false;
}

}  // namespace turnaj
