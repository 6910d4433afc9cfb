#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

namespace turnaj {

namespace {

bool writeAll(int fd, const std::uint8_t* p, std::size_t n, off_t at) {
  while (n > 0) {
    ssize_t w = pwrite(fd, p, n, at);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) return false;  // no progress: the disk takes no more
    p += w;
    n -= static_cast<std::size_t>(w);
    at += w;
  }
  return true;
}

bool writeAllSeq(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

class DiskRecordFile : public RecordFile {
 public:
  explicit DiskRecordFile(int fd) : fd_(fd) {}
  ~DiskRecordFile() override { ::close(fd_); }
  bool read(std::uint64_t index, Record& out) override { return readRecords(index, out.data(), 1); }
  // One system call for a whole round.
  bool readRecords(std::uint64_t first, std::uint8_t* bytes, std::size_t count) override {
    const std::size_t n = count * kRecordSize;
    const off_t at = static_cast<off_t>(first * kRecordSize);
    std::size_t got = 0;
    while (got < n) {
      ssize_t r = pread(fd_, bytes + got, n - got, at + static_cast<off_t>(got));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      got += static_cast<std::size_t>(r);
    }
    return true;
  }
  bool write(std::uint64_t index, const Record& rec) override {
    return writeAll(fd_, rec.data(), kRecordSize, static_cast<off_t>(index * kRecordSize));
  }
  // One system call for a whole run of records: creating a large tournament is bound by the
  // disk, not by the calls.
  bool writeRecords(std::uint64_t first, const std::uint8_t* bytes, std::size_t count) override {
    return writeAll(fd_, bytes, count * kRecordSize, static_cast<off_t>(first * kRecordSize));
  }
  bool flush() override { return fdatasync(fd_) == 0; }
  std::uint64_t recordCount() override {
    struct stat st {};
    if (fstat(fd_, &st) != 0) return 0;
    return static_cast<std::uint64_t>(st.st_size) / kRecordSize;
  }

 private:
  int fd_;
};

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::unique_ptr<RecordFile> DiskFiles::openRecords(const std::string& path) {
  if (!isRegularFile(path)) return nullptr;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskRecordFile>(fd);
}

std::unique_ptr<RecordFile> DiskFiles::createRecords(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskRecordFile>(fd);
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
      ::close(fd);
      return std::nullopt;
    }
    if (r == 0) break;
    out.append(buf, static_cast<std::size_t>(r));
  }
  ::close(fd);
  return out;
}

bool DiskFiles::replaceText(const std::string& path, const std::string& bytes) {
  std::string tmp = path + ".tmp~";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAllSeq(fd, bytes.data(), bytes.size()) && fdatasync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself must reach the disk too, or a power cut could bring the old file back.
  std::string dir = directoryPart(path);
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool DiskFiles::appendText(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAllSeq(fd, bytes.data(), bytes.size());
  return (::close(fd) == 0) && ok;
}

bool DiskFiles::exists(const std::string& path) { return isRegularFile(path); }

bool DiskFiles::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool DiskFiles::makeDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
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
