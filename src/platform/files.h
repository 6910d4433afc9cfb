#pragma once
// All file access of the program goes through Files, so that tests can make a write fail (a
// full disk, a read-only file) and check that the director is told and nothing is lost.
// Names are opened as they are; nothing is handed to a shell. An operation that fails leaves
// errno at the operating system's reason, for the outcome that tells of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace turnaj {

// A file of fixed-size records, open for reading and writing. The size of its records is
// given when it is opened or begun; what they hold is the business of the layer above.
class RecordFile {
 public:
  explicit RecordFile(std::size_t recordSize) : recordSize_(recordSize) {}
  virtual ~RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  std::size_t recordSize() const { return recordSize_; }
  // Record `index` (from 0) into out, which holds recordSize() bytes; false when it cannot be
  // read, the end of the file among the reasons, or out is of another size.
  bool read(std::uint64_t index, std::span<std::uint8_t> out) {
    return out.size() == recordSize_ && readRecords(index, out.data(), 1);
  }
  // Writes record `index` from rec, which holds recordSize() bytes; the file grows to hold it.
  [[nodiscard]] bool write(std::uint64_t index, std::span<const std::uint8_t> rec) {
    return rec.size() == recordSize_ && writeRecords(index, rec.data(), 1);
  }
  // Reads count consecutive records into bytes (count * recordSize() of them), starting at
  // record first. Opening a round reads it whole.
  virtual bool readRecords(std::uint64_t first, std::uint8_t* bytes, std::size_t count) = 0;
  // Writes count consecutive records from bytes (count * recordSize() of them), starting at
  // record first. Creating a tournament writes a round at a time.
  [[nodiscard]] virtual bool writeRecords(std::uint64_t first, const std::uint8_t* bytes,
                                          std::size_t count) = 0;
  // Pushes what was written to the disk; a write counts as stored only after this succeeds.
  [[nodiscard]] virtual bool flush() = 0;
  virtual std::uint64_t recordCount() = 0;

 private:
  std::size_t recordSize_;
};

// A record file being made whole. Until commit() nothing stands at its path: it is written
// under a temporary name beside it (or none at all), so a run cut short leaves no half-made
// file in the way. commit() syncs it and puts it at the path, over any file there; dropped
// without a commit, it is taken away.
class NewRecordFile : public RecordFile {
 public:
  using RecordFile::RecordFile;
  [[nodiscard]] virtual bool commit() = 0;
};

// A text file written whole but not yet in place: its bytes are on the disk under a temporary
// name beside its path. commit() puts it at the path, over any file there (whose permission bits
// it keeps); dropped without a commit, it is taken away. Several files prepared so can all be put
// in place once every one of them is written, so a full disk halfway leaves none of them.
class PreparedText {
 public:
  virtual ~PreparedText() = default;
  [[nodiscard]] virtual bool commit() = 0;
};

// A lock on a file that one program at a time can hold (flock), kept while the object lives
// and let go by the system when the process ends however it ends: a killed program leaves
// none behind.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

struct LockAttempt {
  enum class Result { taken, heldElsewhere, failed };
  Result result = Result::failed;
  std::unique_ptr<FileLock> lock;  // taken: held until it is dropped
  int error = 0;                   // failed: the operating system's error code
};

// How a record file is opened: to be read and changed, or only read (a file the user may not
// write, a run that writes none of it).
enum class RecordAccess { readWrite, readOnly };

class Files {
 public:
  virtual ~Files() = default;

  // Opens an existing file of records of recordSize bytes, for reading and writing unless
  // told; nullptr when it cannot be opened so. A file opened only for reading fails every write.
  virtual std::unique_ptr<RecordFile> openRecords(
      const std::string& path, std::size_t recordSize,
      RecordAccess access = RecordAccess::readWrite) = 0;
  // Begins a new file of records of recordSize bytes for path; nullptr when it cannot be begun.
  virtual std::unique_ptr<NewRecordFile> createRecords(const std::string& path,
                                                       std::size_t recordSize) = 0;

  // The whole content of a file; nullopt when it cannot be opened or read.
  virtual std::optional<std::string> readText(const std::string& path) = 0;
  // Writes a file whole: to a temporary file beside it, synced, then renamed over the old one,
  // whose permission bits it keeps.
  [[nodiscard]] virtual bool replaceText(const std::string& path, const std::string& bytes) = 0;
  // Writes a file whole as replaceText does, but leaves it beside its path until commit();
  // nullptr when it cannot be written.
  virtual std::unique_ptr<PreparedText> prepareText(const std::string& path,
                                                    const std::string& bytes) = 0;
  // Writes a new file whole, only when nothing at all stands at its name (a file, a symbolic
  // link, a FIFO: false with errno EEXIST, and nothing there is touched or followed). It
  // appears at its name complete and synced, or not at all.
  [[nodiscard]] virtual bool createText(const std::string& path, const std::string& bytes) = 0;
  // Appends to a file, creating it when missing.
  [[nodiscard]] virtual bool appendText(const std::string& path, const std::string& bytes) = 0;
  // The same, returning only once the bytes (and a file just created, in its folder) are on
  // the disk: a journal whose every line must survive a power cut.
  [[nodiscard]] virtual bool appendTextSynced(const std::string& path, const std::string& bytes) {
    return appendText(path, bytes);
  }

  virtual bool exists(const std::string& path) = 0;
  // The lock of an existing regular file, for this program alone: taken, held by another
  // program (or another lock of this one), or failed (no such file, not to be opened).
  virtual LockAttempt lockFile(const std::string& path) = 0;
  // Deletes a file; false when it cannot. Used to take away a file the program itself began
  // and could not finish, so that it does not stand in the way of the next try.
  [[nodiscard]] virtual bool remove(const std::string& path) {
    (void)path;
    return false;
  }
  // Makes a directory, and the directories above it, when missing; true when it is there
  // afterwards.
  [[nodiscard]] virtual bool makeDirectory(const std::string& path) {
    (void)path;
    return false;
  }
  // Whether two paths name the same file or directory: on the disk the same one however it is
  // reached (another spelling, a link); a path that names nothing is the same as another only
  // when both spell it alike once "." and doubled slashes are taken out.
  virtual bool sameFile(const std::string& a, const std::string& b);
  // Names (without directory) of the regular files in dir matching a DOS-style wildcard
  // (* and ?), compared without regard to letter case; sorted.
  virtual std::vector<std::string> findFiles(const std::string& dir,
                                             const std::string& wildcard) = 0;
};

// The real file system. Temporary files are made so that no one can put a link in their way:
// unnamed (O_TMPFILE) where the file system allows, else under a fresh name taken with O_EXCL,
// which never follows a symbolic link. Writing past a file-size limit fails with EFBIG and is
// reported like any failed write instead of killing the program (SIGXFSZ is ignored).
class DiskFiles : public Files {
 public:
  // unnamedTemporaries false: always the named kind, as on a file system without O_TMPFILE.
  explicit DiskFiles(bool unnamedTemporaries = true);
  std::unique_ptr<RecordFile> openRecords(const std::string& path, std::size_t recordSize,
                                          RecordAccess access = RecordAccess::readWrite) override;
  std::unique_ptr<NewRecordFile> createRecords(const std::string& path,
                                               std::size_t recordSize) override;
  std::optional<std::string> readText(const std::string& path) override;
  [[nodiscard]] bool replaceText(const std::string& path, const std::string& bytes) override;
  std::unique_ptr<PreparedText> prepareText(const std::string& path,
                                            const std::string& bytes) override;
  [[nodiscard]] bool createText(const std::string& path, const std::string& bytes) override;
  [[nodiscard]] bool appendText(const std::string& path, const std::string& bytes) override;
  [[nodiscard]] bool appendTextSynced(const std::string& path, const std::string& bytes) override;
  bool exists(const std::string& path) override;
  LockAttempt lockFile(const std::string& path) override;
  [[nodiscard]] bool remove(const std::string& path) override;
  bool sameFile(const std::string& a, const std::string& b) override;
  [[nodiscard]] bool makeDirectory(const std::string& path) override;
  std::vector<std::string> findFiles(const std::string& dir, const std::string& wildcard) override;

 private:
  bool unnamedTemporaries_;
};

// Files prepared on other systems arrive in any letter case: when the exact name is missing,
// a case-insensitive match of the file-name part in the same directory is taken instead.
std::string resolveNameCase(Files& files, const std::string& path);

// A file the director prepares beside the tournament (the names, the deals, the federation IDs):
// the name as given when it is there (in any letter case), else the same name in the directory
// of the tournament file; the name as given when neither is there.
std::string findInputFile(Files& files, const std::string& name, const std::string& tournamentFile);

// Directory part (with its trailing "/", or empty) and file-name part of a path.
std::string directoryPart(const std::string& path);
std::string fileNamePart(const std::string& path);

// DOS-style wildcard match, case-insensitive.
bool wildcardMatch(const std::string& pattern, const std::string& name);

// Splits text into lines: CR LF or LF ends a line, a trailing Ctrl+Z is ignored, a last line
// without an ending still counts.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace turnaj
