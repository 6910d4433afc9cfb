// The cards of a movement file, whatever its text, seated as the loader seats it: the table
// plan holds no traveller line twice and only lines seated with the numbers it shows, each
// table's rounds in order within the section's rounds, each round's boards ascending with a
// line apiece, shared with another table of the section or none; a table card for every table
// and the guide cards' rounds those of the section; and the cards' report (names from a names line
// of the input) keeps every line within 77 characters, with no byte of data as a control character.
#include "movement/cards.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include "core/text_fields.h"
#include "fuzz_input.h"
#include "movement/table_plan.h"
#include "reports/table_cards.h"

namespace {

using namespace turnaj;
using turnaj::fuzz::check;

void checkPlan(const Tournament& t, const RoundPlan& plan) {
  std::set<std::tuple<int, int, int>> lines;  // (section, board, line)
  for (const SectionPlan& s : plan.sections) {
    check(s.section >= 1 && s.section <= t.sections(), "a section of the tournament");
    for (const TablePlan& tp : s.tables) {
      int last = 0;
      for (const PlannedRound& r : tp.rounds) {
        check(r.round >= last && r.round >= 1 && r.round <= s.rounds, "rounds in order");
        last = r.round;
        check(r.boards.size() == r.lines.size(), "a line per board");
        check(std::ranges::is_sorted(r.boards) &&
                  std::ranges::adjacent_find(r.boards) == r.boards.end(),
              "boards ascending");
        check(r.sharedWith == 0 || (r.sharedWith != tp.table && findTable(s, r.sharedWith)),
              "shared with another table");
        for (std::size_t i = 0; i < r.boards.size(); ++i) {
          check(lines.insert({s.section, r.boards[i], r.lines[i]}).second, "a line once");
          const TravellerLine& l = t.traveller(r.boards[i], s.section).line(r.lines[i]);
          check(l.numbers[0] == r.seats[0] && l.numbers[2] == r.seats[2], "the line's seats");
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  turnaj::fuzz::FuzzInput in(data, size);
  const std::uint8_t shape = in.byte();
  Tournament t;
  t.header.sectionCount = static_cast<std::uint8_t>(1 + (shape >> 2) % 4);
  t.header.boardCount = static_cast<std::uint8_t>(in.inRange(1, kMaxBoards));
  t.header.kind = static_cast<std::uint8_t>((shape & 1) != 0 ? TournamentKind::individual
                                                             : TournamentKind::pairs);
  t.header.skipFirstLineup = (shape & 2) != 0 ? 1 : 0;
  t.header.name = in.line();
  t.travellers.resize(static_cast<std::size_t>(t.boards()) * t.sections());
  const NamesFile names(in.line());
  const MovementParse parse = parseMovement(splitLines(in.rest()), movementSetup(t));
  applyMovementRows(t, parse.rows, t.header.isIndividual());

  for (const MovementParse* movement : {&parse, static_cast<const MovementParse*>(nullptr)}) {
    const RoundPlan plan = planTables(t, movement);
    checkPlan(t, plan);
    const MovementCards cards = movementCards(plan);
    for (const SectionCards& s : cards.sections) {
      const SectionPlan* sp = findSection(plan, s.section);
      check(sp != nullptr && s.tables.size() == sp->tables.size(), "a card per table");
      // Round by round in line-up order; in board order the contestant's rounds numbered on.
      for (const GuideCard& g : s.guides)
        for (std::size_t i = 0; i < g.rows.size(); ++i)
          check(s.order == RoundOrder::lineups
                    ? g.rows[i].round >= 1 && g.rows[i].round <= sp->rounds
                    : g.rows[i].round == static_cast<int>(i) + 1,
                "guide card rounds");
    }
    const CardsReport report = formatMovementCards(t.header.name, cards, CardChoice::both, names);
    check(turnaj::fuzz::onlyLineEndsBelowBlank(report.text), "no control characters");
    for (const std::string& line : splitLines(report.text))
      check(text::textWidth(line, report.encoding) <= 77, "77 characters a line");
  }
  return 0;
}
