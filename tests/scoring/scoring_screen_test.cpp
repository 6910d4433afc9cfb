// The screen forms of the scoring layer: message boxes, the odd-board stop, the files written
// through Files, and the scoring run with its captions and its way into the entry screen.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/recording_console.h"
#include "core/tournament_file.h"
#include "platform/memory_files.h"
#include "platform/process.h"
#include "platform/scripted_console.h"
#include "scoring/board_scoring.h"
#include "scoring/checks.h"
#include "scoring/scoring_run.h"
#include "scoring_fixture.h"
#include "support/screen_rows.h"
#include "ui/ui.h"

namespace turnaj {
namespace {

using testing::adjusted;
using testing::hasBox;
using testing::makeTournament;
using testing::plain;
using testing::screenHas;
using testing::trimmed;

constexpr DateTime kWhen{21, 12, 2026, 10, 5};

struct ScoringScreen : ::testing::Test {
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  FixedClock clock{kWhen};
  ScoringState state;

  // A sound round: three tables on every board, pairs 1-3 NS against 11-13 EW.
  Tournament soundRound(int boards, TournamentKind kind = TournamentKind::pairs) {
    Tournament t = makeTournament(1, boards, kind);
    for (int b = 1; b <= boards; ++b) {
      for (int j = 1; j <= 3; ++j) t.traveller(b, 1).line(j) = plain(j, 10 + j, 10 * j + b);
    }
    resetCorrections(state.corrections, files, t);
    return t;
  }
};

TEST_F(ScoringScreen, CheckShowsItsMessageUntilEscAndHandsBackThePlace) {
  Tournament t = makeTournament(1, 3);
  t.traveller(3, 1).line(2) = plain(7, 11, 42);
  t.traveller(3, 1).line(5) = plain(12, 7, 42);
  console.type("{Enter}x{Esc}");
  int section = 0, line = 0;
  EXPECT_FALSE(checkDuplicatePlayers(ui, t, 3, section, line));
  EXPECT_EQ(section, 1);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(console.pendingKeys(), 0u);
  EXPECT_TRUE(
      screenHas(console.lastPresented, "Chyba - na krabici   3 je hrac cislo   7 dvakrat :"));
  EXPECT_TRUE(screenHas(console.lastPresented,
                        " sekce   1 radek   2 a sekce   1 radek   5  Stisknete ESC."));
  EXPECT_FALSE(screenHas(screen, "Chyba"));  // the box put back what it covered

  EXPECT_TRUE(hasBox(console.lastPresented, 10, 5, 70, 8));

  t.traveller(3, 1).line(5).numbers[2] = 13;
  EXPECT_TRUE(checkDuplicatePlayers(ui, t, 3, section, line));
  TravellerLine seated = plain(4, 14, 0);
  seated.clearResult();
  t.traveller(3, 1).line(9) = seated;
  console.type("{Esc}");
  EXPECT_FALSE(checkCompleteness(ui, t, 3, section, line));
  EXPECT_EQ(line, 9);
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

TEST_F(ScoringScreen, ResultsFilesAreWrittenWhole) {
  Tournament t = soundRound(2);
  t.currentRound = 1;
  ContestantTotals totals{};
  totals[5].matchpointTotal = 3;
  totals[5].boardsPlayed = 1;
  EXPECT_EQ(matchpointFileName(t, 1), "TURNAJ.VY1");
  EXPECT_EQ(impFileName(t, 10), "TURNAJ.IV10");
  t.fileName = "data/T.X.LIS";
  EXPECT_EQ(matchpointFileName(t, 10), "data/T.VY10");
  t.fileName = "TURNAJ.LIS";
  EXPECT_TRUE(writeResultsFiles(files, clock, t, totals).ok());
  EXPECT_EQ(files.data.at("TURNAJ.VY1"), formatMatchpointFile(t, totals, kWhen));
  EXPECT_EQ(files.data.at("TURNAJ.IV1"), formatImpFile(t, totals, kWhen));
}

TEST_F(ScoringScreen, AResultsFileThatCannotBeWrittenIsReported) {
  Tournament t = soundRound(2);
  ContestantTotals totals{};
  for (const char* name : {"TURNAJ.VY1", "TURNAJ.IV1"}) {
    SCOPED_TRACE(name);
    files.data.clear();
    files.failWrites = {name};
    EXPECT_EQ(writeResultsFiles(files, clock, t, totals),
              (StorageOutcome{StorageFailure::writeFailed, name, 0, ENOSPC}));
    // The first failure ends the writing.
    EXPECT_EQ(files.data.count("TURNAJ.IV1"), 0u);
  }
  // The run that needed them shows the failure and fails, so no listing is printed from an
  // older file.
  for (const char* name : {"TURNAJ.VY1", "TURNAJ.IV1"}) {
    SCOPED_TRACE(name);
    files.failWrites = {name};
    console.type("{Enter}{Esc}");
    EXPECT_FALSE(scoringRun(ui, files, clock, t, state));
    EXPECT_EQ(console.pendingKeys(), 0u);
    EXPECT_TRUE(screenHas(console.lastPresented,
                          std::string("Chyba pri zapisu souboru ") + name + ". Stisknete ESC."));
    EXPECT_EQ(trimmed(console.lastPresented.rowText(5)), "Zapis vysledku");
  }
}

TEST_F(ScoringScreen, CorrectionsFileWithABadLine) {
  Tournament t = makeTournament(1, 1, TournamentKind::pairs, 2);
  files.data["TURNAJ.KOR"] =
      "Pair Sess  Board Points TScore %       Reason\r\n"
      "  1     1     0     2     0     0.00  good\r\n"
      "  1     7     0     2     0     0.00  round 7 of 2\r\n"
      "  2     2     0    -1     0     1.25  also good\r\n";
  resetCorrections(state.corrections, files, t);
  EXPECT_TRUE(state.corrections.fileExists);
  EXPECT_EQ(state.corrections.fileName, "TURNAJ.KOR");  // found whatever its letter case
  EXPECT_EQ(loadCorrections(files, state.corrections, t),
            (StorageOutcome{StorageFailure::badLine, "TURNAJ.KOR", 3}));
  EXPECT_EQ(state.corrections.round(1).size(), 1u);
  EXPECT_EQ(state.corrections.round(2).size(), 1u);
  // Read once per opening: no second message.
  EXPECT_TRUE(loadCorrections(files, state.corrections, t).ok());

  addCorrection(state.corrections, 3, 1, 4, 0, 0, -2.0, "new");
  EXPECT_TRUE(saveCorrections(files, state.corrections).ok());
  EXPECT_EQ(files.data.at("TURNAJ.KOR"),
            "Pair Sess  Board Points TScore %       Reason\r\n"
            "  1     1     0     2     0     0.00  good\r\n"
            "  3     1     4     0     0    -2.00  new\r\n"
            "  2     2     0    -1     0     1.25  also good\r\n"
            "  1     7     0     2     0     0.00  round 7 of 2\r\n");
}

TEST_F(ScoringScreen, CorrectionsFileMissingOrUnwritable) {
  Tournament t = makeTournament(1);
  resetCorrections(state.corrections, files, t);
  EXPECT_FALSE(state.corrections.fileExists);
  EXPECT_EQ(state.corrections.fileName, "TURNAJ.kor");
  // Lists not built yet.
  EXPECT_EQ(saveCorrections(files, state.corrections),
            (StorageOutcome{StorageFailure::refused, "TURNAJ.kor"}));
  EXPECT_TRUE(loadCorrections(files, state.corrections, t).ok());
  EXPECT_TRUE(state.corrections.round(1).empty());
  EXPECT_TRUE(saveCorrections(files, state.corrections).ok());
  EXPECT_TRUE(state.corrections.fileExists);
  EXPECT_EQ(files.data.at("TURNAJ.kor"), "Pair Sess  Board Points TScore %       Reason\r\n");

  files.failWrites = {"TURNAJ.kor"};
  EXPECT_EQ(saveCorrections(files, state.corrections),
            (StorageOutcome{StorageFailure::writeFailed, "TURNAJ.kor", 0, ENOSPC}));
}

TEST_F(ScoringScreen, CorrectionsFileMessagesInTheScoringRun) {
  Tournament t = soundRound(40);
  t.traveller(7, 1).line(3) =
      adjusted(3, 13, ScoreKind::adjusted60, ScoreKind::adjusted40);  // an automatic correction
  files.data["TURNAJ.kor"] =
      "Pair Sess  Board Points TScore %       Reason\r\n"
      "  1     9     0     2     0     0.00  round 9 of 1\r\n";
  resetCorrections(state.corrections, files, t);
  files.failWrites = {"TURNAJ.kor"};
  // The bad line when reading, then the failed save of the automatic correction.
  testing::RecordingConsole recording;
  Ui seen{screen, recording};
  recording.type("{Enter}{Esc}{Enter}{Esc}");
  EXPECT_TRUE(scoringRun(seen, files, clock, t, state));
  EXPECT_EQ(recording.pendingKeys(), 0u);
  std::vector<std::string> boxes;
  for (const TextScreen& s : recording.seen) {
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
  resetCorrections(state.corrections, files, t);
  files.failReads = {"TURNAJ.kor"};
  console.type("{Esc}");
  EXPECT_FALSE(scoringRun(ui, files, clock, t, state));
  EXPECT_TRUE(
      screenHas(console.lastPresented, "Chyba pri cteni souboru TURNAJ.kor. Stisknete ESC."));
  EXPECT_EQ(saveCorrections(files, state.corrections),
            (StorageOutcome{StorageFailure::refused, "TURNAJ.kor"}));
  EXPECT_EQ(files.data.count("TURNAJ.VY1"), 0u);

  files.failReads.clear();  // the next run reads it after all
  EXPECT_TRUE(scoringRun(ui, files, clock, t, state));
  EXPECT_EQ(state.totals[1].matchpointTotal, 0 + 2);
}

TEST_F(ScoringScreen, SoundRoundShowsEveryStageAndWritesTheFiles) {
  Tournament t = soundRound(40);
  t.traveller(7, 1).line(3) =
      adjusted(3, 13, ScoreKind::adjusted60, ScoreKind::adjusted40);  // pair 3 is above 60%
  screen.setWindow(2, 6, 78, 23);
  EXPECT_TRUE(scoringRun(ui, files, clock, t, state));
  const char* rows[] = {"Kontrola duplicitniho hrani krabice",
                        "Kontrola uplnosti zapisu",
                        "Topovani vysledku",
                        "Scitani vysledku",
                        "Zapis vysledku",
                        "---"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(trimmed(screen.rowText(6 + i, 2)), rows[i]);
  EXPECT_EQ(console.pendingKeys(), 0u);

  // Pair 3 topped 39 boards and had 60% on board 7: the board counts at its own 100%.
  EXPECT_EQ(state.totals[3].boardsPlayed, 40);
  EXPECT_NEAR(state.totals[3].percentResult, 100.0, 1e-9);
  EXPECT_EQ(files.data.at("TURNAJ.VY1"), formatMatchpointFile(t, state.totals, kWhen));
  EXPECT_EQ(files.data.at("TURNAJ.IV1"), formatImpFile(t, state.totals, kWhen));
  EXPECT_EQ(files.data.at("TURNAJ.kor"),
            "Pair Sess  Board Points TScore %       Reason\r\n"
            "  3     1     0     0     0    40.00  # Average plus(es) ... result > 60%\r\n");

  // A second run replaces the automatic correction instead of adding another.
  EXPECT_TRUE(scoringRun(ui, files, clock, t, state));
  EXPECT_EQ(state.corrections.round(1).size(), 1u);
  EXPECT_NEAR(state.totals[3].percentResult, 100.0, 1e-9);
}

// The duplicate check covers every board before the completeness check starts.
TEST_F(ScoringScreen, FaultOpensTheEntryScreenAtTheDuplicateFirst) {
  Tournament t = soundRound(5);
  t.traveller(1, 1).line(2).clearResult();   // missing result on board 1
  t.traveller(3, 1).line(3).numbers[2] = 1;  // pair 1 twice on board 3
  state.totals[1].boardsPlayed = 99;         // an earlier run's totals stay
  screen.fullScreen();
  screen.gotoXY(1, 1);
  screen.write("Kolo/Stridani/Zapisovani/Korekce/Tisk/Nastaveni");
  screen.gotoXY(1, 24);
  screen.write("+----+");  // a frame below the work window
  screen.setWindow(2, 6, 78, 23);
  screen.setAttribute(0x1E);
  console.type("{Esc}{Esc}");  // the message, then leave the entry screen
  EXPECT_FALSE(scoringRun(ui, files, clock, t, state));
  EXPECT_EQ(console.pendingKeys(), 0u);
  EXPECT_NE(console.lastPresented.rowText(1).find("Rozdani  3  Sekce A"), std::string::npos);
  // The screen the run was started from comes back whole: its frames, its captions, its
  // window and colours.
  EXPECT_EQ(trimmed(screen.rowText(1)), "Kolo/Stridani/Zapisovani/Korekce/Tisk/Nastaveni");
  EXPECT_EQ(trimmed(screen.rowText(24)), "+----+");
  EXPECT_EQ(trimmed(screen.rowText(6, 2)), "Kontrola duplicitniho hrani krabice");
  EXPECT_EQ(screen.window(), (Window{2, 6, 78, 23}));
  EXPECT_EQ(screen.attribute(), 0x1E);
  EXPECT_EQ(state.totals[1].boardsPlayed, 99);
  EXPECT_TRUE(files.data.empty());

  // Mended duplicate: the completeness fault on board 1 is next.
  t.traveller(3, 1).line(3).numbers[2] = 13;
  console.type("{Esc}{Esc}");
  EXPECT_FALSE(scoringRun(ui, files, clock, t, state));
  EXPECT_NE(console.lastPresented.rowText(1).find("Rozdani  1  Sekce A"), std::string::npos);
}

}  // namespace
}  // namespace turnaj
