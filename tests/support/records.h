#pragma once
// Records in the bytes of a record file held in memory (MemoryFiles keeps a record file as its
// records one after another), and what a byte of a tournament file holds. Needs core.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

using NamedField = std::pair<const char*, layout::Field>;

// The header's fields in their order, "reserved" for the bytes without a use.
inline const std::vector<NamedField>& headerFields() {
  namespace header = layout::header;
  static const std::vector<NamedField> fields = {
      {"name", header::kName},
      {"sectionCount", header::kSectionCount},
      {"roundCount", header::kRoundCount},
      {"boardCount", header::kBoardCount},
      {"kind", header::kKind},
      {"settingsTag", header::kSettingsTag},
      {"settingsVersion", header::kSettingsVersion},
      {"reserved", header::kReserved40},
      {"movementMode", header::kMovementMode},
      {"reserved", header::kReserved45},
      {"dealFileName", header::kDealFileName},
      {"skipFirstLineup", header::kSkipFirstLineup},
      {"outputTarget", header::kOutputTarget},
      {"printFileName", header::kPrintFileName},
      {"beepOnRelay", header::kBeepOnRelay},
      {"weightRoundsByBoards", header::kWeightRoundsByBoards},
      {"dealAnalysis", header::kDealAnalysis},
      {"reserved", header::kReserved173},
  };
  return fields;
}

// The fields of a traveller line in their order, with how many elements each has.
struct LineField {
  const char* name;
  layout::Field field;
  std::size_t elements;
};
inline const std::vector<LineField>& lineFields() {
  namespace line = layout::line;
  static const std::vector<LineField> fields = {
      {"numbers", line::kNumbers, 4},
      {"score", line::kScore, 2},
      {"matchpoints", line::kMatchpoints, 2},
      {"percent", line::kPercent, 2},
      {"imps", line::kImps, 2},
      {"scoreKind", line::kScoreKind, 2},
      {"relay", line::kRelay, 1},
  };
  return fields;
}

// What byte `at` of a tournament file holds, for the listing of a golden difference: "record 0
// (the header): printFileName" or "record 41, line 19: score[1]".
inline std::string tournamentByte(std::uint64_t at) {
  namespace line = layout::line;
  namespace traveller = layout::traveller;
  const std::uint64_t record = at / kRecordSize;
  const std::size_t in = static_cast<std::size_t>(at % kRecordSize);
  const std::string where = "record " + std::to_string(record);
  if (record == 0) {
    for (const auto& [name, field] : headerFields())
      if (in < field.offset + field.width) return where + " (the header): " + name;
  }
  if (in < traveller::kLines.offset) return where + ": the counts";
  if (in >= traveller::kSaved.offset) return where + ": saved";
  const std::size_t inLine = (in - traveller::kLines.offset) % line::kSize;
  const std::string lineNo = std::to_string((in - traveller::kLines.offset) / line::kSize + 1);
  const LineField* found = &lineFields().front();
  for (const LineField& f : lineFields())
    if (f.field.offset <= inLine) found = &f;
  const std::size_t element = (inLine - found->field.offset) / found->field.width;
  return where + ", line " + lineNo + ": " + found->name +
         (found->elements == 1 ? "" : "[" + std::to_string(element) + "]");
}

}  // namespace turnaj::testing
