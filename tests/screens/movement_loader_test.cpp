#include "movement/movement_loader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "movement/movement_parser.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "screens/movement_dialog.h"
#include "support/records.h"
#include "support/tournaments.h"

namespace turnaj {

namespace {

const std::string kSep = kMovementSeparator;

std::string pairRow(int ns, int ew, int relay = 0, int lineup = 2) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "   %6s%5d%5d%5d%5d%5d%10s%2d", "", ns, 0, ew, 0, relay, "",
                lineup);
  return buf;
}

std::string file(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// A loaded pairs tournament of 40 boards and 2 sections with its file in memory; the screen's
// window is the main frame's, as the main menu leaves it.
struct LoaderFixture : ::testing::Test {
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  Tournament t;

  void SetUp() override {
    t = testing::makeTournament({.sections = 2, .boards = 40, .fileName = "T.LIS"});
    t.header.skipFirstLineup = 0;
    files.data["T.LIS"] = std::string(kRecordSize * 81, '\0');
    screen.setWindow(2, 6, 78, 23);
  }

  void load(const std::string& script) {
    console.type(script);
    loadMovement(ui, files, t);
    EXPECT_EQ(console.pendingKeys(), 0u);
  }
  // Runs until the script runs out inside a box; the box's screen is in console.lastPresented.
  void loadUntilBox(const std::string& script) {
    console.type(script);
    EXPECT_THROW(loadMovement(ui, files, t), ScriptExhausted);
  }
  std::string shown(int row) const { return console.lastPresented.rowText(row); }

  int unsaved() {
    int n = 0;
    for (const Traveller& tr : t.travellers) n += tr.saved == 0;
    return n;
  }
  Traveller stored(int board, int section) {
    return decodeTraveller(
        testing::recordAt(files.data["T.LIS"], recordIndex(t.header, 1, board, section)));
  }
};

}  // namespace

TEST_F(LoaderFixture, CompleteLoadStoresEveryTravellerOfTheRound) {
  files.data["T.PNU"] = file({kSep, "A", "1", pairRow(1, 5), pairRow(2, 6, 2), kSep, "B", "40",
                              pairRow(7, 8), kSep, "A", "2", pairRow(3, 4)});
  t.traveller(1, 1).line(1).scoreKind = {ScoreKind::points,
                                         ScoreKind::points};  // a typed result stays
  t.traveller(1, 1).line(1).score = {42, -42};
  load("a{Enter}");  // loaded over the result all the same
  EXPECT_EQ(screen.rowText(6, 2, 33), "Nazev souboru stridani : T.PNU  ");
  EXPECT_EQ(screen.rowText(9, 2, 17), "Nacteno :      3");
  const TravellerLine& l1 = t.traveller(1, 1).line(1);
  EXPECT_EQ(l1.numbers, (std::array<std::int16_t, 4>{1, 0, 5, 0}));
  EXPECT_EQ(l1.score, (std::array<std::int16_t, 2>{42, -42}));
  EXPECT_EQ(t.traveller(1, 1).line(2).relay, 1);
  EXPECT_EQ(t.traveller(40, 2).line(1).numbers[2], 8);
  EXPECT_EQ(t.traveller(2, 1).line(1).numbers[0], 3);
  EXPECT_EQ(unsaved(), 0);
  EXPECT_EQ(files.recordWrites, 80);
  EXPECT_EQ(stored(1, 1), t.traveller(1, 1));
  EXPECT_EQ(stored(40, 2), t.traveller(40, 2));
}

TEST_F(LoaderFixture, OverTypedResultsTheLoadIsAskedFirst) {
  files.data["T.PNU"] = file({kSep, "A", "1", pairRow(1, 5)});
  const std::string question = " Kolo uz ma vysledky. Presto nacist stridani ?";
  // An empty round is not asked about; one result on any board is enough to ask.
  load("{Enter}");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 1);
  t.traveller(3, 2).line(4).scoreKind = {ScoreKind::points, ScoreKind::points};
  t.traveller(3, 2).line(4).score = {42, -42};
  files.data["T.PNU"] = file({kSep, "A", "1", pairRow(9, 5)});
  const std::string before = files.data["T.LIS"];
  // N (Esc and other keys are no answer): nothing changes, in memory or in the file.
  load("{Esc}xn");
  EXPECT_EQ(screen.rowText(6, 2, 2 + static_cast<int>(question.size()) + 2), question + " No");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 1);
  EXPECT_EQ(files.data["T.LIS"], before);
  // A: the load goes on as it would without the question.
  load("a{Enter}");
  EXPECT_EQ(screen.rowText(6, 2, 33), "Nazev souboru stridani : T.PNU  ");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 9);
  EXPECT_EQ(t.traveller(3, 2).line(4).score, (std::array<std::int16_t, 2>{42, -42}));
}

TEST_F(LoaderFixture, ALaterLoadOverwritesOnlyTheLinesItNames) {
  files.data["BIG.PNU"] = file({kSep, "A", "1", pairRow(1, 11), pairRow(2, 12), pairRow(3, 13)});
  files.data["SMALL.PNU"] = file({kSep, "A", "1", pairRow(4, 14), pairRow(5, 15)});
  load("SMALL{Enter}");
  EXPECT_EQ(t.traveller(1, 1).line(3).numbers[0], 0);
  load("BIG{Enter}");  // more rows than the load before
  EXPECT_EQ(t.traveller(1, 1).line(3).numbers[0], 3);
  load("SMALL{Enter}");  // fewer: line 3 keeps what it had
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 4);
  EXPECT_EQ(t.traveller(1, 1).line(2).numbers[2], 15);
  EXPECT_EQ(t.traveller(1, 1).line(3).numbers[0], 3);
  EXPECT_EQ(stored(1, 1).line(3).numbers[2], 13);
}

TEST_F(LoaderFixture, FileNameRules) {
  files.data["dir/round2.pnu"] = file({kSep, "A", "1", pairRow(9, 19)});
  load("dir/ROUND2{Enter}");  // ".PNU" added, letter case found on the disk
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 9);

  t.traveller(1, 1).line(1).numbers[0] = 0;
  load("{Esc}");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 0);
  EXPECT_EQ(files.recordWrites, 80);
}

TEST_F(LoaderFixture, Messages) {
  struct Case {
    const char* name;
    std::string content;  // of T.PNU; empty for no file
    int errorRow;         // row of the error box's text, 0 for none
    std::string errorText;
    int boxRow;           // the Esc box: row 11 when shown
    std::string boxText;  // at column 11
  } cases[] = {
      {"missing file", "", 0, "", 11, "    Soubor T.PNU nelze otevrit. Stisknete ESC"},
      {"no separator first", file({"A", "1"}), 0, "", 11, " Chybny format souboru. Stisknete ESC"},
      {"bad section", file({kSep, "C", "1", kSep}), 6, "Nespravne oznaceni sekce ve stridani : C",
       11, " Soubor nedocten - asi chybny format souboru. Stisknete ESC"},
      {"bad board", file({kSep, "A", "41", kSep}), 6, "Chyba v cisle krabice", 11,
       " Soubor nedocten - asi chybny format souboru. Stisknete ESC"},
      {"501", file({kSep, "A", "1", pairRow(501, 1), kSep}), 6,
       "Chyba pri cteni cisla hrace : hodnota mimo interval <1,500>", 11,
       " Soubor nedocten - asi chybny format souboru. Stisknete ESC"},
      {"compact row in pairs", file({kSep, "A", "1", "  1   2     3   4   0", kSep}), 0, "", 11,
       " Soubor nedocten - asi chybny format souboru. Stisknete ESC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files.data.erase("T.PNU");
    if (!c.content.empty()) files.data["T.PNU"] = c.content;
    // A missing file is first offered a standard movement, which N declines.
    const std::string named = c.content.empty() ? "{Enter}n" : "{Enter}";
    if (c.errorRow) {
      loadUntilBox(named);
      EXPECT_EQ(shown(c.errorRow).substr(5, c.errorText.size()), c.errorText);
      loadUntilBox(named + "x");  // the error box closes on any key
    } else {
      loadUntilBox(named);
    }
    EXPECT_EQ(shown(c.boxRow).substr(10, c.boxText.size()), c.boxText);
    load(named + (c.errorRow ? "x{Esc}" : "{Esc}"));
    EXPECT_EQ(unsaved(), 0);
    EXPECT_EQ(files.recordWrites, 0);
  }
}

// A movement saved by a UTF-8 editor: a byte-order mark first, and a note with Czech letters in
// the columns the reading passes over. Columns count letters, so the numbers are found as in
// a plain file; a letter in a field is shown in the error box as one cell, its plain letter.
TEST_F(LoaderFixture, Utf8FileWithAByteOrderMarkLoadsByItsColumns) {
  const std::string bom = "\xEF\xBB\xBF";
  auto noted = [](const std::string& row) {
    return row.substr(0, 3) + "St\u016Fl " + row.substr(8) + " \u010Cern\u00FD";
  };
  files.data["T.PNU"] = bom + file({kSep, "A", "1", noted(pairRow(1, 5)), noted(pairRow(2, 6, 2)),
                                    kSep, "B", "40", noted(pairRow(7, 8))});
  load("{Enter}");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers, (std::array<std::int16_t, 4>{1, 0, 5, 0}));
  EXPECT_EQ(t.traveller(1, 1).line(2).numbers, (std::array<std::int16_t, 4>{2, 0, 6, 0}));
  EXPECT_EQ(t.traveller(1, 1).line(2).relay, 1);
  EXPECT_EQ(t.traveller(40, 2).line(1).numbers[2], 8);
  EXPECT_EQ(unsaved(), 0);

  std::string bad = pairRow(3, 4);
  bad.replace(9, 5, "  3\u0159 ");  // "  3r " in the NS field
  files.data["T.PNU"] = bom + file({kSep, "A", "2", bad, kSep});
  loadUntilBox("{Enter}");
  EXPECT_EQ(shown(6).substr(5, 36), "Chyba pri cteni cisla hrace :   3r  ");
}

TEST_F(LoaderFixture, ErrorsKeepTheRowsReadInMemoryUnstored) {
  files.data["T.PNU"] = file({kSep, "A", "1", pairRow(1, 2), kSep, "A", "2", pairRow(3, 4),
                              pairRow(600, 5), pairRow(6, 7), kSep});
  load("{Enter}x{Esc}");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 1);
  EXPECT_EQ(t.traveller(2, 1).line(1).numbers[0], 3);
  EXPECT_EQ(t.traveller(2, 1).line(2).numbers[0], 0);
  EXPECT_EQ(unsaved(), 0);
  EXPECT_EQ(files.recordWrites, 0);
}

TEST_F(LoaderFixture, AFailingLastLineCompletesTheLoadAfterItsMessage) {
  files.data["T.PNU"] = file({kSep, "A", "1", pairRow(1, 2), pairRow(1, 2000)});
  loadUntilBox("{Enter}");
  EXPECT_EQ(shown(6).substr(5, 30), "Chyba pri cteni cisla hrace : ");
  // The load is stored before its messages are shown; the count is of the second load.
  files.recordWrites = 0;
  load("{Enter}x");
  EXPECT_EQ(unsaved(), 0);
  EXPECT_EQ(files.recordWrites, 80);
  EXPECT_EQ(stored(1, 1).line(1).numbers[2], 2);
}

TEST_F(LoaderFixture, ATravellerWaitingToBeStoredIsStoredWhenItsBlockCloses) {
  files.data["T.PNU"] = file({kSep, "A", "3", pairRow(1, 2), kSep, "A", "0", kSep});
  t.traveller(3, 1).saved = 0;
  load("{Enter}x{Esc}");
  EXPECT_EQ(t.traveller(3, 1).saved, 1);
  EXPECT_EQ(stored(3, 1).line(1).numbers[0], 1);
  EXPECT_EQ(files.recordWrites, 1);
}

TEST_F(LoaderFixture, FailingStoreShowsTheWriteErrorAndKeepsTheRoundUnsaved) {
  files.data["T.PNU"] = file({kSep, "A", "1", pairRow(1, 2)});
  files.failWrites.insert("T.LIS");
  loadUntilBox("{Enter}");
  EXPECT_EQ(shown(11).substr(10, 30), "Chyba pri zapisu souboru T.LIS");
  load("{Esc}");
  EXPECT_EQ(unsaved(), 80);
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 1);
}

TEST_F(LoaderFixture, AFailedStoreAtABlockIsToldBeforeTheRowErrorAndTheRest) {
  files.data["T.PNU"] = file({kSep, "A", "3", pairRow(1, 2), kSep, "A", "4", pairRow(700, 1)});
  t.traveller(3, 1).saved = 0;
  files.failWrites.insert("T.LIS");
  loadUntilBox("{Enter}");
  EXPECT_EQ(shown(11).substr(10, 30), "Chyba pri zapisu souboru T.LIS");
  loadUntilBox("{Enter}{Esc}");
  EXPECT_EQ(shown(6).substr(5, 30), "Chyba pri cteni cisla hrace : ");
  // The failing row was the file's last: the load completes, and storing the round fails too.
  loadUntilBox("{Enter}{Esc}x");
  EXPECT_EQ(shown(11).substr(10, 30), "Chyba pri zapisu souboru T.LIS");
  load("{Enter}{Esc}x{Esc}");
  EXPECT_EQ(unsaved(), 80);
}

// The load itself, without a screen: what each step came to.
TEST_F(LoaderFixture, LoadReportsEveryStep) {
  const StorageOutcome kWriteFailed{StorageFailure::writeFailed, "T.LIS", 0, ENOSPC};
  const std::string kTwoBlocks =
      file({kSep, "A", "3", pairRow(1, 2), kSep, "A", "4", pairRow(3, 4)});
  struct Case {
    const char* name;
    std::string content;  // of T.PNU; empty for no file
    bool failWrites;
    bool board3Unsaved;  // board 3 of section A waits to be stored
    MovementLoad expected;
    int blocksRead;  // reported to the progress; 0 for not at all
    int recordWrites;
  } cases[] = {
      {"missing file",
       "",
       false,
       false,
       {.opening = {StorageFailure::cannotOpen, "T.PNU", 0, ENOENT}},
       0,
       0},
      {"no separator first", file({"A", "1"}), false, false, {}, 0, 0},
      {"bad board",
       file({kSep, "A", "3", pairRow(1, 2), kSep, "A", "41", kSep}),
       false,
       true,
       {.formatOk = true, .rowError = "Chyba v cisle krabice"},
       2,
       1},
      {"complete", kTwoBlocks, false, false, {.formatOk = true, .complete = true}, 2, 80},
      {"round store fails",
       file({kSep, "A", "1", pairRow(1, 2)}),
       true,
       false,
       {.formatOk = true, .complete = true, .roundStore = kWriteFailed},
       0,
       0},
      {"block store fails",
       file({kSep, "A", "3", pairRow(1, 2), kSep}),
       true,
       true,
       {.formatOk = true, .blockStore = kWriteFailed, .complete = true, .roundStore = kWriteFailed},
       2,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t = Tournament{};
    SetUp();
    files.failWrites.clear();
    files.recordWrites = 0;
    files.data.erase("T.PNU");
    if (!c.content.empty()) files.data["T.PNU"] = c.content;
    if (c.failWrites) files.failWrites = {"T.LIS"};
    if (c.board3Unsaved) t.traveller(3, 1).saved = 0;
    int blocksRead = 0;
    MovementLoad load = loadMovementFile(files, t, "T.PNU", [&](int n) { blocksRead = n; });
    EXPECT_EQ(load.opening, c.expected.opening);
    EXPECT_EQ(load.formatOk, c.expected.formatOk);
    EXPECT_EQ(load.blockStore, c.expected.blockStore);
    EXPECT_EQ(load.rowError, c.expected.rowError);
    EXPECT_EQ(load.complete, c.expected.complete);
    EXPECT_EQ(load.roundStore, c.expected.roundStore);
    EXPECT_EQ(blocksRead, c.blocksRead);
    EXPECT_EQ(files.recordWrites, c.recordWrites);
  }
}

TEST_F(LoaderFixture, NothingLoaded) {
  t.loaded = false;
  loadUntilBox("{Enter}");
  EXPECT_EQ(shown(11).substr(10, 27), "Neni nahrano. Stisknete ESC");
  load("{Esc}");
}

TEST_F(LoaderFixture, IndividualCompactRowsWithLineUpSkipping) {
  t.header.kind = static_cast<std::uint8_t>(TournamentKind::individual);
  t.header.skipFirstLineup = 1;
  files.data["T.PNU"] = file({kSep, "A", "1", "  1   2     3   4   0", "  5   6     7   8   1",
                              kSep, "B", "1", "  9  10    11  12   0", " 13  14    15  16   0"});
  load("{Enter}");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers, (std::array<std::int16_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(t.traveller(1, 1).line(1).relay, 1);
  EXPECT_EQ(t.traveller(1, 2).line(1).numbers, (std::array<std::int16_t, 4>{13, 14, 15, 16}));
  EXPECT_EQ(t.traveller(1, 1).line(2).numbers, (std::array<std::int16_t, 4>{}));
  EXPECT_EQ(unsaved(), 0);
}

TEST(MovementSummaryText, CountsInTheirCzechForms) {
  struct Case {
    MovementSummary summary;
    const char* text;
  };
  const Case cases[] = {
      {{12, 1, 5, 5}, "Nacteno 12 krabic, 5 stolu v 1 sekci; vynechano 5 radku 1. sestavy"},
      {{1, 1, 1, 0}, "Nacteno 1 krabice, 1 stul v 1 sekci"},
      {{3, 2, 4, 1}, "Nacteno 3 krabice, 4 stoly ve 2 sekcich; vynechan 1 radek 1. sestavy"},
      {{24, 6, 30, 3}, "Nacteno 24 krabic, 30 stolu v 6 sekcich; vynechany 3 radky 1. sestavy"},
      {{12, 0, 0, 12},
       "Nacteno 12 krabic, zadny stul nebyl obsazen; vynechano 12 radku 1. sestavy"},
      {{0, 0, 0, 0}, "Nacteno 0 krabic, zadny stul nebyl obsazen"},
  };
  for (const Case& c : cases) EXPECT_EQ(movementSummaryText(c.summary), c.text) << c.text;
}

TEST_F(LoaderFixture, ACompleteLoadTellsWhatItSeatedAndSkipped) {
  t.header.skipFirstLineup = 1;
  // Section A: board 1 at three tables (the first of line-up 1), board 2 at two; section B:
  // board 1 at one table.
  files.data["T.PNU"] =
      file({kSep, "A", "1", pairRow(1, 5, 0, 1), pairRow(2, 6), pairRow(3, 7), kSep, "A", "2",
            pairRow(1, 6), pairRow(2, 7), kSep, "B", "1", pairRow(11, 15)});
  console.type("{Enter}");
  EXPECT_EQ(loadMovement(ui, files, t).text,
            "Nacteno 2 krabice, 3 stoly ve 2 sekcich; vynechan 1 radek 1. sestavy");

  // Every row of line-up 1: nothing seated, and the load says so.
  files.data["T.PNU"] =
      file({kSep, "A", "1", pairRow(1, 5, 0, 1), kSep, "A", "2", pairRow(1, 6, 0, 1)});
  console.type("{Enter}");
  EXPECT_EQ(loadMovement(ui, files, t).text,
            "Nacteno 2 krabice, zadny stul nebyl obsazen; vynechany 2 radky 1. sestavy");
  EXPECT_EQ(console.pendingKeys(), 0u);

  // A load that stopped early has told its boxes and has nothing more to say.
  files.data["T.PNU"] = file({kSep, "A", "1", pairRow(1, 5), kSep, "Z", "1", pairRow(2, 6)});
  console.type("{Enter}{Enter}{Esc}");
  EXPECT_TRUE(loadMovement(ui, files, t).empty());
  console.type("{Esc}");
  EXPECT_TRUE(loadMovement(ui, files, t).empty());  // Esc at the file name
  EXPECT_EQ(console.pendingKeys(), 0u);
}

}  // namespace turnaj
