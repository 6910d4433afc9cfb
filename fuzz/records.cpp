// The tournament file's records and what stands on them: the header and the travellers decode
// and encode to a fixed point whatever their bytes, the checks find faults on real lines, and
// scoring a board whose lines hold both results or none gives matchpoints within the top,
// percentages of 0 to 100 and IMPs (instant points) within their scale.
#include <cstdint>
#include <cstring>

#include "fuzz_input.h"
#include "scoring/board_scoring.h"
#include "scoring/checks.h"

namespace turnaj::fuzz {
namespace {

Record recordFrom(FuzzInput& in) {
  Record r{};
  const std::string bytes = in.take(kRecordSize);
  std::memcpy(r.data(), bytes.data(), bytes.size());
  return r;
}

bool known(ScoreKind k) { return k >= ScoreKind::points && k <= ScoreKind::adjusted40; }

// Both results or none on every line of the board, as the entry screen keeps them.
bool wellFormed(const Tournament& t, int board) {
  for (int s = 1; s <= t.sections(); ++s) {
    for (const TravellerLine& l : t.traveller(board, s).lines) {
      const bool none = l.scoreKind[kNS] == ScoreKind::none && l.scoreKind[kEW] == ScoreKind::none;
      if (!none && !(known(l.scoreKind[kNS]) && known(l.scoreKind[kEW]))) return false;
    }
  }
  return true;
}

void checkScored(const Tournament& t, int board, int tables) {
  const bool instant = t.header.tournamentKind() == TournamentKind::instant;
  const int top = 2 * (tables - 1);
  for (int s = 1; s <= t.sections(); ++s) {
    for (const TravellerLine& l : t.traveller(board, s).lines) {
      for (int k = 0; k < 2; ++k) {
        if (l.scoreKind[k] == ScoreKind::none) continue;
        check(l.percent[k] >= 0 && l.percent[k] <= 100, "percentage 0..100");
        if (tables < 2) continue;
        check(l.matchpoints[k] >= 0 && l.matchpoints[k] <= top, "matchpoints within the top");
        const int scale = instant && l.scoreKind[k] == ScoreKind::points ? 50 : 24;
        check(l.imps[k] >= -scale && l.imps[k] <= scale, "IMPs within the scale");
      }
    }
  }
}

}  // namespace
}  // namespace turnaj::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using namespace turnaj::fuzz;
  FuzzInput in(data, size);
  const std::uint8_t shape = in.byte();
  const TournamentHeader h = decodeHeader(recordFrom(in));
  check(decodeHeader(encodeHeader(h)) == h, "header decodes as it was encoded");

  std::vector<Traveller> read;
  while (!in.empty()) {
    const Record r = recordFrom(in);
    const Traveller tr = decodeTraveller(r);
    check(decodeTraveller(encodeTraveller(tr)) == tr, "traveller decodes as it was encoded");
    check(tr.saved == 1, "a traveller read counts as saved");
    read.push_back(tr);
  }
  if (read.empty()) return 0;

  // A round of the header's kind, its travellers taken in turn from the records.
  Tournament t;
  t.header = h;
  t.header.sectionCount = static_cast<std::uint8_t>(1 + shape % 4);
  t.header.boardCount = static_cast<std::uint8_t>(1 + (shape >> 2) % 3);
  const std::size_t travellers =
      static_cast<std::size_t>(t.boards()) * static_cast<std::size_t>(t.sections());
  for (std::size_t i = 0; i < travellers; ++i) t.travellers.push_back(read[i % read.size()]);

  for (int b = 1; b <= t.boards(); ++b) {
    for (const auto& fault : {findDuplicatePlayer(t, b), findIncompleteLine(t, b)}) {
      if (!fault) continue;
      check(fault->section >= 1 && fault->section <= t.sections(), "fault's section");
      check(fault->line >= 1 && fault->line <= kLinesPerTraveller, "fault's line");
      check(!fault->message.empty(), "fault's message");
    }
    const BoardCount count = countBoard(t, b);
    const ScoreOutcome outcome = scoreBoardInPlace(t, b);
    check((outcome == ScoreOutcome::oddSides) == (count.sides % 2 != 0), "odd sides found");
    if (outcome == ScoreOutcome::scored && wellFormed(t, b)) checkScored(t, b, count.tables());
  }
  return 0;
}
