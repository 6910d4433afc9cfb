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

}  // namespace

std::unique_ptr<RecordFile> MemoryFiles::openRecords(const std::string& path) {
  if (!data.contains(path) || failReads.contains(path)) return nullptr;
  return std::make_unique<MemoryRecordFile>(*this, path);
}

std::unique_ptr<RecordFile> MemoryFiles::createRecords(const std::string& path) {
  if (failWrites.contains(path)) return nullptr;
  data[path].clear();
  return std::make_unique<MemoryRecordFile>(*this, path);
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
