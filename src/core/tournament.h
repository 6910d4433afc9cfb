#pragma once
// The tournament in memory: the header record (name, counts, kind and the settings), the board
// slots and the travellers of the current round, and their record codecs (the byte layout in
// core/record_layout.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/record_layout.h"

namespace turnaj {

constexpr int kNS = 0;  // Side
constexpr int kEW = 1;
constexpr int kMaxBoards = 40;
constexpr int kMaxSections = 20;
constexpr int kLinesPerTraveller = 19;
constexpr int kMaxContestant = 500;

// A side's result on a traveller line. Stored as its byte; a byte outside 0..4 read from a
// file is kept as it is and counts as no known kind.
enum class ScoreKind : std::uint8_t {
  none = 0,
  points = 1,
  adjusted60 = 2,
  adjusted50 = 3,
  adjusted40 = 4,
};

// Where reports go ("Vystup"); the screen target only a file can hold. Stored as its byte; an
// unknown byte is kept and drops the report.
enum class OutputTarget : std::uint8_t { printer = 0, screen = 1, file = 2 };
// How the entry screen treats a line without pair numbers ("Stridani").
enum class MovementMode : std::uint8_t { manual = 0, automatic = 1 };

enum class TournamentKind : std::uint8_t { pairs = 0, individual = 1, skupinovka = 2, instant = 3 };
// The kinds scored by matchpoints, whose results are percentages; the others by IMPs.
inline bool isPercentKind(TournamentKind kind) {
  return kind == TournamentKind::pairs || kind == TournamentKind::individual;
}

// "Parak", "Individual", "Skupinovka", "Instant"; an unknown code gives an empty label.
std::string kindLabel(std::uint8_t kind);

// One table's result on one board; 31 bytes in the record.
struct TravellerLine {
  std::array<std::int16_t, 4> numbers{};  // NS (North), South, EW (East), West
  std::array<std::int16_t, 2> score{};    // tens of points, each from its own side's view
  // Held wider than the stored byte: a board may have more than 128 tables with a result.
  // The codec clamps to 255 on store; scoring recomputes before every use.
  std::array<int, 2> matchpoints{};
  std::array<double, 2> percent{};
  std::array<int, 2> imps{};  // stored as int8
  std::array<ScoreKind, 2> scoreKind{};
  std::uint8_t relay = 0;

  bool isEmpty() const {
    return scoreKind[0] == ScoreKind::none && scoreKind[1] == ScoreKind::none;
  }
  void clearResult() { scoreKind = {ScoreKind::none, ScoreKind::none}; }
  // The result part: both scores and both kinds.
  void copyResultFrom(const TravellerLine& o) {
    score = o.score;
    scoreKind = o.scoreKind;
  }
  void swapSides() {
    std::swap(numbers[0], numbers[2]);
    std::swap(numbers[1], numbers[3]);
  }
  bool operator==(const TravellerLine&) const = default;
};

// One board of one section in one round; one 593-byte record.
struct Traveller {
  std::uint8_t resultCount = 0;
  std::array<std::uint8_t, 2> adjustedCount{};
  std::array<TravellerLine, kLinesPerTraveller> lines{};  // line k (1..19) is lines[k - 1]
  std::uint8_t saved = 1;  // 1: equals its file record; 0: changed, must be written back

  TravellerLine& line(int k) { return lines[static_cast<std::size_t>(k - 1)]; }
  const TravellerLine& line(int k) const { return lines[static_cast<std::size_t>(k - 1)]; }
  bool operator==(const Traveller&) const = default;
};

// Record 0 of the tournament file. Strings hold raw code page 437 bytes.
struct TournamentHeader {
  std::string name;  // capacity 30
  std::uint8_t sectionCount = 0;
  std::uint8_t roundCount = 0;
  std::uint8_t boardCount = 0;
  std::uint8_t kind = 0;  // TournamentKind
  std::array<std::uint8_t, layout::header::kSettingsTag.width> settingsTag{};
  std::uint16_t settingsVersion = 0;
  std::array<std::uint8_t, layout::header::kReserved40.width> reserved40{};
  MovementMode movementMode = MovementMode::manual;
  std::array<std::uint8_t, layout::header::kReserved45.width> reserved45{};
  std::string dealFileName;  // capacity 40
  std::uint8_t skipFirstLineup = 0;
  OutputTarget outputTarget = OutputTarget::printer;
  std::string printFileName;  // capacity 40
  std::uint8_t beepOnRelay = 0;
  std::uint8_t weightRoundsByBoards = 0;
  // 1: the hand records carry the double-dummy analysis. Files written before it hold 0 here,
  // and any other byte reads as off too, so an old file prints as it always did.
  std::uint8_t dealAnalysis = 0;
  std::array<std::uint8_t, layout::header::kReserved173.width> reserved173{};

  bool withDealAnalysis() const { return dealAnalysis == 1; }

  TournamentKind tournamentKind() const { return static_cast<TournamentKind>(kind); }
  bool isIndividual() const {
    return kind == static_cast<std::uint8_t>(TournamentKind::individual);
  }
  bool operator==(const TournamentHeader&) const = default;
};

// Per-board figures of the current round, in memory only.
struct BoardSlot {
  double top60 = 0, top50 = 0, top40 = 0;
  int resultCount = 0;
  std::array<int, 2> adjustedCount{};
  int datum = 0;
};

Record encodeHeader(const TournamentHeader& h);
TournamentHeader decodeHeader(const Record& r);
Record encodeTraveller(const Traveller& t);
Traveller decodeTraveller(const Record& r);  // saved flag in memory is set to 1
// The same from the record's kRecordSize bytes into t, every field of which it sets.
void decodeTraveller(const std::uint8_t* record, Traveller& t);
void encodeLine(const TravellerLine& line, std::uint8_t* out31);
TravellerLine decodeLine(const std::uint8_t* in31);

// The tournament core's state: one tournament, the travellers of the current round.
struct Tournament {
  std::string fileName;  // tournamentFileName
  bool loaded = false;   // tournamentLoaded
  int currentRound = 1;
  // The movement file last loaded whole into the current round in this run, in memory only.
  std::string movementFile;
  TournamentHeader header;
  std::array<BoardSlot, kMaxBoards + 1> boardSlots{};  // 1..40; [0] unused
  std::vector<Traveller> travellers;                   // board-major, then section
  // The board and section open on the entry screen, in memory only: the tables' results
  // leave it to the director while it is open.
  std::optional<std::pair<int, int>> boardOnScreen;

  int boards() const { return header.boardCount; }
  int sections() const { return header.sectionCount; }
  Traveller& traveller(int board, int section) {
    return travellers[travellerIndex(board, section)];
  }
  const Traveller& traveller(int board, int section) const {
    return travellers[travellerIndex(board, section)];
  }
  std::size_t travellerIndex(int board, int section) const {
    return static_cast<std::size_t>(board - 1) * header.sectionCount +
           static_cast<std::size_t>(section - 1);
  }
  BoardSlot& slot(int board) { return boardSlots[static_cast<std::size_t>(board)]; }
  const BoardSlot& slot(int board) const { return boardSlots[static_cast<std::size_t>(board)]; }
};

// Whether any traveller of the current round holds a result.
bool roundHasResults(const Tournament& t);

// Record of (round, board, section), all 1-based, in 64 bits.
std::uint64_t recordIndex(const TournamentHeader& h, int round, int board, int section);

// The tournament file name cut before the first "." of its file-name part; the directory stays.
std::string tournamentBaseName(const std::string& fileName);

// "A" for section 1, as the screens, the cards and the tables' interface name a section.
inline std::string sectionLetter(int section) {
  return std::string(1, static_cast<char>('A' + section - 1));
}

}  // namespace turnaj
