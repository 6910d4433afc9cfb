// The scoring run on the screen: message boxes, the odd-board stop, the captions of the run and
// its way into the entry screen.
#include "screens/scoring_screen.h"

#include <gtest/gtest.h>

#include "core/tournament_file.h"
#include "platform/process.h"
#include "scoring/checks.h"
#include "scoring/results_file.h"
#include "scoring/scoring_fixture.h"
#include "scoring/scoring_run.h"
#include "screens/report_bench.h"
#include "support/screen_rows.h"

namespace turnaj {
namespace {

using testing::adjusted;
using testing::hasBox;
using testing::makeTournament;
using testing::plain;
using testing::screenHas;
using testing::trimmed;

constexpr DateTime kWhen{21, 12, 2026, 10, 5};

struct ScoringScreen : ::testing::Test, reporttest::ScreenRig {
  ScoringScreen() { clock.set(kWhen); }

  // The scoring run as the print menu starts it, on the round given.
  bool run(Tournament& round) {
    ReportEnv roundEnv{ui, files, clock, round, scoring, output, deals, analyzer};
    return scoringRun(roundEnv);
  }

  // A sound round: three tables on every board, pairs 1-3 NS against 11-13 EW.
  Tournament soundRound(int boards, TournamentKind kind = TournamentKind::pairs) {
    Tournament t = testing::soundRound(boards, kind);
    resetCorrections(scoring.corrections, files, t);
    return t;
  }
};

// The player-twice message takes two lines of its box, the completeness messages one; only
// Esc closes them, and the box puts back what it covered.
TEST_F(ScoringScreen, CheckFaultShowsItsMessageUntilEsc) {
  Tournament t = makeTournament(1, 3);
  t.traveller(3, 1).line(2) = plain(7, 11, 42);
  t.traveller(3, 1).line(5) = plain(12, 7, 42);
  console.type("{Enter}x{Esc}");
  showCheckFault(ui, *findDuplicatePlayer(t, 3));
  EXPECT_EQ(console.pendingKeys(), 0u);
  EXPECT_TRUE(
      screenHas(console.lastPresented, "Chyba - na krabici   3 je hrac cislo   7 dvakrat :"));
  EXPECT_TRUE(screenHas(console.lastPresented,
                        " sekce   1 radek   2 a sekce   1 radek   5  Stisknete ESC."));
  EXPECT_FALSE(screenHas(screen, "Chyba"));
  EXPECT_TRUE(hasBox(console.lastPresented, 10, 5, 70, 8));

  TravellerLine seated = plain(4, 14, 0);
  seated.clearResult();
  t.traveller(3, 1).line(9) = seated;
  console.type("{Esc}");
  showCheckFault(ui, *findIncompleteLine(t, 3));
  EXPECT_TRUE(screenHas(console.lastPresented, "Chybi vysledek.  Stiskente ESC"));
  EXPECT_TRUE(hasBox(console.lastPresented, 10, 5, 70, 7));
}

TEST_F(ScoringScreen, OddBoardStoresEveryUnsavedTravellerBeforeEnding) {
  Tournament t = makeTournament(1, 2);
  ASSERT_TRUE(createTournamentFile(files, t).ok());
  t.traveller(1, 1).line(1) = plain(1, 11, 42);
  t.traveller(1, 1).line(2) = plain(2, 12, 45);
  t.traveller(1, 1).line(2).scoreKind[1] = ScoreKind::none;
  t.traveller(1, 1).saved = 0;
  t.traveller(2, 1).line(1) = plain(3, 13, 10);
  t.traveller(2, 1).saved = 0;
  console.type("{Esc}");
  try {
    scoreBoard(ui, files, t, 1);
    FAIL() << "the run goes on after an odd board";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_TRUE(screenHas(console.lastPresented, "Chyba v zapisovych listcich"));
  EXPECT_EQ(t.traveller(1, 1).saved, 1);
  EXPECT_EQ(t.traveller(2, 1).saved, 1);
  Tournament back = t;
  for (Traveller& tr : back.travellers) tr = Traveller{};
  ASSERT_TRUE(readRound(files, back).ok());
  EXPECT_EQ(back.traveller(1, 1).line(2).score[0], 45);
  EXPECT_EQ(back.traveller(2, 1).line(1).numbers[0], 3);
}

// The run that needs the results files shows a failure to write one and fails, so no listing
// is printed from an older file.
TEST_F(ScoringScreen, AResultsFileThatCannotBeWrittenIsReported) {
  Tournament t = soundRound(2);
  for (const char* name : {"TURNAJ.VY1", "TURNAJ.IV1"}) {
    SCOPED_TRACE(name);
    files.failWrites = {name};
    console.type("{Enter}{Esc}");
    EXPECT_FALSE(run(t));
    EXPECT_EQ(console.pendingKeys(), 0u);
    EXPECT_TRUE(screenHas(console.lastPresented,
                          std::string("Chyba pri zapisu souboru ") + name + ". Stisknete ESC."));
    EXPECT_EQ(trimmed(console.lastPresented.rowText(5)), "Zapis vysledku");
  }
}

TEST_F(ScoringScreen, CorrectionsFileMessagesInTheScoringRun) {
  Tournament t = soundRound(40);
  t.traveller(7, 1).line(3) =
      adjusted(3, 13, ScoreKind::adjusted60, ScoreKind::adjusted40);  // an automatic correction
  files.data["TURNAJ.kor"] =
      "Pair Sess  Board Points TScore %       Reason\r\n"
      "  1     9     0     2     0     0.00  round 9 of 1\r\n";
  resetCorrections(scoring.corrections, files, t);
  files.failWrites = {"TURNAJ.kor"};
  // The bad line when reading, then the failed save of the automatic correction.
  console.type("{Enter}{Esc}{Enter}{Esc}");
  EXPECT_TRUE(run(t));
  EXPECT_EQ(console.pendingKeys(), 0u);
  std::vector<std::string> boxes;
  for (const TextScreen& s : console.seen) {
    if (hasBox(s, 10, 10, 70, 12)) boxes.push_back(trimmed(s.rowText(11, 11, 69)));
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "V souboru TURNAJ.kor je chybny radek 2. Stisknete ESC.",
                       "V souboru TURNAJ.kor je chybny radek 2. Stisknete ESC.",
                       "Chyba pri zapisu souboru TURNAJ.kor. Stisknete ESC.",
                       "Chyba pri zapisu souboru TURNAJ.kor. Stisknete ESC.",
                   }));
}

TEST_F(ScoringScreen, UnreadableCorrectionsFileIsNeitherOverwrittenNorLeftOutOfTheTotals) {
  Tournament t = soundRound(1);
  files.data["TURNAJ.kor"] =
      "Pair Sess  Board Points TScore %       Reason\r\n"
      "  1     1     0     2     0     0.00  bonus\r\n";
  resetCorrections(scoring.corrections, files, t);
  files.failReads = {"TURNAJ.kor"};
  console.type("{Esc}");
  EXPECT_FALSE(run(t));
  EXPECT_TRUE(
      screenHas(console.lastPresented, "Chyba pri cteni souboru TURNAJ.kor. Stisknete ESC."));
  EXPECT_EQ(saveCorrections(files, scoring.corrections),
            (StorageOutcome{StorageFailure::refused, "TURNAJ.kor"}));
  EXPECT_EQ(files.data.count("TURNAJ.VY1"), 0u);

  files.failReads.clear();  // the next run reads it after all
  EXPECT_TRUE(run(t));
  EXPECT_EQ(scoring.totals[1].matchpointTotal, 0 + 2);
}

TEST_F(ScoringScreen, SoundRoundShowsEveryStageAndWritesTheFiles) {
  Tournament t = soundRound(40);
  t.traveller(7, 1).line(3) =
      adjusted(3, 13, ScoreKind::adjusted60, ScoreKind::adjusted40);  // pair 3 is above 60%
  screen.setWindow(2, 6, 78, 23);
  EXPECT_TRUE(run(t));
  const char* rows[] = {"Kontrola duplicitniho hrani krabice",
                        "Kontrola uplnosti zapisu",
                        "Topovani vysledku",
                        "Scitani vysledku",
                        "Zapis vysledku",
                        "---"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(trimmed(screen.rowText(6 + i, 2)), rows[i]);
  EXPECT_EQ(console.pendingKeys(), 0u);

  // Pair 3 topped 39 boards and had 60% on board 7: the board counts at its own 100%.
  EXPECT_EQ(scoring.totals[3].boardsPlayed, 40);
  EXPECT_NEAR(scoring.totals[3].percentResult, 100.0, 1e-9);
  EXPECT_EQ(files.data.at("TURNAJ.VY1"), formatMatchpointFile(t, scoring.totals, kWhen));
  EXPECT_EQ(files.data.at("TURNAJ.IV1"), formatImpFile(t, scoring.totals, kWhen));
  EXPECT_EQ(files.data.at("TURNAJ.kor"),
            "Pair Sess  Board Points TScore %       Reason\r\n"
            "  3     1     0     0     0    40.00  # Average plus(es) ... result > 60%\r\n");

  // A second run replaces the automatic correction instead of adding another.
  EXPECT_TRUE(run(t));
  EXPECT_EQ(scoring.corrections.round(1).size(), 1u);
  EXPECT_NEAR(scoring.totals[3].percentResult, 100.0, 1e-9);
}

// The duplicate check covers every board before the completeness check starts.
TEST_F(ScoringScreen, FaultOpensTheEntryScreenAtTheDuplicateFirst) {
  Tournament t = soundRound(5);
  t.traveller(1, 1).line(2).clearResult();   // missing result on board 1
  t.traveller(3, 1).line(3).numbers[2] = 1;  // pair 1 twice on board 3
  scoring.totals[1].boardsPlayed = 99;       // an earlier run's totals stay
  screen.fullScreen();
  screen.gotoXY(1, 1);
  screen.write("Kolo/Stridani/Zapisovani/Korekce/Tisk/Nastaveni");
  screen.gotoXY(1, 24);
  screen.write("+----+");  // a frame below the work window
  screen.setWindow(2, 6, 78, 23);
  screen.setAttribute(0x1E);
  console.type("{Esc}{Esc}");  // the message, then leave the entry screen
  EXPECT_FALSE(run(t));
  EXPECT_EQ(console.pendingKeys(), 0u);
  EXPECT_NE(console.lastPresented.rowText(1).find("Rozdani  3  Sekce A"), std::string::npos);
  // The screen the run was started from comes back whole: its frames, its captions, its
  // window and colours.
  EXPECT_EQ(trimmed(screen.rowText(1)), "Kolo/Stridani/Zapisovani/Korekce/Tisk/Nastaveni");
  EXPECT_EQ(trimmed(screen.rowText(24)), "+----+");
  EXPECT_EQ(trimmed(screen.rowText(6, 2)), "Kontrola duplicitniho hrani krabice");
  EXPECT_EQ(screen.window(), (Window{2, 6, 78, 23}));
  EXPECT_EQ(screen.attribute(), 0x1E);
  EXPECT_EQ(scoring.totals[1].boardsPlayed, 99);
  EXPECT_TRUE(files.data.empty());

  // Mended duplicate: the completeness fault on board 1 is next.
  t.traveller(3, 1).line(3).numbers[2] = 13;
  console.type("{Esc}{Esc}");
  EXPECT_FALSE(run(t));
  EXPECT_NE(console.lastPresented.rowText(1).find("Rozdani  1  Sekce A"), std::string::npos);
}

// The same two faults through the screen's run and the quiet one behind --publish: both stop
// at the player twice on board 3 before the missing result on board 1, and once it is mended,
// at board 1. The screen's run says where by the entry screen it opens.
TEST_F(ScoringScreen, TwoFaultsStopTheScreenRunAndTheQuietRunOnTheSameBoard) {
  Tournament t = soundRound(5);
  t.traveller(1, 1).line(2).clearResult();
  t.traveller(3, 1).line(3).numbers[2] = 1;
  auto onScreen = [this](Tournament& round) {
    console.type("{Esc}{Esc}");  // the message, then leave the entry screen
    EXPECT_FALSE(run(round));
    const std::string head = console.lastPresented.rowText(1);
    for (int b = 1; b <= 5; ++b)
      if (head.find("Rozdani  " + std::to_string(b) + "  Sekce A") != std::string::npos) return b;
    return 0;
  };
  auto quietly = [this](Tournament& round) {
    const ScoringOutcome out = scoreRoundQuietly(files, clock, round, scoring);
    EXPECT_FALSE(out.ok());
    return out.faultBoard;
  };
  for (int mended = 0; mended < 2; ++mended) {
    SCOPED_TRACE(mended ? "mended" : "both faults");
    const int board = mended ? 1 : 3;
    EXPECT_EQ(onScreen(t), board);
    EXPECT_EQ(quietly(t), board);
    EXPECT_TRUE(files.data.empty());
    t.traveller(3, 1).line(3).numbers[2] = 13;
  }
}

}  // namespace
}  // namespace turnaj
