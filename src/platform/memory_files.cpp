#include "platform/memory_files.h"

#include <cerrno>
#include <cstring>

namespace turnaj {

namespace {

// A failure as the disk reports it: a write that fails finds the disk full (ENOSPC), a read the
// file unreadable (EIO).
bool failWith(int error) {
  errno = error;
  return false;
}

// The records of a file in memory, over the bytes that bytes() hands out: those at the path
// for a file opened, a file's own for one being made.
template <typename Base>
class MemoryRecords : public Base {
 public:
  MemoryRecords(MemoryFiles& owner, std::string path, std::size_t recordSize)
      : Base(recordSize), owner_(owner), path_(std::move(path)) {}
  bool readRecords(std::uint64_t first, std::uint8_t* out, std::size_t count) override {
    if (readsFail()) return failWith(EIO);
    const std::string& d = bytes();
    const std::uint64_t at = first * this->recordSize(), n = count * this->recordSize();
    if (at + n > d.size()) return failWith(0);  // the file ended
    std::memcpy(out, d.data() + at, n);
    return true;
  }
  bool writeRecords(std::uint64_t first, const std::uint8_t* rec, std::size_t count) override {
    if (owner_.failWrites.contains(path_)) return failWith(ENOSPC);
    std::string& d = bytes();
    const std::uint64_t at = first * this->recordSize(), n = count * this->recordSize();
    if (d.size() < at + n) d.resize(at + n, '\0');
    std::memcpy(d.data() + at, rec, n);
    owner_.recordWrites += static_cast<int>(count);
    return true;
  }
  bool flush() override {
    if (owner_.failWrites.contains(path_)) return failWith(ENOSPC);
    ++owner_.flushes;
    return true;
  }
  std::uint64_t recordCount() override { return bytes().size() / this->recordSize(); }

 protected:
  virtual std::string& bytes() = 0;
  virtual bool readsFail() const { return false; }

  MemoryFiles& owner_;
  std::string path_;
};

class MemoryRecordFile : public MemoryRecords<RecordFile> {
 public:
  MemoryRecordFile(MemoryFiles& owner, std::string path, std::size_t recordSize,
                   RecordAccess access)
      : MemoryRecords(owner, std::move(path), recordSize), access_(access) {}
  bool writeRecords(std::uint64_t first, const std::uint8_t* rec, std::size_t count) override {
    if (access_ == RecordAccess::readOnly) return failWith(EBADF);
    return MemoryRecords::writeRecords(first, rec, count);
  }

 private:
  std::string& bytes() override { return owner_.data[path_]; }
  bool readsFail() const override { return owner_.failReads.contains(path_); }

  RecordAccess access_;
};

class MemoryLock : public FileLock {
 public:
  MemoryLock(std::shared_ptr<std::set<std::string>> locked, std::string path)
      : locked_(std::move(locked)), path_(std::move(path)) {}
  ~MemoryLock() override { locked_->erase(path_); }
  MemoryLock(const MemoryLock&) = delete;
  MemoryLock& operator=(const MemoryLock&) = delete;

 private:
  std::shared_ptr<std::set<std::string>> locked_;
  std::string path_;
};

// A file being made: its bytes are its own until the commit puts them at the path.
class MemoryNewRecordFile : public MemoryRecords<NewRecordFile> {
 public:
  using MemoryRecords::MemoryRecords;
  bool commit() override {
    if (!flush()) return false;
    owner_.data[path_] = std::move(bytes_);
    bytes_.clear();
    return true;
  }

 private:
  std::string& bytes() override { return bytes_; }

  std::string bytes_;
};

class MemoryPreparedText : public PreparedText {
 public:
  MemoryPreparedText(MemoryFiles& owner, std::string path, std::string bytes)
      : owner_(owner), path_(std::move(path)), bytes_(std::move(bytes)) {}
  bool commit() override {
    if (owner_.failCommits.contains(path_)) {
      errno = EIO;
      return false;
    }
    return owner_.replaceText(path_, bytes_);
  }

 private:
  MemoryFiles& owner_;
  std::string path_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<RecordFile> MemoryFiles::openRecords(const std::string& path,
                                                     std::size_t recordSize, RecordAccess access) {
  if (!data.contains(path) || failReads.contains(path)) {
    errno = data.contains(path) ? EIO : ENOENT;
    return nullptr;
  }
  if (access == RecordAccess::readWrite && readOnly.contains(path)) {
    errno = EACCES;
    return nullptr;
  }
  return std::make_unique<MemoryRecordFile>(*this, path, recordSize, access);
}

LockAttempt MemoryFiles::lockFile(const std::string& path) {
  LockAttempt attempt;
  if (!data.contains(path) || failReads.contains(path)) {
    attempt.error = data.contains(path) ? EIO : ENOENT;
  } else if (!locked->insert(path).second) {
    attempt.result = LockAttempt::Result::heldElsewhere;
  } else {
    attempt.result = LockAttempt::Result::taken;
    attempt.lock = std::make_unique<MemoryLock>(locked, path);
  }
  return attempt;
}

std::unique_ptr<NewRecordFile> MemoryFiles::createRecords(const std::string& path,
                                                          std::size_t recordSize) {
  if (failWrites.contains(path)) {
    errno = ENOSPC;
    return nullptr;
  }
  return std::make_unique<MemoryNewRecordFile>(*this, path, recordSize);
}

std::optional<std::string> MemoryFiles::readText(const std::string& path) {
  auto it = data.find(path);
  if (it == data.end() || failReads.contains(path)) {
    errno = it == data.end() ? ENOENT : EIO;
    return std::nullopt;
  }
  return it->second;
}

bool MemoryFiles::replaceText(const std::string& path, const std::string& bytes) {
  if (failWrites.contains(path)) return failWith(ENOSPC);
  data[path] = bytes;
  return true;
}

bool MemoryFiles::createText(const std::string& path, const std::string& bytes) {
  if (failWrites.contains(path)) return failWith(ENOSPC);
  if (data.contains(path)) return failWith(EEXIST);
  data[path] = bytes;
  return true;
}

std::unique_ptr<PreparedText> MemoryFiles::prepareText(const std::string& path,
                                                       const std::string& bytes) {
  if (failWrites.contains(path)) {
    errno = ENOSPC;
    return nullptr;
  }
  return std::make_unique<MemoryPreparedText>(*this, path, bytes);
}

bool MemoryFiles::appendText(const std::string& path, const std::string& bytes) {
  if (failWrites.contains(path)) return failWith(ENOSPC);
  data[path] += bytes;
  return true;
}

bool MemoryFiles::remove(const std::string& path) {
  if (failWrites.contains(path)) return failWith(EACCES);
  if (data.erase(path) == 0) return failWith(ENOENT);
  return true;
}

bool MemoryFiles::makeDirectory(const std::string& path) {
  if (failWrites.contains(path)) return failWith(EACCES);
  if (path.empty()) return failWith(ENOENT);
  if (data.contains(path)) return failWith(ENOTDIR);
  directories.insert(path);
  return true;
}

std::vector<std::string> MemoryFiles::findFiles(const std::string& dir,
                                                const std::string& wildcard) {
  std::vector<std::string> out;
  // As on the disk, the directory may be named without its trailing slash.
  const std::string inDir = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  for (const auto& [path, content] : data) {
    if (directoryPart(path) != inDir) continue;
    std::string name = fileNamePart(path);
    if (wildcardMatch(wildcard, name)) out.push_back(name);
  }
  return out;
}

}  // namespace turnaj
