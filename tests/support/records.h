#pragma once
// Records in the bytes of a record file held in memory (MemoryFiles keeps a record file as its
// records one after another). Needs core.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/record_layout.h"

namespace turnaj::testing {

// Record `index` (from 0) of the file's bytes; a file too short for it fails the test and reads
// as a record of zeros.
inline Record recordAt(const std::string& bytes, std::uint64_t index) {
  Record r{};
  const std::uint64_t end = (index + 1) * kRecordSize;
  EXPECT_GE(bytes.size(), end) << "no record " << index;
  if (bytes.size() < end) return r;
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize), kRecordSize,
              r.begin());
  return r;
}

// Writes record `index` into the file's bytes, which grow with zeros to hold it.
inline void putRecordAt(std::string& bytes, std::uint64_t index, const Record& r) {
  const std::uint64_t end = (index + 1) * kRecordSize;
  if (bytes.size() < end) bytes.resize(end, '\0');
  std::copy(r.begin(), r.end(), bytes.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize));
}

}  // namespace turnaj::testing
