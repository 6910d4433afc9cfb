#pragma once
// A tournament on in-memory files, for the tournament core's tests.
#include <cerrno>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "core/tournament_file.h"
#include "platform/memory_files.h"
#include "support/records.h"
#include "support/tournaments.h"

namespace turnaj {

// Outcomes print as their plain text in test failures.
inline void PrintTo(const StorageOutcome& o, std::ostream* out) {
  *out << "{" << static_cast<int>(o.failure) << " \"" << o.fileName << "\" " << o.line << " errno "
       << o.error << ": " << plainText(o) << "}";
}

}  // namespace turnaj

namespace turnaj::testing {

// Memory files whose flushes can fail alone: the write reached the file but not the disk, which
// is full (ENOSPC), as the memory files' failing writes find it.
class FlushFailingFiles : public MemoryFiles {
 public:
  std::set<std::string> failFlushes;

  static bool diskFull() {
    errno = ENOSPC;
    return false;
  }

  std::unique_ptr<RecordFile> openRecords(const std::string& path, std::size_t recordSize,
                                          RecordAccess access = RecordAccess::readWrite) override {
    return wrap(MemoryFiles::openRecords(path, recordSize, access), path);
  }
  std::unique_ptr<NewRecordFile> createRecords(const std::string& path,
                                               std::size_t recordSize) override {
    auto f = MemoryFiles::createRecords(path, recordSize);
    if (!f) return f;
    return std::make_unique<NewFile>(std::move(f), failFlushes.contains(path));
  }

 private:
  class File : public RecordFile {
   public:
    File(std::unique_ptr<RecordFile> inner, bool failFlush)
        : RecordFile(inner->recordSize()), inner_(std::move(inner)), failFlush_(failFlush) {}
    bool readRecords(std::uint64_t i, std::uint8_t* r, std::size_t n) override {
      return inner_->readRecords(i, r, n);
    }
    bool writeRecords(std::uint64_t i, const std::uint8_t* r, std::size_t n) override {
      return inner_->writeRecords(i, r, n);
    }
    bool flush() override { return !failFlush_ ? inner_->flush() : diskFull(); }
    std::uint64_t recordCount() override { return inner_->recordCount(); }

   private:
    std::unique_ptr<RecordFile> inner_;
    bool failFlush_;
  };
  class NewFile : public NewRecordFile {
   public:
    NewFile(std::unique_ptr<NewRecordFile> inner, bool failFlush)
        : NewRecordFile(inner->recordSize()), inner_(std::move(inner)), failFlush_(failFlush) {}
    bool readRecords(std::uint64_t i, std::uint8_t* r, std::size_t n) override {
      return inner_->readRecords(i, r, n);
    }
    bool writeRecords(std::uint64_t i, const std::uint8_t* r, std::size_t n) override {
      return inner_->writeRecords(i, r, n);
    }
    bool flush() override { return !failFlush_ ? inner_->flush() : diskFull(); }
    std::uint64_t recordCount() override { return inner_->recordCount(); }
    bool commit() override { return !failFlush_ ? inner_->commit() : diskFull(); }

   private:
    std::unique_ptr<NewRecordFile> inner_;
    bool failFlush_;
  };
  std::unique_ptr<RecordFile> wrap(std::unique_ptr<RecordFile> f, const std::string& path) const {
    if (!f) return f;
    return std::make_unique<File>(std::move(f), failFlushes.contains(path));
  }
};

struct CoreFixture {
  FlushFailingFiles files;
  // Of 40 boards with the default settings, not yet created or opened.
  Tournament t;

  CoreFixture(int rounds = 2, int sections = 1)
      : t(makeTournament({.sections = sections,
                          .boards = 40,
                          .rounds = rounds,
                          .fileName = "T.LIS",
                          .name = "Turnaj"})) {
    t.loaded = false;
    applySettingsDefaults(t.header);
  }

  // Creates the file with empty travellers.
  void create() {
    if (!allocateTravellers(t).ok() || !createTournamentFile(files, t).ok())
      throw std::runtime_error("create failed");
  }
  Record record(std::uint64_t index) const { return recordAt(files.data.at(t.fileName), index); }
  void putRecord(std::uint64_t index, const Record& r) {
    putRecordAt(files.data[t.fileName], index, r);
  }
};

}  // namespace turnaj::testing
