#pragma once
// One program at a time changes a tournament file. Every run that opens one to change it (the
// director's at the terminal, and any run without a terminal that stores into it) holds this
// lock on it for as long as it has it open; a second program on the same file is refused
// instead of overwriting what the first stores. The system lets the lock go when the process
// ends however it ends, so a killed program leaves nothing behind. A run that only reads the
// file (--publish) needs no lock.
#include <memory>
#include <string>

#include "core/storage_outcome.h"
#include "platform/files.h"

namespace turnaj {

class TournamentLock {
 public:
  // Takes the lock on the file, unless it is held for that file already (another file's lock
  // is let go first). Done when this program holds it; heldElsewhere when another program has
  // the file open, with its name; readFailed when the file cannot be opened to be locked.
  StorageOutcome take(Files& files, const std::string& fileName);
  bool holds(const std::string& fileName) const { return lock_ && fileName_ == fileName; }
  void release();

 private:
  std::string fileName_;
  std::unique_ptr<FileLock> lock_;
};

}  // namespace turnaj
