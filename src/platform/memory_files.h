#pragma once
// Files held in memory, for tests: every operation can be made to fail, so that a test shows
// what the director is told and that nothing is lost.
#include <map>
#include <set>
#include <string>

#include "platform/files.h"

namespace turnaj {

class MemoryFiles : public Files {
 public:
  std::unique_ptr<RecordFile> openRecords(const std::string& path, std::size_t recordSize) override;
  // The new file stands at its path only once committed.
  std::unique_ptr<NewRecordFile> createRecords(const std::string& path,
                                               std::size_t recordSize) override;
  std::optional<std::string> readText(const std::string& path) override;
  bool replaceText(const std::string& path, const std::string& bytes) override;
  // Put at its path at the commit, unless the path's writes fail by then.
  std::unique_ptr<PreparedText> prepareText(const std::string& path,
                                            const std::string& bytes) override;
  bool appendText(const std::string& path, const std::string& bytes) override;
  bool exists(const std::string& path) override { return data.contains(path); }
  bool remove(const std::string& path) override {
    return !failWrites.contains(path) && data.erase(path) > 0;
  }
  bool makeDirectory(const std::string& path) override {
    if (failWrites.contains(path)) return false;
    directories.insert(path);
    return true;
  }
  std::vector<std::string> findFiles(const std::string& dir, const std::string& wildcard) override;

  // File contents by path ("dir/name"; no directory for the current one).
  std::map<std::string, std::string> data;
  std::set<std::string> directories;  // made by makeDirectory
  // Paths whose writes (record writes, flushes, replace, append, create) fail.
  std::set<std::string> failWrites;
  // Paths that cannot be opened or read.
  std::set<std::string> failReads;
  int recordWrites = 0;  // record writes that reached a file
  int flushes = 0;       // flushes and commits that reached a file
};

}  // namespace turnaj
