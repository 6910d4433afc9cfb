#pragma once
// The tournament file's records byte by byte: where every field of the header, of the
// traveller and of its lines stands. The codecs (core/tournament.cpp) read and write at these
// offsets, the tests find stored bytes through them, and docs/file-formats.md lays them out as
// tables. Integers are little-endian; a string of capacity n takes n + 1 bytes, its length
// first. Needs nothing, so that a test of the built program can name the offsets too.
#include <array>
#include <cstddef>
#include <cstdint>

namespace turnaj {

// Every record of the tournament file, the header and the travellers alike.
inline constexpr std::size_t kRecordSize = 593;
using Record = std::array<std::uint8_t, kRecordSize>;

namespace layout {

// A field: where it starts and how wide one element of it is. The elements of a field of
// several (the four seat numbers, the two sides NS and EW, the 19 lines) follow each other.
struct Field {
  std::size_t offset;
  std::size_t width;
  constexpr std::size_t at(std::size_t element) const { return offset + width * element; }
};

// Record 0 of the file.
namespace header {
inline constexpr std::size_t kNameCapacity = 30;
inline constexpr std::size_t kFileNameCapacity = 40;  // the deal and print file names
inline constexpr Field kName{0, kNameCapacity + 1};
inline constexpr Field kSectionCount{31, 1};
inline constexpr Field kRoundCount{32, 1};
inline constexpr Field kBoardCount{33, 1};
inline constexpr Field kKind{34, 1};
inline constexpr Field kSettingsTag{35, 3};  // "BLA" when the settings are there
inline constexpr Field kSettingsVersion{38, 2};
inline constexpr Field kReserved40{40, 4};
inline constexpr Field kMovementMode{44, 1};
inline constexpr Field kReserved45{45, 41};
inline constexpr Field kDealFileName{86, kFileNameCapacity + 1};
inline constexpr Field kSkipFirstLineup{127, 1};
inline constexpr Field kOutputTarget{128, 1};
inline constexpr Field kPrintFileName{129, kFileNameCapacity + 1};
inline constexpr Field kBeepOnRelay{170, 1};
inline constexpr Field kWeightRoundsByBoards{171, 1};
inline constexpr Field kDealAnalysis{172, 1};
inline constexpr Field kReserved173{173, kRecordSize - 173};
}  // namespace header

// One table's result on a board, 31 bytes within the traveller record.
namespace line {
inline constexpr Field kNumbers{0, 2};       // int16 each: North (the NS pair), South, East, West
inline constexpr Field kScore{8, 2};         // int16 each: NS, EW
inline constexpr Field kMatchpoints{12, 1};  // uint8 each
inline constexpr Field kPercent{14, 6};      // Float48 each
inline constexpr Field kImps{26, 1};         // int8 each
inline constexpr Field kScoreKind{28, 1};    // uint8 each, a ScoreKind
inline constexpr Field kRelay{30, 1};
inline constexpr std::size_t kSize = 31;
}  // namespace line

// One board of one section in one round.
namespace traveller {
inline constexpr Field kResultCount{0, 1};
inline constexpr Field kAdjustedCount{1, 1};  // NS, EW
inline constexpr Field kLines{3, line::kSize};
inline constexpr Field kSaved{592, 1};
}  // namespace traveller

// Where line k (1..19) of a traveller record starts within the record.
constexpr std::size_t lineOffset(int k) {
  return traveller::kLines.at(static_cast<std::size_t>(k - 1));
}
// Where a field of line k stands within the traveller record; element is the side (NS 0,
// EW 1) or, for the numbers, the seat (0..3).
constexpr std::size_t lineField(int k, Field field, int element = 0) {
  return lineOffset(k) + field.at(static_cast<std::size_t>(element));
}
// Where record `index` (from 0) starts in the file.
constexpr std::uint64_t recordOffset(std::uint64_t index) { return index * kRecordSize; }

static_assert(header::kReserved173.at(1) == kRecordSize, "the header fills its record");
static_assert(line::kRelay.at(1) == line::kSize, "the fields fill the line");
static_assert(lineOffset(20) == traveller::kSaved.offset, "19 lines before the saved flag");
static_assert(traveller::kSaved.at(1) == kRecordSize, "the traveller fills its record");

}  // namespace layout
}  // namespace turnaj
