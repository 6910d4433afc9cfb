// "Karty stolu": the table and guide cards of whole movements against their expected text
// under testdata/cards/: the program's own Mitchell, share Mitchell and Howell, and an
// individual written by hand.
#include "reports/table_cards.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_fields.h"
#include "support/files.h"
#include "support/golden.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

using testing::readFile;
using testing::seatMovement;
using testing::standardMovementFile;
using testing::TournamentShape;

const std::string kTestdata = TURNAJ_TESTDATA;

struct CardsCase {
  const char* golden;
  std::string movement;  // the file's text
  TournamentShape shape;
  std::string names;  // JMENA.TXT's bytes
};

std::vector<CardsCase> cases() {
  const TournamentShape pairs{.boards = 40, .name = "Klubovy turnaj 2026"};
  TournamentShape twoSections = pairs;
  twoSections.sections = 2;
  TournamentShape individual = pairs;
  individual.kind = TournamentKind::individual;
  return {
      {"mitchell_7_tables.txt",
       standardMovementFile({MovementKind::mitchell, EvenTables::skip, 13, 3}), pairs,
       readFile(kTestdata + "/../../examples/JMENA.TXT")},
      {"mitchell_8_tables_share.txt",
       standardMovementFile({MovementKind::mitchell, EvenTables::share, 16, 2}), pairs, ""},
      {"howell_4_tables.txt",
       standardMovementFile({MovementKind::howell, EvenTables::skip, 8, 2, 2}), twoSections,
       readFile(kTestdata + "/names/utf8/JMENA.TXT")},
      {"individual_2_tables.txt", readFile(kTestdata + "/movements/individual_2_tables.pnu"),
       individual, ""},
  };
}

// The widest line of the text, in characters of its encoding.
int widestLine(const CardsReport& r) {
  int widest = 0;
  for (const std::string& line : splitLines(r.text))
    widest = std::max(widest, text::textWidth(line, r.encoding));
  return widest;
}

TEST(CardsReport, WholeMovementsPrintAsExpected) {
  for (const CardsCase& c : cases()) {
    SCOPED_TRACE(c.golden);
    const testing::SeatedRound round = seatMovement(c.movement, c.shape);
    ASSERT_TRUE(round.movement.complete && round.movement.error.empty());
    const CardsReport report =
        movementCardsReport(round.t, &round.movement, CardChoice::both, NamesFile(c.names));
    testing::expectCrLfLines(report.text, c.golden);
    EXPECT_LE(widestLine(report), 77);
    testing::expectGoldenText(testing::toLf(report.text), kTestdata + "/cards/" + c.golden);
  }
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(CardsReport, TheDirectorChoosesTableCardsGuideCardsOrBoth) {
  const testing::SeatedRound round = seatMovement(
      standardMovementFile({MovementKind::howell, EvenTables::skip, 8, 2}), {.boards = 40});
  const struct {
    CardChoice which;
    std::size_t tableCards, guideCards;
  } cases[] = {{CardChoice::tables, 4, 0}, {CardChoice::guides, 0, 8}, {CardChoice::both, 4, 8}};
  for (const auto& c : cases) {
    const CardsReport r = movementCardsReport(round.t, &round.movement, c.which, NamesFile());
    EXPECT_EQ(count(r.text, "Karta stolu"), c.tableCards);
    EXPECT_EQ(count(r.text, "Karta paru"), c.guideCards);
    EXPECT_EQ(r.cards, static_cast<int>(c.tableCards + c.guideCards));
    // Between two cards a blank line and the separator; none before the first.
    EXPECT_EQ(count(r.text, "\r\n\r\n" + std::string(77, '-') + "\r\n\r\n"),
              c.tableCards + c.guideCards - 1);
    EXPECT_TRUE(r.text.starts_with("Test\r\nKarta "));
    EXPECT_EQ(r.encoding, TextEncoding::cp437);
  }
  // Without a movement seated there is no card at all.
  const CardsReport none = movementCardsReport(testing::makeTournament({.boards = 40}), nullptr,
                                               CardChoice::both, NamesFile());
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.cards, 0);
}

// A card made by hand, crowded past anything a real movement holds: the resting set's note too
// long for its column, a set that goes on to many tables. The note says less and the row is
// cut at the width; the rows around it stay as they are.
TEST(CardsReport, ACrowdedRowKeepsToTheWidth) {
  TableCardRow plain;
  plain.round = 1;
  plain.seats = {1, 0, 2, 0};
  plain.boards = {1, 2, 3};
  plain.resting = {7, 8};
  TableCardRow crowded;
  crowded.round = 2;
  crowded.resting = {1, 3, 5, 7, 9};
  crowded.boardsNext = {NextPlace::Kind::tables, {11, 12, 13, 14, 15, 16, 17, 18}};
  TableCard card;
  card.section = 1;
  card.table = 4;
  card.rows = {plain, crowded};
  MovementCards cards;
  cards.sections.emplace_back().tables = {card};
  cards.sections.back().section = 1;
  const CardsReport r = formatMovementCards("Test", cards, CardChoice::both, NamesFile());
  EXPECT_LE(widestLine(r), 77);
  const std::vector<std::string> lines = splitLines(r.text);
  ASSERT_GE(lines.size(), 8U);
  EXPECT_EQ(lines[6], "    1       1       2   1-3              krabice 7-8");
  EXPECT_TRUE(lines[7].starts_with("    2                   stoji            krabice    "))
      << lines[7];
}

}  // namespace
}  // namespace turnaj
