#pragma once
// Golden files: what the program wrote before, kept under tests/testdata/ (and examples/),
// compared with what it writes now. With TURNAJ_UPDATE_GOLDEN set in the environment the
// comparisons rewrite the files instead; read the difference (git diff) before committing it.
// Needs none of ours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// Text against its golden file; a difference shows line by line.
inline void expectGoldenText(const std::string& actual, const std::filesystem::path& path) {
  if (updatingGolden()) {
    writeFile(path, actual);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << path;
  EXPECT_EQ(actual, readFile(path)) << "golden file " << path;
}

// Bytes against their golden file; a difference shows as its first offset.
inline void expectGoldenBytes(const std::string& actual, const std::filesystem::path& path) {
  if (updatingGolden()) {
    writeFile(path, actual);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << path;
  const std::string expected = readFile(path);
  if (actual == expected) return;
  const auto at =
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
  ADD_FAILURE() << path << " differs from the bytes written: " << actual.size() << " bytes, "
                << expected.size() << " expected, the first difference at byte "
                << (at - actual.begin());
}

}  // namespace turnaj::testing
