// "Stridani" with a movement file that is not there: the offer to write a standard movement.
#include <gtest/gtest.h>

#include "movement/movement_writer.h"
#include "movement/standard_movement.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "screens/movement_dialog.h"
#include "support/screen_rows.h"

namespace turnaj {

namespace {

using testing::trimmed;

const std::string kMissing = "    Soubor T.PNU nelze otevrit. Stisknete ESC";

// A loaded pairs tournament of 40 boards and 2 sections, and no T.PNU.
struct OfferFixture : ::testing::Test {
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  Tournament t;

  void SetUp() override {
    t.fileName = "T.LIS";
    t.loaded = true;
    t.header.sectionCount = 2;
    t.header.boardCount = 40;
    t.header.roundCount = 1;
    t.travellers.resize(80);
    files.data["T.LIS"] = std::string(kRecordSize * 81, '\0');
  }

  // Each run starts in the main frame's window, as the main menu leaves it; a run that ran
  // out of keys inside a box left the box's window behind.
  void load(const std::string& script) {
    screen.setWindow(2, 6, 78, 23);
    console.type(script);
    loadMovement(ui, files, t);
    EXPECT_EQ(console.pendingKeys(), 0u);
  }
  // Runs until the script runs out; the screen then waiting is console.lastPresented.
  void loadUntilKey(const std::string& script) {
    screen.setWindow(2, 6, 78, 23);
    console.type(script);
    EXPECT_THROW(loadMovement(ui, files, t), ScriptExhausted);
  }
  std::string frameRow(int y) const { return trimmed(console.lastPresented.rowText(y, 2, 78)); }
  std::string boxText() const { return trimmed(console.lastPresented.rowText(11, 11, 69)); }

  // What the dialogue should have written for the two sections, from 1 on.
  static std::string expectedFile(const MovementRequest& r) {
    MovementRequest two = r;
    two.sections = 2;
    const MovementPlan plan = planMovement(two, 40);
    EXPECT_TRUE(plan.ok()) << plan.refusal;
    return formatMovementFile(plan.movement, 2, 1);
  }
};

}  // namespace

TEST_F(OfferFixture, TheDialogueAsksTheKindThePairsTheBoardsAndHowAnEvenMitchellRuns) {
  loadUntilKey("{Enter}");
  EXPECT_EQ(boxText(), " Soubor neexistuje, vytvorit stridani ?");
  loadUntilKey("{Enter}am16{Enter}3{Enter}");
  EXPECT_EQ(frameRow(6), "Nazev souboru stridani : T.PNU");
  EXPECT_EQ(frameRow(7), "Mitchell (M), Howell (H) ?     : Mitchell");
  EXPECT_EQ(frameRow(8), "Pocet paru                     : 16");
  EXPECT_EQ(frameRow(9), "Krabic na kolo                 : 3");
  EXPECT_EQ(frameRow(10), "Preskok (P), Sdileni (S) ?     :");
  EXPECT_FALSE(files.exists("T.PNU"));

  load("{Enter}aM16{Enter}3{Enter}s");
  EXPECT_EQ(files.data["T.PNU"], expectedFile({MovementKind::mitchell, EvenTables::share, 16, 3}));
  // Loaded at once: 2 sections of 8 sets of 3 boards; section B from 17 on.
  EXPECT_EQ(screen.rowText(6, 2, 31), "Nazev souboru stridani : T.PNU");
  EXPECT_EQ(screen.rowText(9, 2, 17), "Nacteno :     48");
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers, (std::array<std::int16_t, 4>{1, 0, 9, 0}));
  EXPECT_EQ(t.traveller(24, 2).line(1).numbers[0], 17);
  EXPECT_EQ(t.traveller(25, 1).line(1).numbers[0], 0);
  for (const Traveller& tr : t.travellers) EXPECT_EQ(tr.saved, 1);
}

TEST_F(OfferFixture, AHowellAndAnOddMitchellAskNoMore) {
  load("{Enter}ah16{Enter}2{Enter}");
  EXPECT_EQ(files.data["T.PNU"], expectedFile({MovementKind::howell, EvenTables::skip, 16, 2}));
  EXPECT_EQ(t.traveller(30, 2).line(1).numbers[0], 32);  // pair 16 of B stays at table 1

  files.data.erase("T.PNU");
  t.travellers.assign(80, Traveller{});  // or the Howell's eighth rows would stay
  // 13 pairs play the 7-table Mitchell; pair 14 is missing, so each board has 6 rows: board 1
  // none for table 4, where pair 14 would have played it.
  load("{Enter}am13{Enter}{Enter}");
  EXPECT_EQ(files.data["T.PNU"], expectedFile({MovementKind::mitchell, EvenTables::skip, 13, 2}));
  EXPECT_EQ(t.traveller(1, 1).line(3).numbers[0], 3);
  EXPECT_EQ(t.traveller(1, 1).line(4).numbers[0], 5);
  EXPECT_EQ(t.traveller(1, 1).line(6).numbers[0], 7);
  EXPECT_EQ(t.traveller(1, 1).line(7).numbers[0], 0);
}

TEST_F(OfferFixture, NoOrEscWritesNothingAndTheLoadSaysTheFileIsMissing) {
  const char* const cases[] = {
      "{Enter}n",                        // the question
      "{Enter}a{Esc}",                   // the kind
      "{Enter}am{Esc}",                  // the pairs
      "{Enter}am14{Enter}{Esc}",         // the boards
      "{Enter}am16{Enter}{Enter}{Esc}",  // skip or share
  };
  for (const char* keys : cases) {
    loadUntilKey(keys);
    EXPECT_EQ(boxText(), kMissing) << keys;
    load(std::string(keys) + "{Esc}");
    EXPECT_FALSE(files.exists("T.PNU")) << keys;
    EXPECT_EQ(files.recordWrites, 0) << keys;
  }
}

TEST_F(OfferFixture, ACountWithoutAMovementIsRefusedWithTheCountsThereAre) {
  const std::pair<const char*, const char*> cases[] = {
      {"{Enter}am4{Enter}", "Mitchell je pro 5 az 38 paru. Stisknete ESC."},
      {"{Enter}am40{Enter}", "Mitchell je pro 5 az 38 paru. Stisknete ESC."},
      {"{Enter}ah22{Enter}", "Howell je pro 5 az 20 paru. Stisknete ESC."},
      {"{Enter}ah20{Enter}3{Enter}", "Stridani potrebuje 57 krabic, nejvice 40. Stisknete ESC."},
      {"{Enter}am14{Enter}0{Enter}", "Na kolo je nejmene 1 krabice. Stisknete ESC."},
      {"{Enter}am15{Enter}{Enter}p", "Pri lichem poctu paru jen sdileni. Stisknete ESC."},
      {"{Enter}ax", "Neznamy druh stridani. Stisknete ESC."},
      {"{Enter}am16{Enter}{Enter}x", "Neznamy zpusob stridani. Stisknete ESC."},
  };
  for (const auto& [keys, message] : cases) {
    loadUntilKey(keys);
    EXPECT_EQ(boxText(), message) << keys;
    load(std::string(keys) + "{Esc}");  // and nothing more is shown
    EXPECT_FALSE(files.exists("T.PNU")) << keys;
    EXPECT_EQ(files.recordWrites, 0) << keys;
  }
}

TEST_F(OfferFixture, NumbersBeyond500AreRefused) {
  t.header.sectionCount = 20;
  t.travellers.resize(800);
  loadUntilKey("{Enter}am26{Enter}{Enter}");
  EXPECT_EQ(boxText(), "Cisla paru az do 520, nejvice 500. Stisknete ESC.");
}

TEST_F(OfferFixture, AFileThatCannotBeWrittenIsToldAndNothingLoaded) {
  files.failWrites.insert("T.PNU");
  loadUntilKey("{Enter}am14{Enter}{Enter}");
  EXPECT_EQ(boxText(), "Chyba pri zapisu souboru T.PNU. Stisknete ESC.");
  load("{Enter}am14{Enter}{Enter}{Esc}");
  EXPECT_EQ(files.recordWrites, 0);
  EXPECT_EQ(t.traveller(1, 1).line(1).numbers[0], 0);
}

TEST_F(OfferFixture, NoOfferForAFileThatIsThereOrAnIndividualTournament) {
  // There but unreadable: never written over.
  files.data["T.PNU"] = "x";
  files.failReads.insert("T.PNU");
  loadUntilKey("{Enter}");
  EXPECT_EQ(boxText(), kMissing);
  load("{Enter}{Esc}");
  EXPECT_EQ(files.data["T.PNU"], "x");

  files.data.erase("T.PNU");
  t.header.kind = static_cast<std::uint8_t>(TournamentKind::individual);
  loadUntilKey("{Enter}");
  EXPECT_EQ(boxText(), kMissing);
}

}  // namespace turnaj
