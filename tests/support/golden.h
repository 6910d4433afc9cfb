#pragma once
// Golden files: what the program wrote before, kept under tests/testdata/ (and examples/),
// compared with what it writes now. With TURNAJ_UPDATE_GOLDEN set in the environment the
// comparisons rewrite the files instead; read the difference (git diff) before committing it.
//
// On a difference the test writes what the program wrote under the build tree, at the
// expected file's path below golden-actual/ (build/golden-actual/tests/testdata/...), and
// prints the command that shows the whole difference together with the first lines (or
// bytes) that differ. A comparison that passes takes away what an earlier failure left there,
// so the folder holds only what differs now. Needs none of ours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/files.h"

namespace turnaj::testing {

inline bool updatingGolden() { return std::getenv("TURNAJ_UPDATE_GOLDEN") != nullptr; }

// The text with CR LF line ends as LF, the form the expected texts are kept in for reading.
inline std::string toLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Every line of the text ends in CR LF, the last one included, and no CR stands elsewhere.
inline void expectCrLfLines(const std::string& text, const std::string& what) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool crLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (text[i] == '\r' && !crLf) ADD_FAILURE() << "a stray CR at " << i << " of " << what;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
      ADD_FAILURE() << "a bare LF at " << i << " of " << what;
    }
  }
  EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "the last line of " << what;
}

// Where what was written goes when it differs from the expected file: the expected file's
// path within the source tree, under <build>/golden-actual/.
inline std::filesystem::path actualPathFor(const std::filesystem::path& expected) {
  namespace fs = std::filesystem;
  const fs::path file = fs::absolute(expected).lexically_normal();
  const fs::path source = fs::path(TURNAJ_SOURCE_DIR).lexically_normal();
  fs::path inside = file.lexically_relative(source);
  if (inside.empty() || *inside.begin() == "..") inside = file.filename();
  return fs::path(TURNAJ_BUILD_DIR) / "golden-actual" / inside;
}

namespace golden_detail {

inline std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    out.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

inline std::string hexByte(unsigned char c) {
  std::ostringstream out;
  out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c);
  return out.str();
}

// A line as a terminal can show it: control bytes as escapes, a CR that ends it left out.
inline std::string shown(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::string out;
  for (unsigned char c : line) {
    if (c >= 32 && c != 127) {
      out += static_cast<char>(c);
    } else {
      out += "\\x" + hexByte(c);
    }
  }
  return out;
}

inline void writeActual(const std::filesystem::path& at, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(at.parent_path(), ec);
  writeFile(at, bytes);
}

inline void removeActual(const std::filesystem::path& expected) {
  std::error_code ec;
  std::filesystem::remove(actualPathFor(expected), ec);
}

// Rewrites the expected file (TURNAJ_UPDATE_GOLDEN); false when comparing.
inline bool updated(const std::string& actual, const std::filesystem::path& expected) {
  if (!updatingGolden()) return false;
  std::error_code ec;
  std::filesystem::create_directories(expected.parent_path(), ec);
  writeFile(expected, actual);
  removeActual(expected);
  return true;
}

// A missing expected file fails, with what was written beside the build to look at.
inline bool missing(const std::string& actual, const std::filesystem::path& expected) {
  if (std::filesystem::exists(expected)) return false;
  const std::filesystem::path at = actualPathFor(expected);
  writeActual(at, actual);
  ADD_FAILURE() << "missing golden file " << expected.string() << "; what was written is in "
                << at.string() << " (TURNAJ_UPDATE_GOLDEN=1 writes it as the golden file)";
  return true;
}

}  // namespace golden_detail

// The first lines where two texts part, as the first hunk of a diff: the line before, the
// lines taken away ("-", numbered as expected) and put in ("+", numbered as written), and the
// line where the two meet again; at most `count` changed lines.
inline std::string firstDifferingLines(const std::string& expected, const std::string& actual,
                                       std::size_t count = 12) {
  using golden_detail::shown;
  const auto want = golden_detail::lines(expected);
  const auto got = golden_detail::lines(actual);
  std::size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  std::ostringstream out;
  out << "first difference at line " << at + 1 << " (" << want.size() << " lines expected, "
      << got.size() << " written)\n";
  if (at > 0) out << "  " << at << " | " << shown(want[at - 1]) << "\n";
  // The longest common run of the next lines of both (a window is enough for a first hunk).
  constexpr std::size_t kWindow = 64;
  const std::size_t n = std::min(kWindow, want.size() - at), m = std::min(kWindow, got.size() - at);
  std::vector<std::size_t> common((n + 1) * (m + 1), 0);
  const auto lcs = [&](std::size_t i, std::size_t j) -> std::size_t& {
    return common[i * (m + 1) + j];
  };
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      lcs(i, j) = want[at + i] == got[at + j] ? lcs(i + 1, j + 1) + 1
                                              : std::max(lcs(i + 1, j), lcs(i, j + 1));
  std::size_t i = 0, j = 0, changed = 0;
  while ((i < n || j < m) && changed < count) {
    if (i < n && j < m && want[at + i] == got[at + j]) {
      out << "  " << at + i + 1 << " | " << shown(want[at + i]) << "\n";
      break;
    }
    if (i < n && (j == m || lcs(i + 1, j) >= lcs(i, j + 1))) {
      out << "- " << at + i + 1 << " | " << shown(want[at + i]) << "\n";
      ++i;
    } else {
      out << "+ " << at + j + 1 << " | " << shown(got[at + j]) << "\n";
      ++j;
    }
    ++changed;
  }
  if (changed == count) out << "  ...\n";
  if (at < want.size() && at < got.size() && shown(want[at]) == shown(got[at]))
    out << "  (the lines differ in their ending: a CR, or the last line's LF)\n";
  return out.str();
}

// Text against its golden file; a difference shows as its first differing lines.
inline void expectGoldenText(const std::string& actual, const std::filesystem::path& expected) {
  if (golden_detail::updated(actual, expected) || golden_detail::missing(actual, expected)) {
    return;
  }
  const std::string want = readFile(expected);
  if (actual == want) {
    golden_detail::removeActual(expected);
    return;
  }
  const std::filesystem::path at = actualPathFor(expected);
  golden_detail::writeActual(at, actual);
  ADD_FAILURE() << expected.string() << " differs from what was written; to see it all:\n"
                << "  diff -u " << expected.string() << " " << at.string() << "\n"
                << firstDifferingLines(want, actual);
}

// Says what lies at a byte of a binary file ("record 41, line 19: score"), for the listing of
// the differing bytes; an empty text says nothing.
using ByteWhere = std::function<std::string(std::size_t)>;

// Bytes against their golden file; a difference shows as the first differing bytes.
inline void expectGoldenBytes(const std::string& actual, const std::filesystem::path& expected,
                              const ByteWhere& where = {}) {
  if (golden_detail::updated(actual, expected) || golden_detail::missing(actual, expected)) {
    return;
  }
  const std::string want = readFile(expected);
  if (actual == want) {
    golden_detail::removeActual(expected);
    return;
  }
  const std::filesystem::path at = actualPathFor(expected);
  golden_detail::writeActual(at, actual);
  std::ostringstream out;
  out << expected.string() << " differs from the bytes written: " << actual.size() << " bytes, "
      << want.size() << " expected; to see them all:\n"
      << "  cmp -l " << expected.string() << " " << at.string() << " | head\n";
  const std::size_t common = std::min(actual.size(), want.size());
  constexpr int kShown = 8;
  int listed = 0;
  for (std::size_t i = 0; i < common && listed < kShown; ++i) {
    if (actual[i] == want[i]) continue;
    out << "  byte " << i << ": " << golden_detail::hexByte(static_cast<unsigned char>(want[i]))
        << " expected, " << golden_detail::hexByte(static_cast<unsigned char>(actual[i]))
        << " written";
    if (where) {
      if (const std::string w = where(i); !w.empty()) out << " (" << w << ")";
    }
    out << "\n";
    ++listed;
  }
  if (listed < kShown && actual.size() != want.size())
    out << "  from byte " << common << " only one of them goes on\n";
  ADD_FAILURE() << out.str();
}

// A file of either kind: bytes when one side holds a NUL byte (a record file), else text.
inline void expectGoldenFile(const std::string& actual, const std::filesystem::path& expected,
                             const ByteWhere& where = {}) {
  const bool binary =
      actual.find('\0') != std::string::npos ||
      (std::filesystem::exists(expected) && readFile(expected).find('\0') != std::string::npos);
  if (binary) {
    expectGoldenBytes(actual, expected, where);
  } else {
    expectGoldenText(actual, expected);
  }
}

}  // namespace turnaj::testing
