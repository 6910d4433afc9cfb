// A standard movement from the command line and from "Stridani", and a round played over one
// and scored.
#include <gtest/gtest.h>

#include <sstream>

#include "app/app_fixture.h"
#include "app/movement_command.h"
#include "app/options.h"
#include "movement/movement_writer.h"

namespace turnaj {

using testing::AppFixture;

namespace {

const std::string kQuit = "{Esc}a";

MovementOptions movementOptions(const std::vector<std::string>& args) {
  Options o = parseOptions(args);
  EXPECT_EQ(o.run, RunKind::movement) << o.error;
  return o.movement;
}

}  // namespace

TEST(Options, MovementTakesKindPairsBoardsAndFileWithSectionsAndFirstAnywhere) {
  struct Case {
    std::vector<std::string> args;
    MovementKind kind;
    EvenTables even;
    bool evenGiven;
    int pairs, boards, sections, first;
    const char* file;
  };
  const Case cases[] = {
      {{"mitchell", "14", "3", "R1.PNU"},
       MovementKind::mitchell,
       EvenTables::skip,
       false,
       14,
       3,
       1,
       1,
       "R1.PNU"},
      {{"HOWELL", "9", "2", "--sections", "3", "R1"},
       MovementKind::howell,
       EvenTables::skip,
       false,
       9,
       2,
       3,
       1,
       "R1.PNU"},
      {{"--first", "101", "mitchell-share", "16", "2", "dir/r.txt", "--sections", "2"},
       MovementKind::mitchell,
       EvenTables::share,
       true,
       16,
       2,
       2,
       101,
       "dir/r.txt"},
      {{"Mitchell-Skip", "16", "2", "x.pnu"},
       MovementKind::mitchell,
       EvenTables::skip,
       true,
       16,
       2,
       1,
       1,
       "x.pnu"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--movement"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const MovementOptions m = movementOptions(args);
    EXPECT_EQ(m.request.kind, c.kind);
    EXPECT_EQ(m.request.evenTables, c.even);
    EXPECT_EQ(m.evenTablesGiven, c.evenGiven);
    EXPECT_EQ(m.request.pairs, c.pairs);
    EXPECT_EQ(m.request.boardsPerRound, c.boards);
    EXPECT_EQ(m.request.sections, c.sections);
    EXPECT_EQ(m.request.firstNumber, c.first);
    EXPECT_EQ(m.fileName, c.file);
  }
}

TEST(Options, AWrongMovementCallSaysWhatIsWrong) {
  const std::string usage = std::string("; ") + kMovementUsage;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, std::string("pouziti: ") + kMovementUsage},
      {{"mitchell", "14", "3"}, std::string("pouziti: ") + kMovementUsage},
      {{"mitchell", "14", "3", "A.PNU", "B.PNU"}, std::string("pouziti: ") + kMovementUsage},
      {{"swiss", "14", "3", "A.PNU"}, "neznamy druh stridani swiss" + usage},
      {{"mitchell", "14x", "3", "A.PNU"}, "pocet paru 14x: neni cislo"},
      {{"mitchell", "14", "", "A.PNU"}, "krabic na kolo : neni cislo"},
      {{"mitchell", "14", "3", "A.PNU", "--sections"}, "--sections bez hodnoty" + usage},
      {{"mitchell", "14", "3", "A.PNU", "--first", "one"}, "--first one: neni cislo"},
      // A number is no option, and one no count can be is out of range, not "no number".
      {{"mitchell", "-5", "3", "A.PNU"}, "pocet paru -5: mimo rozsah 5 az 38"},
      {{"howell", "99999999999", "3", "A.PNU"}, "pocet paru 99999999999: mimo rozsah 5 az 20"},
      {{"howell", "8", "-2", "A.PNU"}, "krabic na kolo -2: mimo rozsah 1 az 40"},
      {{"howell", "8", "2", "--sections", "-1", "A.PNU"}, "--sections -1: mimo rozsah 1 az 20"},
      {{"howell", "8", "2", "--first", "5000000", "A.PNU"},
       "--first 5000000: mimo rozsah 1 az 500"},
      {{"mitchell", "14", "3", "--tables", "7", "A.PNU"},
       "neznama volba --tables; napoveda: turnaj --help"},
      // A name without a file part would make "/.PNU" or the hidden "./.PNU".
      {{"mitchell", "14", "3", "/"}, "chybi nazev souboru stridani" + usage},
      {{"mitchell", "14", "3", ""}, "chybi nazev souboru stridani" + usage},
      {{"mitchell", "14", "3", "kolo/"}, "chybi nazev souboru stridani" + usage},
  };
  for (const auto& [rest, error] : cases) {
    std::vector<std::string> args{"--movement"};
    args.insert(args.end(), rest.begin(), rest.end());
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::badArguments);
    EXPECT_EQ(o.error, error);
  }
}

TEST(MovementCommand, WritesTheFileAndSaysWhatItWrote) {
  MemoryFiles files;
  std::ostringstream out, err;
  const MovementOptions m =
      movementOptions({"--movement", "mitchell-share", "15", "2", "--sections", "3", "R.PNU"});
  EXPECT_EQ(runMovementCommand(files, m, out, err), 0);
  EXPECT_EQ(out.str(),
            "Zapsano R.PNU: Mitchell se sdilenim, 8 stolu, 8 kol, krabice 1 az 16, sekce A az C, "
            "pary 1 az 45\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(files.data.at("R.PNU"), formatMovementFile(planMovement(m.request, 40).movement, 3, 1));
}

TEST(MovementCommand, RefusesWithOneLineAndWritesNothing) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"mitchell", "16", "2", "R.PNU"}, "Mitchell na 8 stolu: mitchell-skip nebo mitchell-share"},
      {{"mitchell-skip", "14", "2", "R.PNU"},
       "Mitchell na 7 stolu nema preskok ani sdileni: mitchell"},
      {{"mitchell-skip", "15", "2", "R.PNU"}, "Pri lichem poctu paru jen sdileni"},
      {{"howell", "22", "2", "R.PNU"}, "Howell je pro 5 az 20 paru"},
      {{"mitchell", "3", "2", "R.PNU"}, "Mitchell je pro 5 az 38 paru"},
      {{"howell", "20", "3", "R.PNU"}, "Stridani potrebuje 57 krabic, nejvice 40"},
      {{"howell", "20", "2", "--sections", "21", "R.PNU"}, "Pocet sekci je 1 az 20"},
      {{"howell", "20", "2", "--first", "490", "R.PNU"}, "Cisla paru az do 509, nejvice 500"},
      {{"howell", "20", "2", "OLD.PNU"}, "soubor OLD.PNU uz existuje"},
      {{"howell", "20", "2", "old"}, "soubor old.PNU uz existuje"},  // in any letter case
  };
  for (const auto& [rest, error] : cases) {
    MemoryFiles files;
    files.data["OLD.PNU"] = "typed by hand";
    std::ostringstream out, err;
    std::vector<std::string> args{"--movement"};
    args.insert(args.end(), rest.begin(), rest.end());
    EXPECT_EQ(runMovementCommand(files, movementOptions(args), out, err), kBadArgumentsExit);
    EXPECT_EQ(err.str(), "turnaj: " + error + "\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(files.data.size(), 1u);
    EXPECT_EQ(files.data["OLD.PNU"], "typed by hand");
  }

  MemoryFiles files;
  files.failWrites.insert("R.PNU");
  std::ostringstream out, err;
  EXPECT_EQ(runMovementCommand(files, movementOptions({"--movement", "howell", "8", "2", "R.PNU"}),
                               out, err),
            1);
  EXPECT_EQ(err.str(), "turnaj: Chyba pri zapisu souboru R.PNU.\n");
}

// A round over a movement made in "Stridani": every line it seats gets a result, and the
// results listing scores the round of both sections, every pair over the boards it played.
TEST(StandardMovementRun, ARoundOverAGeneratedMovementIsScored) {
  struct Case {
    const char* dialogue;  // after the file name
    int pairs;
    // Boards each pair of a section plays, by its number within the section.
    int (*boardsOf)(int pair);
  };
  const Case cases[] = {
      // 7 tables, pair 14 missing: the NS pairs sit out the round they would meet it.
      {"am13{Enter}2{Enter}", 13, [](int pair) { return pair <= 7 ? 12 : 14; }},
      {"ah12{Enter}2{Enter}", 12, [](int) { return 22; }},
      {"am16{Enter}2{Enter}s", 16, [](int) { return 16; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialogue);
    AppFixture f;
    f.makeTournament("T.LIS", 1, 2, static_cast<int>(TournamentKind::pairs));
    f.run({"T.LIS"}, std::string("{Enter}s{Enter}") + c.dialogue + kQuit);
    ASSERT_FALSE(f.ranOut);
    ASSERT_TRUE(f.files.exists("T.PNU"));

    AppFixture g;
    g.files.data = f.files.data;
    int seated = 0;
    // Once round 1 is read from the file: a result on every line the movement seated.
    g.console.before[1] = [&g, &seated] {
      static const std::int16_t kScores[] = {42, -5, 17, 62, -11, 14, 0, 9};
      for (Traveller& tr : g.app.tournament.travellers)
        for (TravellerLine& l : tr.lines) {
          if (l.numbers[0] == 0) continue;
          const std::int16_t score = kScores[seated++ % 8];
          l.score = {score, static_cast<std::int16_t>(-score)};
          l.scoreKind = {ScoreKind::points, ScoreKind::points};
          tr.saved = 0;
        }
    };
    g.run({"T.LIS"}, "{Enter}tv{Enter}a{Esc}" + kQuit);
    ASSERT_FALSE(g.ranOut);
    ASSERT_TRUE(g.files.exists("T.VY1"));
    EXPECT_GT(seated, 0);
    for (int s = 0; s < 2; ++s)
      for (int p = 1; p <= c.pairs; ++p) {
        const int number = s * c.pairs + p;
        EXPECT_EQ(g.app.scoring.totals[static_cast<std::size_t>(number)].boardsPlayed,
                  c.boardsOf(p))
            << "section " << s + 1 << " pair " << p;
      }
    const int afterLast = 2 * c.pairs + 1;
    EXPECT_EQ(g.app.scoring.totals[static_cast<std::size_t>(afterLast)].boardsPlayed, 0);
  }
}

}  // namespace turnaj
