#include "core/tournament_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/core_fixture.h"
#include "platform/process.h"

namespace turnaj {

using testing::CoreFixture;

TEST(ApplySettingsDefaults, HeaderWithoutTagGetsTheDefaults) {
  TournamentHeader h;
  h.name = "X";
  h.movementMode = MovementMode::manual;
  h.skipFirstLineup = 0;
  h.outputTarget = OutputTarget::printer;
  h.beepOnRelay = 0;
  h.weightRoundsByBoards = 1;
  h.dealFileName = "OLD.ROZ";
  h.printFileName = "P.TXT";
  h.reserved45[0] = 9;
  h.reserved45[1] = 7;  // beyond the empty string: left alone
  applySettingsDefaults(h);
  EXPECT_EQ(h.settingsTag, (std::array<std::uint8_t, 3>{'B', 'L', 'A'}));
  EXPECT_EQ(h.settingsVersion, 201);
  EXPECT_EQ(h.reserved40, (std::array<std::uint8_t, 4>{0, 1, 0, 0}));
  EXPECT_EQ(h.movementMode, MovementMode::automatic);
  EXPECT_EQ(h.reserved45[0], 0);
  EXPECT_EQ(h.reserved45[1], 7);
  EXPECT_EQ(h.dealFileName, "");
  EXPECT_EQ(h.skipFirstLineup, 1);
  EXPECT_EQ(h.outputTarget, OutputTarget::file);
  EXPECT_EQ(h.printFileName, "");
  EXPECT_EQ(h.beepOnRelay, 1);
  EXPECT_EQ(h.weightRoundsByBoards, 0);
  EXPECT_EQ(h.name, "X");
}

TEST(ApplySettingsDefaults, TaggedHeaderKeepsItsSettings) {
  TournamentHeader h;
  h.settingsTag = {'B', 'L', 'A'};
  h.settingsVersion = 7;
  h.movementMode = MovementMode::manual;
  h.outputTarget = OutputTarget::printer;
  h.dealFileName = "T#.ROZ";
  applySettingsDefaults(h);
  EXPECT_EQ(h.settingsVersion, 201);
  EXPECT_EQ(h.movementMode, MovementMode::manual);
  EXPECT_EQ(h.outputTarget, OutputTarget::printer);
  EXPECT_EQ(h.dealFileName, "T#.ROZ");
}

TEST(AllocateTravellers, EmptyTravellersForEveryBoardAndSection) {
  CoreFixture f(2, 3);
  f.t.slot(7).top50 = 5;
  f.t.slot(7).datum = 12;
  allocateTravellers(f.ui, f.t);
  ASSERT_EQ(f.t.travellers.size(), 120u);
  EXPECT_EQ(f.t.traveller(40, 3).saved, 0);
  EXPECT_TRUE(f.t.traveller(40, 3).line(19).isEmpty());
  EXPECT_EQ(f.t.slot(7).top50, 0);
  EXPECT_EQ(f.t.slot(7).datum, 0);
  EXPECT_EQ(f.row(6), " Inicializace zapisovych listku");
  EXPECT_EQ(f.row(7), " Listek : 40");
  EXPECT_TRUE(f.files.data.empty());
}

TEST(AllocateTravellers, LackOfMemoryEndsTheProgramAfterTheMessage) {
  CoreFixture f;
  f.console.type("{Enter}{Esc}");
  try {
    endForLackOfMemory(f.ui);
    FAIL() << "did not end";
  } catch (const ProgramEnd& e) {
    EXPECT_EQ(e.code, 0);
  }
  const TextScreen& s = f.console.lastPresented;
  EXPECT_EQ(testing::trimRight(s.rowText(6, 11, 69)),
            "Neni dost mista v pameti na tak velky turnaj.");
  EXPECT_EQ(testing::trimRight(s.rowText(7, 11, 69)), "Stisknete ESC");
  EXPECT_EQ(f.console.pendingKeys(), 0u);  // Enter did not close it
  EXPECT_TRUE(f.files.data.empty());
}

TEST(CreateTournamentFile, TwoRoundsOneSectionMake81Records) {
  CoreFixture f(2, 1);
  f.create();
  const std::string& d = f.files.data.at("T.LIS");
  EXPECT_EQ(d.size(), 48033u);
  EXPECT_EQ(f.record(0), encodeHeader(f.t.header));
  // The saved byte: 0 as allocated in round 1, 1 once written in the later rounds.
  for (std::uint64_t i = 1; i <= 40; ++i) EXPECT_EQ(f.record(i)[592], 0) << i;
  for (std::uint64_t i = 41; i <= 80; ++i) EXPECT_EQ(f.record(i)[592], 1) << i;
  Traveller empty;
  empty.saved = 1;
  EXPECT_EQ(f.record(41), encodeTraveller(empty));
  for (const Traveller& tr : f.t.travellers) EXPECT_EQ(tr.saved, 1);
  EXPECT_EQ(f.files.flushes, 1);
  EXPECT_EQ(f.files.recordWrites, 81);
  EXPECT_EQ(f.row(6), " Zakladani souboru");
  EXPECT_EQ(f.row(7), " Kolo :   2   Listek :  40");
}

TEST(CreateTournamentFile, DiskFileHoldsTheSameBytesAsTheMemoryOne) {
  // The disk writes a board of records in one go; the result must be the same file.
  namespace fs = std::filesystem;
  std::string dir = (fs::temp_directory_path() / "turnaj-create-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  CoreFixture f(3, 7);
  f.create();
  CoreFixture d(3, 7);
  d.t.fileName = dir + "/T.LIS";
  DiskFiles disk;
  allocateTravellers(d.ui, d.t);
  ASSERT_TRUE(createTournamentFile(d.ui, disk, d.t));
  std::ifstream in(d.t.fileName, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(bytes.size(), 593u * (1 + 3 * 40 * 7));
  EXPECT_TRUE(bytes == f.files.data.at("T.LIS"));
  fs::remove_all(dir);
}

TEST(CreateTournamentFile, FailureIsShownAndReported) {
  CoreFixture f;
  allocateTravellers(f.ui, f.t);
  f.files.failWrites.insert("T.LIS");
  f.console.type("{Enter}{Esc}");
  EXPECT_FALSE(createTournamentFile(f.ui, f.files, f.t));
  EXPECT_EQ(f.boxText(), "Chyba pri zapisu souboru T.LIS. Stisknete ESC.");
  EXPECT_EQ(f.console.pendingKeys(), 0u);
}

TEST(CreateTournamentFile, FileLeftUnfinishedIsTakenAway) {
  // The last flush fails: the file is all there but not on the disk. Left behind, it would be
  // refused as no tournament at the next start instead of being offered for creation again.
  CoreFixture f;
  allocateTravellers(f.ui, f.t);
  f.files.failFlushes.insert("T.LIS");
  f.console.type("{Esc}");
  EXPECT_FALSE(createTournamentFile(f.ui, f.files, f.t));
  EXPECT_EQ(f.boxText(), "Chyba pri zapisu souboru T.LIS. Stisknete ESC.");
  EXPECT_FALSE(f.files.exists("T.LIS"));
}

TEST(CreateTournamentFile, HighRecordsAreAddressedInSixtyFourBits) {
  CoreFixture f(82, 20);
  f.create();
  EXPECT_EQ(f.files.data.at("T.LIS").size(), 593u * (1 + 82u * 800u));
  f.t.currentRound = 82;
  ASSERT_TRUE(readRound(f.ui, f.files, f.t));
  f.t.traveller(40, 20).line(1).score = {42, -42};
  f.t.traveller(40, 20).saved = 0;
  ASSERT_TRUE(writeBackTraveller(f.ui, f.files, f.t, 40, 20));
  EXPECT_EQ(decodeTraveller(f.record(82u * 800u)).line(1).score[0], 42);
  // A 16-bit record number would have wrapped round to record 64 of round 1.
  EXPECT_EQ(decodeTraveller(f.record((82u * 800u) % 65536u)).line(1).score[0], 0);
}

TEST(ReadRound, ReadsTheRoundsTravellersAndHeader) {
  CoreFixture f(2, 3);
  f.create();
  Traveller tr;
  tr.line(2).numbers = {3, 0, 8, 0};
  tr.line(2).score = {62, -62};
  tr.line(2).scoreKind = {ScoreKind::points, ScoreKind::points};
  f.putRecord(134, encodeTraveller(tr));  // round 2, board 5, section 2
  TournamentHeader stored = f.t.header;
  stored.name = "Jiny nazev";
  stored.outputTarget = OutputTarget::printer;
  f.putRecord(0, encodeHeader(stored));
  f.t.currentRound = 2;
  ASSERT_TRUE(readRound(f.ui, f.files, f.t));
  EXPECT_EQ(f.t.header, stored);
  EXPECT_EQ(f.t.traveller(5, 2).line(2), tr.line(2));
  EXPECT_EQ(f.t.traveller(5, 2).saved, 1);
  EXPECT_TRUE(f.t.traveller(5, 1).line(2).isEmpty());
  EXPECT_EQ(f.row(6), " Ctu udaje z disku");
  EXPECT_EQ(f.row(7), " Listek : 40");
}

TEST(ReadRound, ProvisionalBoardFiguresFromTheTravellerHeads) {
  CoreFixture f(1, 2);
  f.create();
  Traveller a;
  a.resultCount = 3;
  a.adjustedCount = {1, 0};
  Traveller b;
  b.resultCount = 2;
  b.adjustedCount = {0, 2};
  f.putRecord(recordIndex(f.t.header, 1, 4, 1), encodeTraveller(a));
  f.putRecord(recordIndex(f.t.header, 1, 4, 2), encodeTraveller(b));
  ASSERT_TRUE(readRound(f.ui, f.files, f.t));
  const BoardSlot& s4 = f.t.slot(4);
  EXPECT_EQ(s4.resultCount, 5);
  EXPECT_EQ(s4.adjustedCount, (std::array<int, 2>{1, 2}));
  EXPECT_DOUBLE_EQ(s4.top60, 4.8);
  EXPECT_DOUBLE_EQ(s4.top40, 3.2);
  EXPECT_EQ(s4.datum, 4);
  EXPECT_EQ(s4.top50, 0);
  for (int b2 : {1, 40}) {
    EXPECT_EQ(f.t.slot(b2).resultCount, 0);
    EXPECT_EQ(f.t.slot(b2).datum, -1);
    EXPECT_DOUBLE_EQ(f.t.slot(b2).top60, -1.2);
    EXPECT_DOUBLE_EQ(f.t.slot(b2).top40, -0.8);
  }
}

TEST(ReadRound, SavedByteOfTheFileIsIgnored) {
  CoreFixture f(2, 1);
  f.create();  // round 1 records carry 0 in the byte
  f.t.currentRound = 1;
  ASSERT_TRUE(readRound(f.ui, f.files, f.t));
  for (const Traveller& tr : f.t.travellers) EXPECT_EQ(tr.saved, 1);
}

TEST(ReadRound, FileThatCannotBeATournamentIsRefused) {
  struct Case {
    const char* what;
    int sections, boards, rounds;
    long cutTo;  // bytes the file keeps; -1 for all
  };
  const Case cases[] = {
      {"no sections", 0, 40, 2, -1},
      {"21 sections", 21, 40, 2, -1},
      {"no boards", 1, 0, 2, -1},
      {"41 boards", 1, 41, 2, -1},
      {"no rounds", 1, 40, 0, -1},
      {"shorter than its header says", 1, 40, 2, 593 * 80},
      {"too short for a header", 1, 40, 2, 100},
      {"empty", 1, 40, 2, 0},
  };
  for (const Case& c : cases) {
    CoreFixture f(2, 1);
    f.create();
    f.t.traveller(3, 1).line(1).score = {11, -11};  // in memory only
    TournamentHeader bad = f.t.header;
    bad.sectionCount = static_cast<std::uint8_t>(c.sections);
    bad.boardCount = static_cast<std::uint8_t>(c.boards);
    bad.roundCount = static_cast<std::uint8_t>(c.rounds);
    f.putRecord(0, encodeHeader(bad));
    if (c.cutTo >= 0) f.files.data["T.LIS"].resize(static_cast<std::size_t>(c.cutTo));
    std::string before = f.files.data["T.LIS"];
    Tournament kept = f.t;
    f.console.type("{Esc}");
    EXPECT_FALSE(readRound(f.ui, f.files, f.t)) << c.what;
    EXPECT_EQ(f.boxText(), " Chybny format souboru. Stisknete ESC") << c.what;
    EXPECT_EQ(f.t.header, kept.header) << c.what;
    EXPECT_EQ(f.t.travellers, kept.travellers) << c.what;
    EXPECT_EQ(f.files.data["T.LIS"], before) << c.what;
  }
}

TEST(ReadRound, ReadFailureIsShownAndMemoryKept) {
  CoreFixture f(2, 1);
  f.create();
  f.t.traveller(3, 1).line(1).score = {11, -11};
  Tournament kept = f.t;
  f.files.failReads.insert("T.LIS");
  f.console.type("{Esc}");
  EXPECT_FALSE(readRound(f.ui, f.files, f.t));
  EXPECT_EQ(f.boxText(), "Chyba pri cteni souboru T.LIS. Stisknete ESC.");
  EXPECT_EQ(f.t.travellers, kept.travellers);

  // A missing file reads the same way.
  f.files.failReads.clear();
  f.files.data.clear();
  f.console.type("{Esc}");
  EXPECT_FALSE(readRound(f.ui, f.files, f.t));
  EXPECT_EQ(f.boxText(), "Chyba pri cteni souboru T.LIS. Stisknete ESC.");
}

TEST(WriteBackTraveller, SavedTravellerDoesNotTouchTheFile) {
  CoreFixture f;
  f.create();
  int writes = f.files.recordWrites, flushes = f.files.flushes;
  f.files.failReads.insert("T.LIS");  // any access would fail loudly
  EXPECT_TRUE(writeBackTraveller(f.ui, f.files, f.t, 5, 1));
  EXPECT_EQ(f.files.recordWrites, writes);
  EXPECT_EQ(f.files.flushes, flushes);
}

TEST(WriteBackTraveller, ChangedTravellerGoesToItsOwnRecordAndIsFlushed) {
  CoreFixture f(3, 3);
  f.create();
  f.t.currentRound = 2;
  ASSERT_TRUE(readRound(f.ui, f.files, f.t));
  std::string before = f.files.data["T.LIS"];
  f.t.traveller(5, 2).line(4).score = {-42, 42};
  f.t.traveller(5, 2).line(4).scoreKind = {ScoreKind::points, ScoreKind::points};
  f.t.traveller(5, 2).saved = 0;
  int flushes = f.files.flushes;
  EXPECT_TRUE(writeBackTraveller(f.ui, f.files, f.t, 5, 2));
  EXPECT_EQ(f.t.traveller(5, 2).saved, 1);
  EXPECT_EQ(f.files.flushes, flushes + 1);
  const std::string& after = f.files.data["T.LIS"];
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] != before[i]) {
      ASSERT_EQ(i / 593, 134u) << "byte " << i;
    }
  }
  Traveller stored = decodeTraveller(f.record(134));
  EXPECT_EQ(stored.line(4).score[0], -42);
  EXPECT_EQ(f.record(134)[592], 0);  // the flag as it was when written
}

TEST(WriteBackTraveller, FailedWriteIsShownAndStaysUnsaved) {
  CoreFixture f;
  f.create();
  f.t.traveller(1, 1).line(1).score = {5, -5};
  f.t.traveller(1, 1).saved = 0;
  // The write fails; or it reaches the file but the flush fails, so it is not stored either.
  for (bool flushOnly : {false, true}) {
    (flushOnly ? f.files.failFlushes : f.files.failWrites).insert("T.LIS");
    f.console.type("{Esc}");
    EXPECT_FALSE(writeBackTraveller(f.ui, f.files, f.t, 1, 1)) << flushOnly;
    EXPECT_EQ(f.boxText(), "Chyba pri zapisu souboru T.LIS. Stisknete ESC.") << flushOnly;
    EXPECT_EQ(f.t.traveller(1, 1).saved, 0) << flushOnly;
    f.files.failWrites.clear();
    f.files.failFlushes.clear();
  }
  // The next store tries again and succeeds.
  EXPECT_TRUE(writeBackTraveller(f.ui, f.files, f.t, 1, 1));
  EXPECT_EQ(f.t.traveller(1, 1).saved, 1);
  EXPECT_EQ(decodeTraveller(f.record(1)).line(1).score[0], 5);
}

TEST(WriteBackAllUnsaved, StoresEveryChangedTravellerWithOneFlush) {
  CoreFixture f(1, 2);
  f.create();
  f.t.traveller(2, 1).saved = 0;
  f.t.traveller(2, 1).line(1).relay = 1;
  f.t.traveller(40, 2).saved = 0;
  f.t.traveller(40, 2).line(19).numbers[0] = 9;
  int writes = f.files.recordWrites, flushes = f.files.flushes;
  EXPECT_TRUE(writeBackAllUnsaved(f.ui, f.files, f.t));
  EXPECT_EQ(f.files.recordWrites, writes + 2);
  EXPECT_EQ(f.files.flushes, flushes + 1);
  EXPECT_EQ(decodeTraveller(f.record(recordIndex(f.t.header, 1, 2, 1))).line(1).relay, 1);
  EXPECT_EQ(decodeTraveller(f.record(recordIndex(f.t.header, 1, 40, 2))).line(19).numbers[0], 9);
  for (const Traveller& tr : f.t.travellers) EXPECT_EQ(tr.saved, 1);
  // Nothing unsaved: no file access.
  EXPECT_TRUE(writeBackAllUnsaved(f.ui, f.files, f.t));
  EXPECT_EQ(f.files.flushes, flushes + 1);
}

TEST(WriteBackAllUnsaved, FailureIsShownOnceAndAllStayUnsaved) {
  CoreFixture f(1, 2);
  f.create();
  f.t.traveller(2, 1).saved = 0;
  f.t.traveller(3, 1).saved = 0;
  f.files.failWrites.insert("T.LIS");
  f.console.type("{Esc}");
  EXPECT_FALSE(writeBackAllUnsaved(f.ui, f.files, f.t));
  EXPECT_EQ(f.boxText(), "Chyba pri zapisu souboru T.LIS. Stisknete ESC.");
  EXPECT_EQ(f.console.pendingKeys(), 0u);
  EXPECT_EQ(f.t.traveller(2, 1).saved, 0);
  EXPECT_EQ(f.t.traveller(3, 1).saved, 0);
}

TEST(SaveHeader, RewritesRecordZeroOnly) {
  CoreFixture f;
  f.create();
  f.t.header.name = "Novy";
  f.t.header.outputTarget = OutputTarget::printer;
  std::string before = f.files.data["T.LIS"];
  EXPECT_TRUE(saveHeader(f.ui, f.files, f.t));
  EXPECT_EQ(f.record(0), encodeHeader(f.t.header));
  EXPECT_EQ(f.files.data["T.LIS"].substr(593), before.substr(593));
}

TEST(SaveHeader, FailureIsShown) {
  CoreFixture f;
  f.create();
  for (auto* set : {&f.files.failWrites, &f.files.failReads}) {
    set->insert("T.LIS");
    f.console.type("{Esc}");
    EXPECT_FALSE(saveHeader(f.ui, f.files, f.t));
    EXPECT_EQ(f.boxText(), "Chyba pri zapisu souboru T.LIS. Stisknete ESC.");
    set->clear();
  }
}

TEST(FileMessages, Texts) {
  EXPECT_EQ(writeErrorText("../t/T1.LIS"), "Chyba pri zapisu souboru ../t/T1.LIS. Stisknete ESC.");
  EXPECT_EQ(readErrorText("A.LIS"), "Chyba pri cteni souboru A.LIS. Stisknete ESC.");
}

}  // namespace turnaj
