#pragma once
// A tournament on in-memory files with a scripted keyboard, for the tournament core's tests.
#include <cerrno>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

#include "core/recording_console.h"
#include "core/storage_screen.h"
#include "core/tournament.h"
#include "core/tournament_file.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "platform/text_screen.h"
#include "support/records.h"
#include "support/screen_rows.h"
#include "support/tournaments.h"
#include "ui/ui.h"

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

  std::unique_ptr<RecordFile> openRecords(const std::string& path,
                                          RecordAccess access = RecordAccess::readWrite) override {
    return wrap(MemoryFiles::openRecords(path, access), path);
  }
  std::unique_ptr<NewRecordFile> createRecords(const std::string& path) override {
    auto f = MemoryFiles::createRecords(path);
    if (!f) return f;
    return std::make_unique<NewFile>(std::move(f), failFlushes.contains(path));
  }

 private:
  class File : public RecordFile {
   public:
    File(std::unique_ptr<RecordFile> inner, bool failFlush)
        : inner_(std::move(inner)), failFlush_(failFlush) {}
    bool read(std::uint64_t i, Record& r) override { return inner_->read(i, r); }
    bool write(std::uint64_t i, const Record& r) override { return inner_->write(i, r); }
    bool flush() override { return !failFlush_ ? inner_->flush() : diskFull(); }
    std::uint64_t recordCount() override { return inner_->recordCount(); }

   private:
    std::unique_ptr<RecordFile> inner_;
    bool failFlush_;
  };
  class NewFile : public NewRecordFile {
   public:
    NewFile(std::unique_ptr<NewRecordFile> inner, bool failFlush)
        : inner_(std::move(inner)), failFlush_(failFlush) {}
    bool read(std::uint64_t i, Record& r) override { return inner_->read(i, r); }
    bool write(std::uint64_t i, const Record& r) override { return inner_->write(i, r); }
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
  TextScreen screen;
  RecordingConsole console;
  Ui ui{screen, console};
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
    screen.setWindow(2, 6, 78, 23);
  }

  // The text of the common message box (columns 10-70, rows 10-12) as last shown.
  std::string boxText() const { return trimmed(console.lastPresented.rowText(11, 11, 69)); }
  std::string row(int y) const { return trimmed(screen.rowText(y)); }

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
