// The corrections file and the corrections the editor makes. Whatever the file holds, what the
// program writes from it reads back as it was written (one read and write is a fixed point),
// every correction read has its fields in their ranges, and a correction as the editor can
// make it reads back as it is shown.
#include "scoring/corrections.h"

#include <cstdint>

#include "core/text_fields.h"
#include "fuzz_input.h"
#include "platform/number_parse.h"

namespace turnaj::fuzz {
namespace {

void checkRanges(const Corrections& c, int rounds) {
  for (std::size_t r = 1; r < c.lists.size(); ++r) {
    for (const Correction& k : c.lists[r]) {
      check(k.round == static_cast<int>(r) && k.round <= rounds, "round of its list");
      check(k.contestant >= 0 && k.contestant <= kMaxContestant, "contestant 0..500");
      check(k.board >= 0 && k.board <= kMaxBoards, "board 0..40");
      check(k.adjustPoints >= -32768 && k.adjustPoints <= 32767, "points in 16 bits");
      check(k.topScore >= -32768 && k.topScore <= 32767, "top in 16 bits");
      check(text::textWidth(k.reason) <= 40, "reason of at most 40");
    }
  }
}

// What the editor's list shows of a correction.
bool shownEqual(const Correction& a, const Correction& b) {
  return a.contestant == b.contestant && a.round == b.round && a.board == b.board &&
         a.adjustPoints == b.adjustPoints && a.topScore == b.topScore &&
         text::fixedPoint(a.adjustPercent, 2, text::ZeroSign::kept) ==
             text::fixedPoint(b.adjustPercent, 2, text::ZeroSign::kept) &&
         text::rightText(a.reason, 40) == text::rightText(b.reason, 40);
}

// A correction with values the editor's fields take: contestant 1..500, board 0..40, points
// and top in 16 bits, the percentage typed in its 12 places or proposed from points and top,
// a reason of up to 40 printable characters.
Correction edited(FuzzInput& in, int rounds) {
  Correction c;
  c.round = in.inRange(1, rounds);
  c.contestant = 1 + (in.byte() | (in.byte() << 8)) % kMaxContestant;
  c.board = in.inRange(0, kMaxBoards);
  c.adjustPoints = static_cast<std::int16_t>(in.byte() | (in.byte() << 8));
  c.topScore = static_cast<std::int16_t>(in.byte() | (in.byte() << 8));
  const std::string typed = in.take(in.inRange(0, 12));
  double percent = 0;
  if (typed.empty() && c.adjustPoints != 0 && c.topScore != 0) {
    c.adjustPercent = static_cast<double>(c.adjustPoints) / c.topScore * 100.0;
  } else if (parseReal(typed, percent)) {
    c.adjustPercent = percent;
  }
  for (char ch : in.take(in.inRange(0, 40))) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 32 && b != 127) c.reason += ch;
  }
  return c;
}

}  // namespace
}  // namespace turnaj::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using namespace turnaj::fuzz;
  FuzzInput in(data, size);
  const int rounds = in.inRange(1, 255);
  const bool fromEditor = in.byte() % 4 == 0;

  if (fromEditor) {
    Corrections made;
    made.lists.resize(static_cast<std::size_t>(rounds) + 1);
    const Correction c = edited(in, rounds);
    made.round(c.round).push_back(c);
    Corrections back;
    parseCorrectionsFile(formatCorrectionsFile(made), rounds, back);
    check(back.badLines.empty(), "a correction the editor made reads back");
    check(back.round(c.round).size() == 1, "one correction read back");
    check(shownEqual(back.round(c.round).front(), c), "read back as shown");
    return 0;
  }

  Corrections first;
  parseCorrectionsFile(in.rest(), rounds, first);
  checkRanges(first, rounds);
  const std::string written = formatCorrectionsFile(first);
  Corrections second;
  parseCorrectionsFile(written, rounds, second);
  checkRanges(second, rounds);
  check(second.badLines == first.badLines, "bad lines kept as they were");
  check(formatCorrectionsFile(second) == written, "the file written reads back as written");
  return 0;
}
