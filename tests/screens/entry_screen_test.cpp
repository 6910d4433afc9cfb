#include "screens/entry_screen.h"

#include <gtest/gtest.h>

#include "screens/report_bench.h"
#include "support/records.h"
#include "support/screen_rows.h"
#include "support/tournaments.h"

namespace turnaj {

namespace {

using testing::glyphRow;
using Scores = std::array<std::int16_t, 2>;
using Kinds = std::array<ScoreKind, 2>;

// A loaded pairs tournament of 40 boards and 2 sections, round 1 of 1, with its file in
// memory; every line is seated NS k, EW 20 + k. The printer takes what F3 prints.
struct EntryFixture : ::testing::Test, reporttest::ScreenRig {
  void SetUp() override {
    t = testing::makeTournament(
        {.sections = 2, .boards = 40, .fileName = "T.LIS", .name = "Jarni turnaj"});
    t.header.movementMode = MovementMode::automatic;
    t.header.beepOnRelay = 1;
    for (Traveller& tr : t.travellers)
      for (int k = 1; k <= kLinesPerTraveller; ++k)
        tr.line(k).numbers = {static_cast<std::int16_t>(k), 0, static_cast<std::int16_t>(20 + k),
                              0};
    files.data["T.LIS"] = std::string(kRecordSize * (1 + 80), '\0');
  }

  void run(const std::string& script, int board = 1, int section = 1, int line = 0) {
    console.type(script);
    enterResults(env, board, section, line);
  }

  TravellerLine& line(int k, int board = 1, int section = 1) {
    return t.traveller(board, section).line(k);
  }
  void fill(int k, int score, int board = 1, int section = 1) {
    line(k, board, section).score = {static_cast<std::int16_t>(score),
                                     static_cast<std::int16_t>(-score)};
    line(k, board, section).scoreKind = {ScoreKind::points, ScoreKind::points};
  }
  void fillAll(int board = 1) {
    for (int k = 1; k <= kLinesPerTraveller; ++k) fill(k, k, board);
  }
  std::vector<int> scores(int board = 1) {
    std::vector<int> out;
    for (int k = 1; k <= kLinesPerTraveller; ++k)
      out.push_back(line(k, board).isEmpty() ? 0 : line(k, board).score[0]);
    return out;
  }
  // The traveller as its record in the file says.
  Traveller stored(int board, int section) {
    return decodeTraveller(
        testing::recordAt(files.data["T.LIS"], recordIndex(t.header, 1, board, section)));
  }
};

// Columns 35 to 52 as glyphs: the NS score column, the bar at 45, the EW score column.
std::string scoreColumns(const std::string& ns, const std::string& ew) { return ns + "   │" + ew; }

}  // namespace

TEST_F(EntryFixture, DrawsTheScreen) {
  fill(1, 42, 3, 2);
  line(2, 3, 2).score = {42, -45};
  line(2, 3, 2).scoreKind = {ScoreKind::points, ScoreKind::points};
  line(3, 3, 2).scoreKind = {ScoreKind::adjusted60, ScoreKind::adjusted40};
  fill(4, 0, 3, 2);
  line(5, 3, 2).relay = 1;
  run("{Esc}", 3, 2);
  EXPECT_EQ(screen.rowText(1), "  Rozdani  3  Sekce B  Kolo 1" + std::string(51, ' '));
  EXPECT_EQ(glyphRow(screen, 2, 1, 55), "┌────┬───────┬───────┬───────────┬──────────┬─────────┐");
  EXPECT_EQ(glyphRow(screen, 3, 1, 55), "│ c. │  NS   │  EW   │ vysledek  │  skoreNS │ skoreEW │");
  EXPECT_EQ(glyphRow(screen, 4, 1, 55), "├────┼───────┼───────┼───────────┼──────────┼─────────┤");
  EXPECT_EQ(glyphRow(screen, 24, 1, 55), "└────┴───────┴───────┴───────────┴──────────┴─────────┘");
  EXPECT_EQ(screen.rowText(25), "Soubor T.LIS \"Jarni turnaj\"" + std::string(53, ' '));

  EXPECT_EQ(glyphRow(screen, 5, 1, 55), "│  1 │  1    │ 21    │           │  420     │         │");
  EXPECT_EQ(glyphRow(screen, 6, 35, 52), scoreColumns("  420 *", " -450 *"));
  EXPECT_EQ(glyphRow(screen, 7, 35, 52), scoreColumns("   60% ", "   40% "));
  EXPECT_EQ(glyphRow(screen, 8, 35, 52), scoreColumns("   --  ", "   --  "));
  EXPECT_EQ(glyphRow(screen, 9, 1, 6), "│*** │");

  EXPECT_EQ(screen.rowText(5, 56), std::string(25, ' '));
  EXPECT_EQ(screen.rowText(6, 56), "F2    - smazat s posunem ");
  EXPECT_EQ(screen.rowText(14, 56), "Enter - stejny zapis     ");
  EXPECT_EQ(screen.rowText(21, 56), "*     - trvale minus     ");
  EXPECT_EQ(screen.rowText(22, 56), std::string(25, ' '));
  EXPECT_EQ(screen.rowText(23, 56), "Lze jen 40%, 50%, 60%.   ");
  // The result field opened on the first empty line; the relay line beeped there.
  EXPECT_EQ(console.bells, 1);
}

TEST_F(EntryFixture, OpensOnTheFirstEmptyLineOrLine19) {
  for (int k = 1; k <= 4; ++k) fill(k, 10);
  run("62{Enter}{Esc}");
  EXPECT_EQ(line(5).score, (Scores{62, -62}));

  fillAll(2);
  run("{PgDn}7{Enter}{Esc}");
  EXPECT_EQ(line(19, 2).score, (Scores{7, -7}));
}

TEST_F(EntryFixture, EnterOnAnEmptyFieldGoesToTheNextEmptyLineWrapping) {
  fillAll();
  line(3).clearResult();
  line(18).clearResult();
  run("{Enter}5{Enter}{Esc}", 1, 1, 18);
  EXPECT_EQ(line(3).score, (Scores{5, -5}));
  EXPECT_TRUE(line(18).isEmpty());
}

TEST_F(EntryFixture, LineOperations) {
  std::vector<int> all;
  for (int k = 1; k <= 19; ++k) all.push_back(k);

  fillAll();
  run("{F2}{Esc}", 1, 1, 7);
  EXPECT_EQ(scores(),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0}));
  EXPECT_EQ(screen.rowText(11, 35, 41), "   80  ");
  EXPECT_EQ(screen.rowText(23, 35, 41), "       ");

  fillAll();
  run("{F4}{Esc}", 1, 1, 7);
  std::vector<int> expected = all;
  expected[6] = 0;
  EXPECT_EQ(scores(), expected);
  EXPECT_EQ(screen.rowText(11, 35, 41), "       ");

  fillAll();
  run("{Ins}{Esc}", 1, 1, 19);
  expected = all;
  expected[18] = 0;
  EXPECT_EQ(scores(), expected);
  EXPECT_EQ(stored(1, 1), t.traveller(1, 1));  // stored on leaving
  EXPECT_EQ(console.bells, 0);
}

TEST_F(EntryFixture, F9SwapsTheSidesAndStaysOnLine19) {
  fillAll();
  run("{F9}7{Enter}{Esc}", 1, 1, 19);
  EXPECT_EQ(line(19).numbers, (std::array<std::int16_t, 4>{39, 0, 19, 0}));
  EXPECT_EQ(glyphRow(screen, 23, 7, 21), " 39    │ 19    ");
  EXPECT_EQ(line(19).score, (Scores{7, -7}));  // the field opened on line 19 again
  EXPECT_EQ(console.bells, 2);                 // F9's Down on line 19, then the entry's Down
  EXPECT_EQ(stored(1, 1).line(19).numbers[0], 39);
}

TEST_F(EntryFixture, MovingBetweenLinesBoardsAndSections) {
  fill(1, 9, 40);
  struct Case {
    const char* script;
    int board, section, line;  // where the final entry of 5 lands
    int bells;
  } cases[] = {
      {"{Up}5{Enter}{Esc}", 1, 1, 1, 1},
      {"{Down}{Down}{Up}5{Enter}{Esc}", 1, 1, 2, 0},
      {"{PgUp}5{Enter}{Esc}", 1, 1, 1, 1},
      {"{F7}{F5}{Home}5{Enter}{Esc}", 1, 1, 1, 3},
      {"{PgDn}{F8}5{Enter}{Esc}", 3, 1, 1, 0},
      {"{End}5{Enter}{Esc}", 1, 2, 1, 0},
      {"{F6}{End}{F6}5{Enter}{Esc}", 1, 2, 1, 2},
      {"{C-PgDn}{PgDn}5{Enter}{Esc}", 40, 1, 1, 1},
      {"{PgDn}{Down}{C-PgUp}5{Enter}{Esc}", 1, 1, 1, 0},
      {"{F1}{C-Right}x{Enter}{Esc}", 0, 0, 0, 1},  // ignored keys; x is refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    for (Traveller& tr : t.travellers)
      for (auto& l : tr.lines) l.clearResult();
    fill(1, 9, 40);
    console.bells = 0;
    run(c.script);
    EXPECT_EQ(console.bells, c.bells);
    if (c.board) {
      EXPECT_EQ(line(c.line, c.board, c.section).score, (Scores{5, -5}));
    }
  }
}

TEST_F(EntryFixture, CtrlPgDnStoresTheBoardAndGoesToLine1OfTheLastBoard) {
  fill(1, 9, 40);
  run("5{Enter}{C-PgDn}8{Enter}{F10}", 3, 1);
  EXPECT_EQ(stored(3, 1).line(1).score, (Scores{5, -5}));
  EXPECT_EQ(line(1, 40).score, (Scores{8, -8}));
  EXPECT_EQ(stored(40, 1).line(1).score, (Scores{8, -8}));
  EXPECT_EQ(screen.rowText(1, 1, 12), "  Rozdani 40");
}

TEST_F(EntryFixture, ResultFormsThroughTheField) {
  struct Case {
    const char* script;  // typed on line 1 of an empty board, then Esc
    Scores score;
    Kinds kind;
    int bells;
    bool minusShown;
  } cases[] = {
      {"42{Enter}", {42, -42}, {ScoreKind::points, ScoreKind::points}, 0, false},
      {"-42{Enter}", {-42, 42}, {ScoreKind::points, ScoreKind::points}, 0, false},
      {"p42{Enter}",
       {-42, 42},
       {ScoreKind::points, ScoreKind::points},
       0,
       false},  // keypad: p is "-"
      {"*42{Enter}", {-42, 42}, {ScoreKind::points, ScoreKind::points}, 0, true},
      {"*-42{Enter}", {42, -42}, {ScoreKind::points, ScoreKind::points}, 0, true},
      {"**42{Enter}", {42, -42}, {ScoreKind::points, ScoreKind::points}, 0, false},
      {"*42/-45{Enter}", {42, -45}, {ScoreKind::points, ScoreKind::points}, 0, true},
      {"60%/50%{Enter}", {0, 0}, {ScoreKind::adjusted60, ScoreKind::adjusted50}, 0, false},
      {"40%{Enter}", {0, 0}, {ScoreKind::adjusted40, ScoreKind::adjusted60}, 0, false},
      {"%40{Enter}", {0, 0}, {ScoreKind::adjusted40, ScoreKind::adjusted60}, 0, false},
      {"4%0{Enter}", {0, 0}, {ScoreKind::adjusted40, ScoreKind::adjusted60}, 0, false},
      {"45%{Enter}", {0, 0}, {ScoreKind::none, ScoreKind::none}, 1, false},
      {"60%/x{Enter}", {0, 0}, {ScoreKind::none, ScoreKind::none}, 1, false},
      {"/42{Enter}", {0, 0}, {ScoreKind::none, ScoreKind::none}, 1, false},
      {"3277{Enter}", {0, 0}, {ScoreKind::none, ScoreKind::none}, 1, false},
      {"3276{Enter}", {3276, -3276}, {ScoreKind::points, ScoreKind::points}, 0, false},
      {"42{Left}{Del}x{Enter}", {0, 0}, {ScoreKind::none, ScoreKind::none}, 1, false},
      {"123456789{Enter}",
       {0, 0},
       {ScoreKind::none, ScoreKind::none},
       2,
       false},  // 9th character, then refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    line(1).clearResult();
    line(1).score = {0, 0};
    console.bells = 0;
    run(std::string(c.script) + "{Esc}");
    EXPECT_EQ(line(1).score, c.score);
    EXPECT_EQ(line(1).scoreKind, c.kind);
    EXPECT_EQ(console.bells, c.bells);
    EXPECT_EQ(screen.rowText(1, 60, 64), c.minusShown ? "Minus" : "     ");
  }
}

TEST_F(EntryFixture, RefusedEntryKeepsThePreviousResult) {
  fill(1, 42);
  for (const char* typed : {"60%/x", "/42", "45%", "x", "99999"}) {
    SCOPED_TRACE(typed);
    console.bells = 0;
    run(std::string(typed) + "{Enter}{Esc}", 1, 1, 1);
    EXPECT_EQ(line(1).score, (Scores{42, -42}));
    EXPECT_EQ(line(1).scoreKind, (Kinds{ScoreKind::points, ScoreKind::points}));
    EXPECT_EQ(console.bells, 1);
  }
  EXPECT_EQ(t.traveller(1, 1).saved, 1);
}

TEST_F(EntryFixture, SameEntryCopiesDownLineByLine) {
  for (int k = 1; k <= 3; ++k) fill(k, 10);
  run("62{Enter}{Enter}{Enter}{Esc}");
  EXPECT_EQ(line(4).score, (Scores{62, -62}));
  EXPECT_EQ(line(5).score, (Scores{62, -62}));
  EXPECT_EQ(line(6).score, (Scores{62, -62}));
  EXPECT_TRUE(line(7).isEmpty());
  EXPECT_EQ(screen.rowText(10, 35, 41), "  620  ");
}

TEST_F(EntryFixture, AnEntryOnLine19IsNotOverwrittenByTheSameEntry) {
  for (int k = 1; k <= 18; ++k) fill(k, 10);
  run("7{Enter}{Enter}{Esc}");
  EXPECT_EQ(line(19).score, (Scores{7, -7}));
}

TEST_F(EntryFixture, RelayLineBeepsEachTimeTheFieldOpens) {
  line(1).relay = 1;
  run("{Down}{Up}{Esc}");
  EXPECT_EQ(console.bells, 2);  // line 1, line 2 (silent), line 1 again
  EXPECT_EQ(screen.rowText(5, 2, 4), "***");
  t.header.beepOnRelay = 0;
  console.bells = 0;
  run("{Esc}");
  EXPECT_EQ(console.bells, 0);
}

TEST_F(EntryFixture, ManualModeAsksTheNumbersFirst) {
  t.header.movementMode = MovementMode::manual;
  line(1).numbers = {0, 0, 0, 0};
  line(2).numbers = {0, 0, 0, 0};
  run("12{Enter}34{Enter}42{Enter}{Esc}");
  EXPECT_EQ(line(1).numbers, (std::array<std::int16_t, 4>{12, 0, 34, 0}));
  EXPECT_EQ(line(1).score, (Scores{42, -42}));
  EXPECT_EQ(glyphRow(screen, 5, 7, 21), " 12    │ 34    ");
  EXPECT_EQ(line(2).numbers, (std::array<std::int16_t, 4>{}));  // asked, left with Esc
  EXPECT_EQ(stored(1, 1).line(1).numbers[2], 34);
}

TEST_F(EntryFixture, NumberCorrectionRefusesBadNumbersAndKeepsAskingTheSameField) {
  run("{C-Left}501{Enter}-3{Enter}7{Enter}{Enter}{Esc}");
  EXPECT_EQ(line(1).numbers, (std::array<std::int16_t, 4>{7, 0, 21, 0}));  // Enter kept 21
  EXPECT_EQ(console.bells, 2);
  EXPECT_EQ(t.traveller(1, 1).saved, 1);  // stored when left
  EXPECT_EQ(stored(1, 1).line(1).numbers[0], 7);
}

TEST_F(EntryFixture, NumberCorrectionEndedByAMoveKeyHandsTheKeyBack) {
  run("{C-Left}9{Down}5{Enter}{Esc}");
  EXPECT_EQ(line(1).numbers[0], 1);  // the field was left with Down: unchanged
  EXPECT_EQ(line(2).score, (Scores{5, -5}));
  EXPECT_EQ(screen.rowText(5, 7, 13), "  1    ");
}

TEST_F(EntryFixture, IndividualCorrectionAsksFourNumbers) {
  t.header.kind = static_cast<std::uint8_t>(TournamentKind::individual);
  run("{C-Left}1{Enter}2{Enter}3{Enter}400{Enter}{Esc}");
  EXPECT_EQ(line(1).numbers, (std::array<std::int16_t, 4>{1, 2, 3, 400}));
  EXPECT_EQ(glyphRow(screen, 5, 7, 21), "  1/  2│  3/400");
}

TEST_F(EntryFixture, EveryChangeIsInTheFileBeforeTheNextKeyAndSyncedWhenTheBoardIsLeft) {
  // Each script ends while the screen waits for the next key, as when the program is killed
  // there: the record already holds the change, not yet synced.
  const char* const scripts[] = {
      "42{Enter}",                   // a result
      "42{Enter}{Enter}",            // the same result again on the next line
      "{Down}{Down}{F2}",            // deleted with the shift
      "{Down}{F4}",                  // emptied
      "{Down}{Ins}",                 // inserted
      "{F9}",                        // played reversed
      "{C-Left}7{Enter}{Enter}{Up}"  // numbers corrected
  };
  for (const char* script : scripts) {
    SetUp();
    fill(1, 10);
    fill(2, 20);
    fill(3, 30);
    files.flushes = 0;
    EXPECT_THROW(run(script), ScriptExhausted) << script;
    EXPECT_EQ(stored(1, 1).lines, t.traveller(1, 1).lines) << script;
    EXPECT_EQ(files.flushes, 0) << script;
    EXPECT_EQ(t.traveller(1, 1).saved, 0) << script;
    run("{Esc}", 1, 1, 1);  // leaving stores and syncs it
    EXPECT_EQ(files.flushes, 1) << script;
    EXPECT_EQ(t.traveller(1, 1).saved, 1) << script;
  }
}

TEST_F(EntryFixture, FailingStoreShowsTheWriteErrorAndStaysUnsaved) {
  files.failWrites.insert("T.LIS");
  console.type("42{Enter}");
  EXPECT_THROW(enterResults(env, 1, 1, 0), ScriptExhausted);  // waiting on the box
  EXPECT_NE(console.lastPresented.rowText(11).find("Chyba pri zapisu souboru T.LIS"),
            std::string::npos);
  EXPECT_EQ(t.traveller(1, 1).saved, 0);
  EXPECT_EQ(line(1).score, (Scores{42, -42}));

  // Leaving the board while the disk still refuses: the message again.
  console.type("{PgDn}");
  EXPECT_THROW(enterResults(env, 1, 1, 0), ScriptExhausted);
  EXPECT_NE(console.lastPresented.rowText(11).find("Chyba pri zapisu souboru T.LIS"),
            std::string::npos);
  EXPECT_EQ(t.traveller(1, 1).saved, 0);

  files.failWrites.clear();
  run("{PgDn}{Esc}");  // the next store of the board tries again
  EXPECT_EQ(t.traveller(1, 1).saved, 1);
  EXPECT_EQ(stored(1, 1).line(1).score, (Scores{42, -42}));
}

TEST_F(EntryFixture, F3PrintsTheCurrentBoardAndStaysOnTheLine) {
  // Board 2 passes the checks: pairs 5 / 25 and 6 / 26 in section A, 2 / 22 on line 2 of B.
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= kLinesPerTraveller; ++k)
      if (k > 2 || s == 2) line(k, 2, s).numbers = {0, 0, 0, 0};
  for (std::int16_t k = 1; k <= 2; ++k) {
    line(k, 2, 1).numbers = {static_cast<std::int16_t>(4 + k), 0, static_cast<std::int16_t>(24 + k),
                             0};
    fill(k, 10 * k, 2, 1);
  }
  line(2, 2, 2).numbers = {2, 0, 22, 0};
  fill(2, 7, 2, 2);
  t.header.outputTarget = OutputTarget::file;
  // The print file's name is typed as letters, not through the keypad overlay (k, l and u are
  // digits there); keypad u is 4 again after the print.
  console.type("{End}{PgDn}{Down}{F3}klub.txt{Enter}u{Enter}");
  EXPECT_THROW(enterResults(env, 1, 1, 0), ScriptExhausted);
  ASSERT_EQ(files.data.count("klub.txt"), 1u);
  const std::string& printed = files.data["klub.txt"];
  EXPECT_NE(printed.find("Board No  2"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Board No  1"), std::string::npos) << printed;
  EXPECT_EQ(line(2, 2, 2).score, (Scores{4, -4}));
  // The row the question was written over is whole again.
  EXPECT_EQ(glyphRow(screen, 6),
            "│  2 │  2    │ 22    │           │   40     │         │F2    - smazat s posunem ");
}

// Opened from a report that holds the output channel open, the screen leaves F3 alone.
TEST_F(EntryFixture, F3DoesNothingWhereTheScreenCannotPrint) {
  t.header.outputTarget = OutputTarget::printer;
  console.type("{F3}5{Enter}{Esc}");
  enterResults(env, 1, 1, 0, PrintKey::off);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_EQ(line(1).score, (Scores{5, -5}));
}

TEST_F(EntryFixture, NothingLoaded) {
  t.loaded = false;
  console.type("x");
  EXPECT_THROW(enterResults(env, 1, 1, 0), ScriptExhausted);
  EXPECT_EQ(console.lastPresented.rowText(11, 11, 42), "     Neni nahrano. Stisknete ESC");
}

TEST_F(EntryFixture, ArgumentsOutOfRangeAreReplaced) {
  fill(1, 3, 1, 1);
  run("5{Enter}{Esc}", 41, 3, 20);
  EXPECT_EQ(line(2).score, (Scores{5, -5}));
  EXPECT_FALSE(ui.entryMode);
}

}  // namespace turnaj

namespace turnaj {
namespace {

// Board 5: North-South vulnerable. Each entry on the next line, from line 1; what the help
// column's free row says while the next entry waits for its first key, and after that key.
TEST_F(EntryFixture, AScoreNoContractBringsIsHintedUntilTheNextKey) {
  struct Case {
    const char* typed;
    const char* hint;  // "" for none
  };
  const Case cases[] = {
      {"33", "Neobvykly vysledek 330"},    // on no board at all
      {"62", ""},                          // 4 of a major, vulnerable
      {"-62", "Neobvykly vysledek -620"},  // East-West are not vulnerable on board 5
      {"-42", ""},
      {"33/-33", ""},  // a split entry is the director's own reckoning
      {"60%", ""},
      {"0", ""},
      {"300", "Neobvykly vysledek 3000"},
  };
  testing::RecordingConsole& recording = console;
  std::string script;
  std::vector<std::size_t> waits;  // the key index at which each next entry begins
  for (const Case& c : cases) {
    script += std::string(c.typed) + "{Enter}";
    waits.push_back(parseKeyScript(script).size());
  }
  recording.type(script + "x{Esc}");
  enterResults(env, 5, 1, 1);
  EXPECT_EQ(recording.bells, 0);
  auto hintRow = [&](std::size_t key) {
    return testing::trimmed(recording.seen[key].rowText(22, 56, 80));
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(hintRow(waits[i]), cases[i].hint) << cases[i].typed;
    if (i + 1 < std::size(cases)) {
      EXPECT_EQ(hintRow(waits[i] + 1), "") << cases[i].typed;
    }
  }
  // Stored as typed, whatever the hint said.
  EXPECT_EQ(line(1, 5).score, (Scores{33, -33}));
  EXPECT_EQ(line(3, 5).score, (Scores{-62, 62}));
  EXPECT_EQ(line(8, 5).score, (Scores{300, -300}));
  // The rows beside it keep their help.
  EXPECT_EQ(testing::trimmed(recording.seen[waits[0]].rowText(21, 56, 80)), "*     - trvale minus");
  EXPECT_EQ(testing::trimmed(recording.seen[waits[0]].rowText(23, 56, 80)),
            "Lze jen 40%, 50%, 60%.");
}

}  // namespace
}  // namespace turnaj
