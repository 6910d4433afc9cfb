// The movement file, read and seated: whatever its text, every row read seats a real line of
// a real traveller with numbers 1..500 (the second seats only in an individual tournament),
// every closed block is a real board and section, and seating the rows touches nothing else.
#include <cstdint>

#include "fuzz_input.h"
#include "movement/movement_parser.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using turnaj::fuzz::check;
  turnaj::fuzz::FuzzInput in(data, size);
  const std::uint8_t shape = in.byte();
  MovementSetup setup;
  setup.individual = (shape & 1) != 0;
  setup.skipFirstLineup = (shape & 2) != 0;
  setup.sections = 1 + (shape >> 2) % kMaxSections;
  setup.boards = in.inRange(1, kMaxBoards);
  const MovementParse parse = parseMovement(splitLines(in.rest()), setup);

  if (!parse.formatOk) check(parse.rows.empty() && parse.closedBlocks.empty(), "nothing read");
  for (const MovementRow& r : parse.rows) {
    check(r.board >= 1 && r.board <= setup.boards, "row's board");
    check(r.section >= 1 && r.section <= setup.sections, "row's section");
    check(r.line >= 1 && r.line <= kLinesPerTraveller, "row's line");
    for (std::size_t seat = 0; seat < 4; ++seat) {
      const bool second = seat == 1 || seat == 3;
      if (second && !setup.individual) {
        check(r.numbers[seat] == 0, "no second seat in pairs");
      } else {
        check(r.numbers[seat] >= 1 && r.numbers[seat] <= kMaxContestant, "seat 1..500");
      }
    }
    check(r.relay <= 1, "relay 0 or 1");
  }
  for (const auto& [board, section] : parse.closedBlocks) {
    check(board >= 1 && board <= setup.boards && section >= 1 && section <= setup.sections,
          "closed block");
  }

  Tournament t;
  t.header.sectionCount = static_cast<std::uint8_t>(setup.sections);
  t.header.boardCount = static_cast<std::uint8_t>(setup.boards);
  t.header.kind = static_cast<std::uint8_t>(setup.individual ? TournamentKind::individual
                                                             : TournamentKind::pairs);
  t.travellers.resize(static_cast<std::size_t>(setup.boards) *
                      static_cast<std::size_t>(setup.sections));
  applyMovementRows(t, parse.rows, setup.individual);
  for (const MovementRow& r : parse.rows) {
    const TravellerLine& l = t.traveller(r.board, r.section).line(r.line);
    check(l.numbers[0] != 0 && l.isEmpty(), "a seated line, no result");
  }
  return 0;
}
