#include "core/tournament.h"

#include <algorithm>
#include <cstring>

#include "core/float48.h"

namespace turnaj {

namespace {

void putU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
std::uint16_t getU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void putI16(std::uint8_t* p, std::int16_t v) { putU16(p, static_cast<std::uint16_t>(v)); }
std::int16_t getI16(const std::uint8_t* p) { return static_cast<std::int16_t>(getU16(p)); }

// A string of capacity n: a length byte and n character bytes; the bytes past the length are
// written as zeros.
void putString(std::uint8_t* p, const std::string& s, std::size_t capacity) {
  std::size_t n = std::min(s.size(), capacity);
  std::memset(p, 0, capacity + 1);
  p[0] = static_cast<std::uint8_t>(n);
  std::copy_n(s.begin(), n, p + 1);
}
// A length byte beyond the capacity (a damaged file) is read as the capacity.
std::string getString(const std::uint8_t* p, std::size_t capacity) {
  std::size_t n = std::min<std::size_t>(p[0], capacity);
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}

template <std::size_t N>
void putBytes(std::uint8_t* p, const std::array<std::uint8_t, N>& a) {
  std::memcpy(p, a.data(), N);
}
template <std::size_t N>
void getBytes(const std::uint8_t* p, std::array<std::uint8_t, N>& a) {
  std::memcpy(a.data(), p, N);
}

// Line field offsets.
constexpr std::size_t kNumbers = 0, kScore = 8, kMatchpoints = 12, kPercent = 14, kImps = 26,
                      kKind = 28, kRelay = 30;
constexpr std::size_t kLineSize = 31;
constexpr std::size_t kLinesOffset = 3;
constexpr std::size_t kSavedOffset = 592;

// Header field offsets.
constexpr int kName = 0, kSectionCount = 31, kRoundCount = 32, kBoardCount = 33, kKindByte = 34,
              kTag = 35, kVersion = 38, kReserved40 = 40, kMovementMode = 44, kReserved45 = 45,
              kDealFile = 86, kSkipFirst = 127, kOutputTarget = 128, kPrintFile = 129,
              kBeepOnRelay = 170, kWeightRounds = 171, kDealAnalysis = 172, kReserved173 = 173;

}  // namespace

std::string kindLabel(std::uint8_t kind) {
  switch (kind) {
    case 0:
      return "Parak";
    case 1:
      return "Individual";
    case 2:
      return "Skupinovka";
    case 3:
      return "Instant";
    default:
      return "";
  }
}

void encodeLine(const TravellerLine& line, std::uint8_t* out) {
  for (std::size_t i = 0; i < 4; ++i) putI16(out + kNumbers + 2 * i, line.numbers[i]);
  for (std::size_t k = 0; k < 2; ++k) {
    putI16(out + kScore + 2 * k, line.score[k]);
    out[kMatchpoints + k] = static_cast<std::uint8_t>(std::clamp(line.matchpoints[k], 0, 255));
    encodeFloat48(line.percent[k], out + kPercent + 6 * k);
    out[kImps + k] =
        static_cast<std::uint8_t>(static_cast<std::int8_t>(std::clamp(line.imps[k], -128, 127)));
    out[kKind + k] = static_cast<std::uint8_t>(line.scoreKind[k]);
  }
  out[kRelay] = line.relay;
}

TravellerLine decodeLine(const std::uint8_t* in) {
  TravellerLine line;
  for (std::size_t i = 0; i < 4; ++i) line.numbers[i] = getI16(in + kNumbers + 2 * i);
  for (std::size_t k = 0; k < 2; ++k) {
    line.score[k] = getI16(in + kScore + 2 * k);
    line.matchpoints[k] = in[kMatchpoints + k];
    line.percent[k] = decodeFloat48(in + kPercent + 6 * k);
    const int imps = in[kImps + k];  // a signed byte
    line.imps[k] = imps < 128 ? imps : imps - 256;
    line.scoreKind[k] = static_cast<ScoreKind>(in[kKind + k]);
  }
  line.relay = in[kRelay];
  return line;
}

Record encodeTraveller(const Traveller& t) {
  Record r{};
  r[0] = t.resultCount;
  r[1] = t.adjustedCount[0];
  r[2] = t.adjustedCount[1];
  for (std::size_t k = 0; k < t.lines.size(); ++k) {
    encodeLine(t.lines[k], r.data() + kLinesOffset + kLineSize * k);
  }
  r[kSavedOffset] = t.saved;
  return r;
}

Traveller decodeTraveller(const Record& r) {
  Traveller t;
  decodeTraveller(r.data(), t);
  return t;
}

void decodeTraveller(const std::uint8_t* r, Traveller& t) {
  t.resultCount = r[0];
  t.adjustedCount = {r[1], r[2]};
  for (std::size_t k = 0; k < t.lines.size(); ++k) {
    t.lines[k] = decodeLine(r + kLinesOffset + kLineSize * k);
  }
  t.saved = 1;
}

Record encodeHeader(const TournamentHeader& h) {
  Record r{};
  std::uint8_t* p = r.data();
  putString(p + kName, h.name, 30);
  p[kSectionCount] = h.sectionCount;
  p[kRoundCount] = h.roundCount;
  p[kBoardCount] = h.boardCount;
  p[kKindByte] = h.kind;
  putBytes(p + kTag, h.settingsTag);
  putU16(p + kVersion, h.settingsVersion);
  putBytes(p + kReserved40, h.reserved40);
  p[kMovementMode] = static_cast<std::uint8_t>(h.movementMode);
  putBytes(p + kReserved45, h.reserved45);
  putString(p + kDealFile, h.dealFileName, 40);
  p[kSkipFirst] = h.skipFirstLineup;
  p[kOutputTarget] = static_cast<std::uint8_t>(h.outputTarget);
  putString(p + kPrintFile, h.printFileName, 40);
  p[kBeepOnRelay] = h.beepOnRelay;
  p[kWeightRounds] = h.weightRoundsByBoards;
  p[kDealAnalysis] = h.dealAnalysis;
  putBytes(p + kReserved173, h.reserved173);
  return r;
}

TournamentHeader decodeHeader(const Record& r) {
  TournamentHeader h;
  const std::uint8_t* p = r.data();
  h.name = getString(p + kName, 30);
  h.sectionCount = p[kSectionCount];
  h.roundCount = p[kRoundCount];
  h.boardCount = p[kBoardCount];
  h.kind = p[kKindByte];
  getBytes(p + kTag, h.settingsTag);
  h.settingsVersion = getU16(p + kVersion);
  getBytes(p + kReserved40, h.reserved40);
  h.movementMode = static_cast<MovementMode>(p[kMovementMode]);
  getBytes(p + kReserved45, h.reserved45);
  h.dealFileName = getString(p + kDealFile, 40);
  h.skipFirstLineup = p[kSkipFirst];
  h.outputTarget = static_cast<OutputTarget>(p[kOutputTarget]);
  h.printFileName = getString(p + kPrintFile, 40);
  h.beepOnRelay = p[kBeepOnRelay];
  h.weightRoundsByBoards = p[kWeightRounds];
  h.dealAnalysis = p[kDealAnalysis];
  getBytes(p + kReserved173, h.reserved173);
  return h;
}

bool roundHasResults(const Tournament& t) {
  return std::any_of(t.travellers.begin(), t.travellers.end(), [](const Traveller& tr) {
    return std::any_of(tr.lines.begin(), tr.lines.end(),
                       [](const TravellerLine& l) { return !l.isEmpty(); });
  });
}

std::uint64_t recordIndex(const TournamentHeader& h, int round, int board, int section) {
  const std::uint64_t b = h.boardCount, s = h.sectionCount;
  return 1 + static_cast<std::uint64_t>(round - 1) * b * s +
         static_cast<std::uint64_t>(board - 1) * s + static_cast<std::uint64_t>(section - 1);
}

std::string tournamentBaseName(const std::string& fileName) {
  std::string dir = directoryPart(fileName);
  std::string name = fileNamePart(fileName);
  auto dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return dir + name;
}

}  // namespace turnaj
