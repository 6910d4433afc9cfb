#include "platform/text_file.h"

namespace turnaj {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::vector<std::string> TextFile::cp437Lines() const {
  if (encoding == TextEncoding::cp437) return lines;
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) out.push_back(toCp437(line, encoding));
  return out;
}

TextFile decodeTextFile(std::string_view bytes) {
  TextFile file;
  file.encoding = detectEncoding(bytes);
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  file.lines = splitLines(std::string(bytes));
  return file;
}

std::optional<TextFile> readTextFile(Files& files, const std::string& path) {
  std::optional<std::string> bytes = files.readText(resolveNameCase(files, path));
  if (!bytes) return std::nullopt;
  return decodeTextFile(*bytes);
}

}  // namespace turnaj
