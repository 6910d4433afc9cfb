// "Karty stolu" of the print menu: the choice of cards, the movement file found for the round
// (the one loaded, else the tournament's own), and what is told when there is nothing to print.
#include <gtest/gtest.h>

#include <string>

#include "movement/movement_loader.h"
#include "reports/table_cards.h"
#include "screens/board_reports.h"
#include "screens/report_bench.h"
#include "support/files.h"
#include "support/screen_rows.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

using reporttest::ReportBench;
using testing::screenHas;
using testing::seatMovement;
using testing::standardMovementFile;

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const std::string kHowell = standardMovementFile({MovementKind::howell, EvenTables::skip, 8, 2});
const std::string kMitchell =
    standardMovementFile({MovementKind::mitchell, EvenTables::skip, 10, 2});
const std::string kIndividual =
    testing::readFile(std::string(TURNAJ_TESTDATA) + "/movements/individual_2_tables.pnu");

// A round seated from the movement, its file beside the tournament under `fileName` (none
// when empty).
ReportBench benchOf(const std::string& movement, const std::string& fileName,
                    TournamentKind kind = TournamentKind::pairs) {
  testing::SeatedRound seated = seatMovement(movement, {.boards = 40, .kind = kind});
  seated.t.fileName = "SOUTEZ.LIS";
  ReportBench bench(std::move(seated.t));
  if (!fileName.empty()) bench.files.data[fileName] = movement;
  return bench;
}

TEST(CardsPrint, TheDirectorChoosesWhichCardsAndTheMovementFileGivesTheirOrder) {
  const struct {
    const char* movement;  // "howell", "mitchell", "individual", "stationary", "" for none
    const char* keys;
    std::size_t tableCards, guideCards;
    const char* told;  // the message instead of the cards
  } cases[] = {
      {"howell", "{Enter}", 4, 8, ""},  // both, the choice it starts on
      {"howell", "S", 4, 0, ""},
      {"howell", "p", 0, 8, ""},
      {"howell", "{Up}{Enter}", 0, 8, ""},
      {"mitchell", "O", 5, 10, ""},  // the EW pairs move on
      {"individual", "O", 2, 0, ""},
      {"stationary", "O", 2, 0, ""},
      // Everyone stays at one table in one direction.
      {"stationary", "P{Esc}", 0, 0, "Nikdo nemeni stul ani smer, karty netreba"},
      {"", "O{Esc}", 0, 0, "Kolo nema nactene stridani"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.movement) + " " + c.keys);
    const std::string kind = c.movement;
    const std::string movement = kind == "howell"       ? kHowell
                                 : kind == "mitchell"   ? kMitchell
                                 : kind == "individual" ? kIndividual
                                                        : "";
    // Found in any letter case.
    ReportBench bench =
        benchOf(movement, "soutez.pnu",
                kind == "individual" ? TournamentKind::individual : TournamentKind::pairs);
    if (kind == "stationary") {
      // Two tables that keep their pairs all evening, seated on the travellers by hand.
      for (Traveller& tr : bench.t.travellers) {
        tr.lines[0].numbers = {1, 0, 2, 0};
        tr.lines[1].numbers = {3, 0, 4, 0};
      }
    }
    bench.console.type(c.keys);
    printTableCards(bench.env);
    EXPECT_EQ(bench.console.pendingKeys(), 0U);
    if (*c.told != 0) {
      EXPECT_TRUE(screenHas(bench.console.lastPresented, c.told));
      EXPECT_TRUE(bench.printer.jobs.empty());
      continue;
    }
    const std::string printed = bench.printed();
    EXPECT_EQ(count(printed, "Karta stolu"), c.tableCards);
    EXPECT_EQ(count(printed, "Karta paru"), c.guideCards);
  }
  // Esc in the choice prints nothing.
  ReportBench esc = benchOf(kHowell, "SOUTEZ.PNU");
  esc.console.type("{Esc}");
  printTableCards(esc.env);
  EXPECT_TRUE(esc.printer.jobs.empty());
  EXPECT_FALSE(esc.output.isOpen());
}

// The cards print the movement's rounds in line-up order, with the sit-outs and where everyone
// goes next, only when they find the file the round was loaded from: the one the loader took
// in this run, else the tournament's own name. From the travellers alone they still print.
TEST(CardsPrint, FindTheMovementTheRoundWasLoadedFrom) {
  const testing::SeatedRound seated = seatMovement(kHowell, {.boards = 40});
  const std::string inOrder =
      movementCardsReport(seated.t, &seated.movement, CardChoice::both, NamesFile()).text;
  const std::string fromTravellers =
      movementCardsReport(seated.t, nullptr, CardChoice::both, NamesFile()).text;
  ASSERT_NE(inOrder, fromTravellers);

  ReportBench own = benchOf(kHowell, "SOUTEZ.PNU");
  ReportBench none = benchOf(kHowell, "");
  ReportBench other = benchOf(kHowell, "");
  other.files.data["VECER.PNU"] = kHowell;
  ASSERT_TRUE(loadMovementFile(other.files, other.t, "vecer.pnu").complete);
  for (auto [bench, expected] : {std::pair{&own, &inOrder}, std::pair{&none, &fromTravellers},
                                 std::pair{&other, &inOrder}}) {
    bench->console.type("{Enter}");
    printTableCards(bench->env);
    EXPECT_EQ(bench->printed(), "Test\r\n" + expected->substr(expected->find("\r\n") + 2));
  }
}

}  // namespace
}  // namespace turnaj
