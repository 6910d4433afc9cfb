#include "core/tournament.h"

#include <algorithm>
#include <cstring>

#include "core/float48.h"
#include "platform/files.h"

namespace turnaj {

namespace {

namespace header = layout::header;
namespace line = layout::line;
namespace traveller = layout::traveller;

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

void encodeLine(const TravellerLine& l, std::uint8_t* out) {
  for (std::size_t i = 0; i < 4; ++i) putI16(out + line::kNumbers.at(i), l.numbers[i]);
  for (std::size_t k = 0; k < 2; ++k) {
    putI16(out + line::kScore.at(k), l.score[k]);
    out[line::kMatchpoints.at(k)] = static_cast<std::uint8_t>(std::clamp(l.matchpoints[k], 0, 255));
    encodeFloat48(l.percent[k], out + line::kPercent.at(k));
    out[line::kImps.at(k)] =
        static_cast<std::uint8_t>(static_cast<std::int8_t>(std::clamp(l.imps[k], -128, 127)));
    out[line::kScoreKind.at(k)] = static_cast<std::uint8_t>(l.scoreKind[k]);
  }
  out[line::kRelay.offset] = l.relay;
}

TravellerLine decodeLine(const std::uint8_t* in) {
  TravellerLine l;
  for (std::size_t i = 0; i < 4; ++i) l.numbers[i] = getI16(in + line::kNumbers.at(i));
  for (std::size_t k = 0; k < 2; ++k) {
    l.score[k] = getI16(in + line::kScore.at(k));
    l.matchpoints[k] = in[line::kMatchpoints.at(k)];
    l.percent[k] = decodeFloat48(in + line::kPercent.at(k));
    const int imps = in[line::kImps.at(k)];  // a signed byte
    l.imps[k] = imps < 128 ? imps : imps - 256;
    l.scoreKind[k] = static_cast<ScoreKind>(in[line::kScoreKind.at(k)]);
  }
  l.relay = in[line::kRelay.offset];
  return l;
}

Record encodeTraveller(const Traveller& t) {
  Record r{};
  r[traveller::kResultCount.offset] = t.resultCount;
  r[traveller::kAdjustedCount.at(0)] = t.adjustedCount[0];
  r[traveller::kAdjustedCount.at(1)] = t.adjustedCount[1];
  for (std::size_t k = 0; k < t.lines.size(); ++k) {
    encodeLine(t.lines[k], r.data() + traveller::kLines.at(k));
  }
  r[traveller::kSaved.offset] = t.saved;
  return r;
}

Traveller decodeTraveller(const Record& r) {
  Traveller t;
  decodeTraveller(r.data(), t);
  return t;
}

void decodeTraveller(const std::uint8_t* r, Traveller& t) {
  t.resultCount = r[traveller::kResultCount.offset];
  t.adjustedCount = {r[traveller::kAdjustedCount.at(0)], r[traveller::kAdjustedCount.at(1)]};
  for (std::size_t k = 0; k < t.lines.size(); ++k) {
    t.lines[k] = decodeLine(r + traveller::kLines.at(k));
  }
  t.saved = 1;
}

Record encodeHeader(const TournamentHeader& h) {
  Record r{};
  std::uint8_t* p = r.data();
  putString(p + header::kName.offset, h.name, header::kNameCapacity);
  p[header::kSectionCount.offset] = h.sectionCount;
  p[header::kRoundCount.offset] = h.roundCount;
  p[header::kBoardCount.offset] = h.boardCount;
  p[header::kKind.offset] = h.kind;
  putBytes(p + header::kSettingsTag.offset, h.settingsTag);
  putU16(p + header::kSettingsVersion.offset, h.settingsVersion);
  putBytes(p + header::kReserved40.offset, h.reserved40);
  p[header::kMovementMode.offset] = static_cast<std::uint8_t>(h.movementMode);
  putBytes(p + header::kReserved45.offset, h.reserved45);
  putString(p + header::kDealFileName.offset, h.dealFileName, header::kFileNameCapacity);
  p[header::kSkipFirstLineup.offset] = h.skipFirstLineup;
  p[header::kOutputTarget.offset] = static_cast<std::uint8_t>(h.outputTarget);
  putString(p + header::kPrintFileName.offset, h.printFileName, header::kFileNameCapacity);
  p[header::kBeepOnRelay.offset] = h.beepOnRelay;
  p[header::kWeightRoundsByBoards.offset] = h.weightRoundsByBoards;
  p[header::kDealAnalysis.offset] = h.dealAnalysis;
  putBytes(p + header::kReserved173.offset, h.reserved173);
  return r;
}

TournamentHeader decodeHeader(const Record& r) {
  TournamentHeader h;
  const std::uint8_t* p = r.data();
  h.name = getString(p + header::kName.offset, header::kNameCapacity);
  h.sectionCount = p[header::kSectionCount.offset];
  h.roundCount = p[header::kRoundCount.offset];
  h.boardCount = p[header::kBoardCount.offset];
  h.kind = p[header::kKind.offset];
  getBytes(p + header::kSettingsTag.offset, h.settingsTag);
  h.settingsVersion = getU16(p + header::kSettingsVersion.offset);
  getBytes(p + header::kReserved40.offset, h.reserved40);
  h.movementMode = static_cast<MovementMode>(p[header::kMovementMode.offset]);
  getBytes(p + header::kReserved45.offset, h.reserved45);
  h.dealFileName = getString(p + header::kDealFileName.offset, header::kFileNameCapacity);
  h.skipFirstLineup = p[header::kSkipFirstLineup.offset];
  h.outputTarget = static_cast<OutputTarget>(p[header::kOutputTarget.offset]);
  h.printFileName = getString(p + header::kPrintFileName.offset, header::kFileNameCapacity);
  h.beepOnRelay = p[header::kBeepOnRelay.offset];
  h.weightRoundsByBoards = p[header::kWeightRoundsByBoards.offset];
  h.dealAnalysis = p[header::kDealAnalysis.offset];
  getBytes(p + header::kReserved173.offset, h.reserved173);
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
