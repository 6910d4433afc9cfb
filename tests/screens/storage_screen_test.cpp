// The screen side of storage: the box of every kind of outcome, the plain text of each, and
// the counters of the tournament file's long work.
#include "screens/storage_screen.h"

#include <gtest/gtest.h>

#include "platform/scripted_console.h"
#include "screens/screen_fixture.h"
#include "support/screen_rows.h"

namespace turnaj {
namespace {

using testing::hasBox;
using testing::ScreenFixture;
using testing::trimmed;

// Each case gets a box with one text row: borders on rows 10 and 12, text on row 11. The box,
// messageText and plainText are checked against the same case, so the wording cannot drift apart
// between them.
TEST(StorageOutcomes, EveryFileMessageInTheCommonBoxClosedOnlyByEsc) {
  struct Case {
    StorageOutcome outcome;
    // Blanks at the front belong to the message and are compared too.
    const char* shown;  // row 11, columns 11-69
    // The same message without the call to press Esc. For notATournament it also puts the file
    // name in front, which the box leaves out.
    const char* plain;
  } cases[] = {
      {{StorageFailure::readFailed, "A.LIS"},
       "Chyba pri cteni souboru A.LIS. Stisknete ESC.",
       "Chyba pri cteni souboru A.LIS."},
      {{StorageFailure::writeFailed, "../t/T1.LIS"},
       "Chyba pri zapisu souboru ../t/T1.LIS. Stisknete ESC.",
       "Chyba pri zapisu souboru ../t/T1.LIS."},
      {{StorageFailure::notATournament, "T.LIS"},
       " Chybny format souboru. Stisknete ESC",
       "T.LIS: Chybny format souboru."},
      {{StorageFailure::badLine, "T.kor", 3},
       "V souboru T.kor je chybny radek 3. Stisknete ESC.",
       "V souboru T.kor je chybny radek 3."},
      {{StorageFailure::cannotOpen, "T.PNU"},
       "    Soubor T.PNU nelze otevrit. Stisknete ESC",
       "Soubor T.PNU nelze otevrit."},
      {{StorageFailure::readOnly, "DEMO.LIS"},
       "Soubor DEMO.LIS je jen pro cteni. Stisknete ESC.",
       "Soubor DEMO.LIS je jen pro cteni."},
      {{StorageFailure::notAFolder, "webfile"},
       "Soubor webfile neni slozka, zadejte slozku. Stisknete ESC.",
       "Soubor webfile neni slozka, zadejte slozku."},
      {{StorageFailure::notAFolder, ""},
       "Zadejte slozku pro web. Stisknete ESC.",
       "Zadejte slozku pro web."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // A new fixture for each case, so no key or box is left over from the one before.
    ScreenFixture f;
    // A copy taken before the box opens, for the check that closing it restores the covered row.
    const TextScreen before = f.screen;
    // Enter comes first on purpose: if it closed the box, Esc would stay unread and pendingKeys
    // would be 1.
    f.console.type("{Enter}{Esc}");
    showStorageOutcome(f.ui, c.outcome);
    EXPECT_EQ(f.console.pendingKeys(), 0u);  // Enter did not close it
    EXPECT_TRUE(hasBox(f.console.lastPresented, 10, 10, 70, 12));
    EXPECT_EQ(f.boxText(), trimmed(c.shown));
    EXPECT_EQ(messageText(c.outcome), c.shown);
    EXPECT_EQ(plainText(c.outcome), c.plain);
    EXPECT_EQ(f.screen.rowText(11), before.rowText(11));  // put back what it covered
  }
}

// The message with a 12-character name is 64 characters long. The common box has 59 columns inside
// (11-69) and would cut it; this one has 71 (5-75).
TEST(StorageOutcomes, AnotherProgramsHoldHasAWiderBoxForAWholeName) {
  ScreenFixture f;
  const StorageOutcome held{StorageFailure::heldElsewhere, "VELKACEN.LIS"};
  f.console.type("{Enter}{Esc}");
  showStorageOutcome(f.ui, held);
  EXPECT_EQ(f.console.pendingKeys(), 0u);
  const TextScreen& s = f.console.lastPresented;
  EXPECT_TRUE(hasBox(s, 4, 10, 76, 12));
  EXPECT_EQ(trimmed(s.rowText(11, 5, 75)),
            " Soubor VELKACEN.LIS uz ma otevreny jiny program. Stisknete ESC.");
  // The line a run without a terminal writes as it is, without a stop.
  EXPECT_EQ(plainText(held), "Soubor VELKACEN.LIS uz ma otevreny jiny program");
}

// Two text rows, 6 and 7, between borders on rows 5 and 8: the message, then the key to press.
// plainText is the first of them alone.
TEST(StorageOutcomes, MemoryMessageHasABoxOfItsOwn) {
  ScreenFixture f;
  const StorageOutcome lack{StorageFailure::outOfMemory};
  f.console.type("{Enter}{Esc}");
  showStorageOutcome(f.ui, lack);
  EXPECT_EQ(f.console.pendingKeys(), 0u);
  const TextScreen& s = f.console.lastPresented;
  EXPECT_TRUE(hasBox(s, 10, 5, 70, 8));
  EXPECT_EQ(trimmed(s.rowText(6, 11, 69)), "Neni dost mista v pameti na tak velky turnaj.");
  EXPECT_EQ(trimmed(s.rowText(7, 11, 69)), "Stisknete ESC");
  EXPECT_EQ(plainText(lack), "Neni dost mista v pameti na tak velky turnaj.");
}

// Success and a refusal are both silent. The refusal carries a file name, and even that must not
// bring up a box or a text.
TEST(StorageOutcomes, NothingToTellShowsNothing) {
  ScreenFixture f;
  // No key is scripted: a box would run out of keys and throw.
  for (const StorageOutcome& o :
       {StorageOutcome{}, StorageOutcome{StorageFailure::refused, "T.kor"}}) {
    showStorageOutcome(f.ui, o);
    EXPECT_EQ(messageText(o), "");
    EXPECT_EQ(plainText(o), "");
  }
  EXPECT_EQ(f.console.seen.size(), 0u);
}

// The steps build on each other: the travellers are allocated first, creation then writes them to
// the file, and readRound reads that file back. A counter writes over its own row, so what is
// checked is the last value it reached.
TEST(StorageCounters, TournamentFileWorkAsTheDirectorSeesIt) {
  ScreenFixture f(2, 1);
  ASSERT_TRUE(allocateTravellers(f.t, boardCounter(f.ui)).ok());
  EXPECT_EQ(f.row(7), " Listek : 40");

  // Clears the counter of the step before, or its " Listek : 40" could pass for the new one.
  f.screen.clearWindow();
  f.screen.write("Inicializace zapisovych listku");
  // With the write failing, creation ends before its counter is first called, so the caption
  // written here must still stand on row 6. The second try, with writes allowed, replaces it.
  f.files.failWrites.insert("T.LIS");
  EXPECT_FALSE(createTournamentFile(f.files, f.t, creationCounter(f.ui)).ok());
  EXPECT_EQ(f.row(6), " Inicializace zapisovych listku");  // not begun: no caption
  f.files.failWrites.clear();
  ASSERT_TRUE(createTournamentFile(f.files, f.t, creationCounter(f.ui)).ok());
  EXPECT_EQ(f.row(6), " Zakladani souboru");
  EXPECT_EQ(f.row(7), " Kolo :   2   Listek :  40");

  f.screen.clearWindow();
  ASSERT_TRUE(readRound(f.files, f.t, boardCounter(f.ui)).ok());
  EXPECT_EQ(f.row(7), " Listek : 40");
}

}  // namespace
}  // namespace turnaj
