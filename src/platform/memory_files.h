#pragma once
// Files held in memory, for tests: every operation can be made to fail, so that a test shows
// what the director is told and that nothing is lost.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/files.h"

namespace turnaj {

class MemoryFiles : public Files {
 public:
  std::unique_ptr<RecordFile> openRecords(const std::string& path, std::size_t recordSize,
                                          RecordAccess access = RecordAccess::readWrite) override;
  // The new file stands at its path only once committed.
  std::unique_ptr<NewRecordFile> createRecords(const std::string& path,
                                               std::size_t recordSize) override;
  std::optional<std::string> readText(const std::string& path) override;
  [[nodiscard]] bool replaceText(const std::string& path, const std::string& bytes) override;
  // Put at its path at the commit, unless the path's writes fail by then.
  std::unique_ptr<PreparedText> prepareText(const std::string& path,
                                            const std::string& bytes) override;
  [[nodiscard]] bool createText(const std::string& path, const std::string& bytes) override;
  [[nodiscard]] bool appendText(const std::string& path, const std::string& bytes) override;
  bool exists(const std::string& path) override { return data.contains(path); }
  // Any lock, of this program or of another, is one held in `locked`.
  LockAttempt lockFile(const std::string& path) override;
  [[nodiscard]] bool remove(const std::string& path) override;
  [[nodiscard]] bool makeDirectory(const std::string& path) override;
  std::vector<std::string> findFiles(const std::string& dir, const std::string& wildcard) override;

  // File contents by path ("dir/name"; no directory for the current one).
  std::map<std::string, std::string> data;
  std::set<std::string> directories;  // made by makeDirectory
  // Paths whose writes (record writes, flushes, replace, append, create) fail, as on a full
  // disk (errno ENOSPC).
  std::set<std::string> failWrites;
  // Paths that cannot be opened or read (errno EIO).
  std::set<std::string> failReads;
  // Paths whose prepared text is written but cannot be put in place (a rename that fails).
  std::set<std::string> failCommits;
  // Paths the user may read but not write: opened for changing they fail (EACCES), opened for
  // reading they read, and their record writes fail.
  std::set<std::string> readOnly;
  // Paths whose lock is held; a lock taken is there until it is dropped.
  std::shared_ptr<std::set<std::string>> locked = std::make_shared<std::set<std::string>>();
  int recordWrites = 0;  // record writes that reached a file
  int flushes = 0;       // flushes and commits that reached a file
};

}  // namespace turnaj
