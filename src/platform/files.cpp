#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/write_fully.h"

namespace turnaj {

namespace {

// n bytes from offset at; false at the end of the file or on an error.
bool readAll(int fd, std::uint8_t* bytes, std::size_t n, std::uint64_t at) {
  std::size_t got = 0;
  while (got < n) {
    ssize_t r = pread(fd, bytes + got, n - got, static_cast<off_t>(at + got));
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) errno = 0;  // the file ended: no fault of the system's
    if (r <= 0) return false;
    got += static_cast<std::size_t>(r);
  }
  return true;
}

std::uint64_t recordsIn(int fd, std::size_t recordSize) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size) / recordSize;
}

// The records of a file on the disk, over the descriptor that fd() hands out.
template <typename Base>
class DiskRecords : public Base {
 public:
  explicit DiskRecords(std::size_t recordSize) : Base(recordSize) {}
  // One system call for a whole round.
  bool readRecords(std::uint64_t first, std::uint8_t* bytes, std::size_t count) override {
    const std::size_t size = this->recordSize();
    return readAll(fd(), bytes, count * size, first * size);
  }
  // One system call for a whole run of records: creating a large tournament is bound by the
  // disk, not by the calls.
  bool writeRecords(std::uint64_t first, const std::uint8_t* bytes, std::size_t count) override {
    const std::size_t size = this->recordSize();
    return writeFully(fd(), bytes, count * size, static_cast<off_t>(first * size));
  }
  bool flush() override { return fdatasync(fd()) == 0; }
  std::uint64_t recordCount() override { return recordsIn(fd(), this->recordSize()); }

 protected:
  virtual int fd() const = 0;
};

class DiskRecordFile : public DiskRecords<RecordFile> {
 public:
  DiskRecordFile(int fd, std::size_t recordSize) : DiskRecords(recordSize), fd_(fd) {}
  ~DiskRecordFile() override { ::close(fd_); }
  DiskRecordFile(const DiskRecordFile&) = delete;
  DiskRecordFile& operator=(const DiskRecordFile&) = delete;

 private:
  int fd() const override { return fd_; }

  int fd_;
};

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The rename itself must reach the disk too, or a power cut could bring the old file back.
// Some file systems cannot sync a directory; the file is in place all the same.
void syncDirectoryOf(const std::string& path) {
  const std::string dir = directoryPart(path);
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  fsync(dfd);
  ::close(dfd);
}

// Six letters or digits for a temporary name, different on every call.
std::string randomSuffix() {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::uint64_t counter = 0;
  std::uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
    bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(getpid()) << 32);
  }
  bits += ++counter * 0x9E3779B97F4A7C15ULL;
  std::string out;
  for (int i = 0; i < 6; ++i, bits /= sizeof kChars - 1) out += kChars[bits % (sizeof kChars - 1)];
  return out;
}

// A new file in the directory of a path, to be put at the path once it is complete. It has no
// name while the file system allows (O_TMPFILE: a run cut short leaves nothing behind), else
// a fresh hidden one, ".<name>.XXXXXX", taken with O_EXCL so that a link planted there is
// never followed. It keeps the permission bits of the file it is to replace; in the place of a
// symbolic link it replaces the link and gets the bits of a new file, never those of the
// link's target (a link to a world-writable file must not leave a world-writable page).
class TempFile {
 public:
  TempFile(const std::string& path, bool unnamed) {
    const std::string dir = directoryPart(path);
    struct stat old {};
    const bool replaces = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // Naming an unnamed file goes through /proc; without it the file could never be placed.
    if (unnamed && access("/proc/self/fd", X_OK) == 0) {
      fd_ = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    }
    for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
      std::string name = dir + "." + fileNamePart(path) + "." + randomSuffix();
      fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        name_ = std::move(name);
      } else if (errno != EEXIST) {
        break;
      }
    }
    if (fd_ >= 0 && replaces && fchmod(fd_, old.st_mode & 0777) != 0) discard();
  }
  ~TempFile() {
    if (fd_ >= 0) discard();
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }

  // Synced and closed, left under its name for a rename later; the name, empty on failure
  // (then nothing is left). Only a named file can be kept so.
  std::string keepNamed() {
    if (fd_ < 0 || name_.empty() || fsync(fd_) != 0) {
      if (fd_ >= 0) discard();
      return {};
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    std::string name = std::exchange(name_, {});
    if (!closed) ::unlink(name.c_str());
    return closed ? name : std::string();
  }

  // Synced, then put at path over whatever stands there, or with onlyWhereNothingIs only when
  // nothing at all stands there (EEXIST otherwise: a file, a link, a FIFO), the directory
  // synced after. On failure the file is taken away and path is as it was.
  bool putAt(const std::string& path, bool onlyWhereNothingIs = false) {
    if (fd_ < 0) return false;
    bool ok = fsync(fd_) == 0;
    if (ok && onlyWhereNothingIs) {
      ok = name_.empty() ? linkAt(path) : moveWhereNothingIs(path);
    } else {
      if (ok && name_.empty()) ok = giveName(path);
      if (ok && !name_.empty()) ok = std::rename(name_.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
      discard();
      return false;
    }
    name_.clear();  // it is path now
    ok = ::close(fd_) == 0;
    fd_ = -1;
    const int closeError = errno;
    syncDirectoryOf(path);
    errno = closeError;
    return ok;
  }

 private:
  // An unnamed file is linked in: straight at path when nothing stands there (then it is in
  // place already), else under a fresh name to be renamed over the old file.
  bool giveName(const std::string& path) {
    if (linkAt(path)) return true;
    if (errno != EEXIST) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = directoryPart(path) + "." + fileNamePart(path) + "." + randomSuffix();
      if (linkAt(name)) {
        name_ = std::move(name);
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }
  // The unnamed file linked in at name; a link, a file or anything else there is not followed
  // and makes it fail with EEXIST.
  bool linkAt(const std::string& name) const {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  }
  // The named file moved to path where nothing stands: a rename that replaces nothing, or where
  // the file system cannot do that (a network share), a second name given and the first taken
  // away; neither follows a link at path.
  bool moveWhereNothingIs(const std::string& path) {
    if (renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
      name_.clear();
      return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(name_.c_str(), path.c_str()) != 0) return false;
    ::unlink(name_.c_str());
    name_.clear();
    return true;
  }
  // Taking the file away keeps errno at the reason it is taken away.
  void discard() {
    const int reason = errno;
    if (!name_.empty()) ::unlink(name_.c_str());
    name_.clear();
    ::close(fd_);
    fd_ = -1;
    errno = reason;
  }

  int fd_ = -1;
  std::string name_;  // empty while the file has no name of its own
};

class DiskNewRecordFile : public DiskRecords<NewRecordFile> {
 public:
  DiskNewRecordFile(std::unique_ptr<TempFile> file, std::string path, std::size_t recordSize)
      : DiskRecords(recordSize), file_(std::move(file)), path_(std::move(path)) {}
  bool commit() override { return file_->putAt(path_); }

 private:
  int fd() const override { return file_->fd(); }

  std::unique_ptr<TempFile> file_;
  std::string path_;
};

// A file written whole under a hidden name beside its path, holding no descriptor, so that a
// publication of hundreds of pages can be prepared at once.
class DiskPreparedText : public PreparedText {
 public:
  DiskPreparedText(std::string temporary, std::string path)
      : temporary_(std::move(temporary)), path_(std::move(path)) {}
  ~DiskPreparedText() override {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  DiskPreparedText(const DiskPreparedText&) = delete;
  DiskPreparedText& operator=(const DiskPreparedText&) = delete;

  bool commit() override {
    if (temporary_.empty() || std::rename(temporary_.c_str(), path_.c_str()) != 0) return false;
    temporary_.clear();
    syncDirectoryOf(path_);
    return true;
  }

 private:
  std::string temporary_;  // empty once committed
  std::string path_;
};

// A path as its spelling names it: "." and doubled slashes out, no trailing slash.
std::string lexicalPath(const std::string& path) {
  std::string out = std::filesystem::path(path.empty() ? "." : path).lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace

bool Files::sameFile(const std::string& a, const std::string& b) {
  return lexicalPath(a) == lexicalPath(b);
}

DiskFiles::DiskFiles(bool unnamedTemporaries) : unnamedTemporaries_(unnamedTemporaries) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

std::unique_ptr<RecordFile> DiskFiles::openRecords(const std::string& path, std::size_t recordSize,
                                                   RecordAccess access) {
  if (!isRegularFile(path)) return nullptr;
  const int mode = access == RecordAccess::readOnly ? O_RDONLY : O_RDWR;
  int fd = ::open(path.c_str(), mode | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskRecordFile>(fd, recordSize);
}

std::unique_ptr<NewRecordFile> DiskFiles::createRecords(const std::string& path,
                                                        std::size_t recordSize) {
  auto file = std::make_unique<TempFile>(path, unnamedTemporaries_);
  if (file->fd() < 0) return nullptr;
  return std::make_unique<DiskNewRecordFile>(std::move(file), path, recordSize);
}

std::optional<std::string> DiskFiles::readText(const std::string& path) {
  if (!isRegularFile(path)) return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      const int readError = errno;
      ::close(fd);
      errno = readError;
      return std::nullopt;
    }
    if (r == 0) break;
    out.append(buf, static_cast<std::size_t>(r));
  }
  ::close(fd);
  return out;
}

bool DiskFiles::replaceText(const std::string& path, const std::string& bytes) {
  TempFile file(path, unnamedTemporaries_);
  return file.fd() >= 0 && writeFully(file.fd(), bytes.data(), bytes.size()) && file.putAt(path);
}

bool DiskFiles::createText(const std::string& path, const std::string& bytes) {
  TempFile file(path, unnamedTemporaries_);
  return file.fd() >= 0 && writeFully(file.fd(), bytes.data(), bytes.size()) &&
         file.putAt(path, true);
}

std::unique_ptr<PreparedText> DiskFiles::prepareText(const std::string& path,
                                                     const std::string& bytes) {
  TempFile file(path, false);
  if (file.fd() < 0 || !writeFully(file.fd(), bytes.data(), bytes.size())) return nullptr;
  std::string temporary = file.keepNamed();
  if (temporary.empty()) return nullptr;
  return std::make_unique<DiskPreparedText>(std::move(temporary), path);
}

bool DiskFiles::appendText(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool ok = writeFully(fd, bytes.data(), bytes.size());
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok) errno = writeError;
  return ok && closed;
}

bool DiskFiles::appendTextSynced(const std::string& path, const std::string& bytes) {
  const bool existed = isRegularFile(path);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeFully(fd, bytes.data(), bytes.size()) && fdatasync(fd) == 0;
  const int writeError = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) errno = writeError;
  if (ok && !existed) syncDirectoryOf(path);
  return ok;
}

bool DiskFiles::exists(const std::string& path) { return isRegularFile(path); }

namespace {

class DiskFileLock : public FileLock {
 public:
  explicit DiskFileLock(int fd) : fd_(fd) {}
  ~DiskFileLock() override { ::close(fd_); }  // closing the descriptor lets the lock go
  DiskFileLock(const DiskFileLock&) = delete;
  DiskFileLock& operator=(const DiskFileLock&) = delete;

 private:
  int fd_;
};

}  // namespace

// flock, not fcntl's record locks: those belong to the process and go at the first close of
// any descriptor of the file, and the tournament file is opened and closed around every store.
// Opened for reading only, so a file the user may only read can be locked too; never
// inherited by the print spooler (close-on-exec), which could hold it past the program's end.
LockAttempt DiskFiles::lockFile(const std::string& path) {
  LockAttempt attempt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    attempt.error = errno;
    return attempt;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    attempt.error = S_ISREG(st.st_mode) ? errno : EINVAL;
  } else if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    attempt.result = LockAttempt::Result::taken;
    attempt.lock = std::make_unique<DiskFileLock>(fd);
    return attempt;
  } else if (errno == EWOULDBLOCK) {
    attempt.result = LockAttempt::Result::heldElsewhere;
  } else {
    attempt.error = errno;
  }
  ::close(fd);
  return attempt;
}

bool DiskFiles::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool DiskFiles::sameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (stat(a.empty() ? "." : a.c_str(), &sa) == 0 && stat(b.empty() ? "." : b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return Files::sameFile(a, b);
}

bool DiskFiles::makeDirectory(const std::string& path) {
  std::error_code made, seen;
  std::filesystem::create_directories(path, made);
  if (std::filesystem::is_directory(path, seen)) return true;
  errno = made ? made.value() : ENOTDIR;
  return false;
}

std::vector<std::string> DiskFiles::findFiles(const std::string& dir, const std::string& wildcard) {
  std::vector<std::string> out;
  std::string d = dir.empty() ? "." : dir;
  DIR* dp = opendir(d.c_str());
  if (!dp) return out;
  while (dirent* e = readdir(dp)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!wildcardMatch(wildcard, name)) continue;
    std::string full = dir;
    if (!full.empty() && full.back() != '/') full += '/';
    full += name;
    if (isRegularFile(full)) out.push_back(name);
  }
  closedir(dp);
  std::sort(out.begin(), out.end());
  return out;
}

std::string directoryPart(const std::string& path) {
  auto pos = path.rfind('/');
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string fileNamePart(const std::string& path) {
  auto pos = path.rfind('/');
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string resolveNameCase(Files& files, const std::string& path) {
  if (path.empty() || files.exists(path)) return path;
  std::string dir = directoryPart(path);
  std::string name = fileNamePart(path);
  if (name.empty() || name.find_first_of("*?") != std::string::npos) return path;
  auto found = files.findFiles(dir, name);
  return found.empty() ? path : dir + found.front();
}

std::string findInputFile(Files& files, const std::string& name,
                          const std::string& tournamentFile) {
  std::string here = resolveNameCase(files, name);
  if (files.exists(here)) return here;
  const std::string dir = directoryPart(tournamentFile);
  // A name with a directory of its own says where it is.
  if (dir.empty() || name.empty() || name.front() == '/') return name;
  const std::string beside = resolveNameCase(files, dir + name);
  return files.exists(beside) ? beside : name;
}

bool wildcardMatch(const std::string& pattern, const std::string& name) {
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> splitLines(const std::string& text) {
  std::string t = text;
  if (!t.empty() && t.back() == '\x1a') t.pop_back();
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < t.size()) {
    std::size_t nl = t.find('\n', start);
    std::size_t end = nl == std::string::npos ? t.size() : nl;
    std::string line = t.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace turnaj
