#include "platform/memory_files.h"

#include <cstring>

namespace turnaj {

namespace {

class MemoryRecordFile : public RecordFile {
 public:
  MemoryRecordFile(MemoryFiles& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
  bool read(std::uint64_t index, Record& out) override {
    if (owner_.failReads.contains(path_)) return false;
    const std::string& d = owner_.data[path_];
    std::uint64_t at = index * kRecordSize;
    if (at + kRecordSize > d.size()) return false;
    std::memcpy(out.data(), d.data() + at, kRecordSize);
    return true;
  }
  bool write(std::uint64_t index, const Record& rec) override {
    if (owner_.failWrites.contains(path_)) return false;
    std::string& d = owner_.data[path_];
    std::uint64_t at = index * kRecordSize;
    if (d.size() < at + kRecordSize) d.resize(at + kRecordSize, '\0');
    std::memcpy(d.data() + at, rec.data(), kRecordSize);
    ++owner_.recordWrites;
    return true;
  }
  bool flush() override {
    if (owner_.failWrites.contains(path_)) return false;
    ++owner_.flushes;
    return true;
  }
  std::uint64_t recordCount() override { return owner_.data[path_].size() / kRecordSize; }

 private:
  MemoryFiles& owner_;
  std::string path_;
};

// A file being made: its bytes are its own until the commit puts them at the path.
class MemoryNewRecordFile : public NewRecordFile {
 public:
  MemoryNewRecordFile(MemoryFiles& owner, std::string path)
      : owner_(owner), path_(std::move(path)) {}
  bool read(std::uint64_t index, Record& out) override {
    std::uint64_t at = index * kRecordSize;
    if (at + kRecordSize > bytes_.size()) return false;
    std::memcpy(out.data(), bytes_.data() + at, kRecordSize);
    return true;
  }
  bool write(std::uint64_t index, const Record& rec) override {
    if (owner_.failWrites.contains(path_)) return false;
    std::uint64_t at = index * kRecordSize;
    if (bytes_.size() < at + kRecordSize) bytes_.resize(at + kRecordSize, '\0');
    std::memcpy(bytes_.data() + at, rec.data(), kRecordSize);
    ++owner_.recordWrites;
    return true;
  }
  bool flush() override {
    if (owner_.failWrites.contains(path_)) return false;
    ++owner_.flushes;
    return true;
  }
  std::uint64_t recordCount() override { return bytes_.size() / kRecordSize; }
  bool commit() override {
    if (!flush()) return false;
    owner_.data[path_] = std::move(bytes_);
    bytes_.clear();
    return true;
  }

 private:
  MemoryFiles& owner_;
  std::string path_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<RecordFile> MemoryFiles::openRecords(const std::string& path) {
  if (!data.contains(path) || failReads.contains(path)) return nullptr;
  return std::make_unique<MemoryRecordFile>(*this, path);
}

std::unique_ptr<NewRecordFile> MemoryFiles::createRecords(const std::string& path) {
  if (failWrites.contains(path)) return nullptr;
  return std::make_unique<MemoryNewRecordFile>(*this, path);
}

std::optional<std::string> MemoryFiles::readText(const std::string& path) {
  auto it = data.find(path);
  if (it == data.end() || failReads.contains(path)) return std::nullopt;
  return it->second;
}

bool MemoryFiles::replaceText(const std::string& path, const std::string& bytes) {
  if (failWrites.contains(path)) return false;
  data[path] = bytes;
  return true;
}

bool MemoryFiles::appendText(const std::string& path, const std::string& bytes) {
  if (failWrites.contains(path)) return false;
  data[path] += bytes;
  return true;
}

std::vector<std::string> MemoryFiles::findFiles(const std::string& dir,
                                                const std::string& wildcard) {
  std::vector<std::string> out;
  for (const auto& [path, content] : data) {
    if (directoryPart(path) != dir) continue;
    std::string name = fileNamePart(path);
    if (wildcardMatch(wildcard, name)) out.push_back(name);
  }
  return out;
}

}  // namespace turnaj
