#include "core/tournament_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/core_fixture.h"
#include "support/files.h"

namespace turnaj {

using testing::CoreFixture;
using testing::readFile;
using testing::TempDir;

const StorageOutcome kDone;
// With the reason the memory files give, as the disk would: full, or unreadable.
const StorageOutcome kWriteFailed{StorageFailure::writeFailed, "T.LIS", 0, ENOSPC};
const StorageOutcome kReadFailed{StorageFailure::readFailed, "T.LIS", 0, EIO};
constexpr std::size_t kSavedFlag = layout::traveller::kSaved.offset;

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
  std::vector<int> boards;
  EXPECT_EQ(allocateTravellers(f.t, [&](int b) { boards.push_back(b); }), kDone);
  ASSERT_EQ(f.t.travellers.size(), 120u);
  EXPECT_EQ(f.t.traveller(40, 3).saved, 0);
  EXPECT_TRUE(f.t.traveller(40, 3).line(19).isEmpty());
  EXPECT_EQ(f.t.slot(7).top50, 0);
  EXPECT_EQ(f.t.slot(7).datum, 0);
  ASSERT_EQ(boards.size(), 40u);
  EXPECT_EQ(boards.front(), 1);
  EXPECT_EQ(boards.back(), 40);
  EXPECT_TRUE(f.files.data.empty());
}

TEST(CreateTournamentFile, TwoRoundsOneSectionMake81Records) {
  CoreFixture f(2, 1);
  f.create();
  const std::string& d = f.files.data.at("T.LIS");
  EXPECT_EQ(d.size(), 48033u);
  EXPECT_EQ(f.record(0), encodeHeader(f.t.header));
  // The saved byte: 0 as allocated in round 1, 1 once written in the later rounds.
  for (std::uint64_t i = 1; i <= 40; ++i) EXPECT_EQ(f.record(i)[kSavedFlag], 0) << i;
  for (std::uint64_t i = 41; i <= 80; ++i) EXPECT_EQ(f.record(i)[kSavedFlag], 1) << i;
  Traveller empty;
  empty.saved = 1;
  EXPECT_EQ(f.record(41), encodeTraveller(empty));
  for (const Traveller& tr : f.t.travellers) EXPECT_EQ(tr.saved, 1);
  EXPECT_EQ(f.files.flushes, 1);
  EXPECT_EQ(f.files.recordWrites, 81);
}

TEST(CreateTournamentFile, ProgressFromTheHeaderOnThroughEveryBoardOfEveryRound) {
  CoreFixture f(2, 1);
  ASSERT_TRUE(allocateTravellers(f.t).ok());
  std::vector<std::pair<int, int>> steps;
  EXPECT_EQ(createTournamentFile(f.files, f.t, [&](int r, int b) { steps.emplace_back(r, b); }),
            kDone);
  ASSERT_EQ(steps.size(), 81u);
  EXPECT_EQ(steps[0], std::pair(0, 0));
  EXPECT_EQ(steps[1], std::pair(1, 1));
  EXPECT_EQ(steps[41], std::pair(2, 1));
  EXPECT_EQ(steps[80], std::pair(2, 40));

  // When even the header cannot be written, nothing is reported as begun.
  steps.clear();
  f.files.failWrites.insert("T.LIS");
  EXPECT_EQ(createTournamentFile(f.files, f.t, [&](int r, int b) { steps.emplace_back(r, b); }),
            kWriteFailed);
  EXPECT_TRUE(steps.empty());
}

TEST(CreateTournamentFile, DiskFileHoldsTheSameBytesAsTheMemoryOne) {
  // The disk writes a board of records in one go; the result must be the same file.
  const TempDir scratch("turnaj-create");
  ASSERT_FALSE(scratch.path().empty());
  const std::string dir = scratch.path().string();
  CoreFixture f(3, 7);
  f.create();
  CoreFixture d(3, 7);
  d.t.fileName = dir + "/T.LIS";
  DiskFiles disk;
  ASSERT_TRUE(allocateTravellers(d.t).ok());
  ASSERT_EQ(createTournamentFile(disk, d.t), kDone);
  const std::string bytes = readFile(d.t.fileName);
  EXPECT_EQ(bytes.size(), kRecordSize * (1 + 3 * 40 * 7));
  EXPECT_TRUE(bytes == f.files.data.at("T.LIS"));
}

TEST(CreateTournamentFile, FailureIsReported) {
  CoreFixture f;
  ASSERT_TRUE(allocateTravellers(f.t).ok());
  f.files.failWrites.insert("T.LIS");
  EXPECT_EQ(createTournamentFile(f.files, f.t), kWriteFailed);
}

TEST(CreateTournamentFile, FileLeftUnfinishedIsTakenAway) {
  // The last flush fails: the file is all there but not on the disk. Left behind, it would be
  // refused as no tournament at the next start instead of being offered for creation again.
  CoreFixture f;
  ASSERT_TRUE(allocateTravellers(f.t).ok());
  f.files.failFlushes.insert("T.LIS");
  EXPECT_EQ(createTournamentFile(f.files, f.t), kWriteFailed);
  EXPECT_FALSE(f.files.exists("T.LIS"));
}

TEST(CreateTournamentFile, HighRecordsAreAddressedInSixtyFourBits) {
  CoreFixture f(82, 20);
  f.create();
  EXPECT_EQ(f.files.data.at("T.LIS").size(), kRecordSize * (1 + 82 * 800));
  f.t.currentRound = 82;
  ASSERT_EQ(readRound(f.files, f.t), kDone);
  f.t.traveller(40, 20).line(1).score = {42, -42};
  f.t.traveller(40, 20).saved = 0;
  ASSERT_EQ(writeBackTraveller(f.files, f.t, 40, 20), kDone);
  constexpr std::uint64_t kLastRecord = std::uint64_t{82} * 800;  // board 40, section 20
  EXPECT_EQ(decodeTraveller(f.record(kLastRecord)).line(1).score[0], 42);
  // A 16-bit record number would have wrapped round to record 64 of round 1.
  EXPECT_EQ(decodeTraveller(f.record(kLastRecord % 65536u)).line(1).score[0], 0);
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
  std::vector<int> boards;
  ASSERT_EQ(readRound(f.files, f.t, [&](int b) { boards.push_back(b); }), kDone);
  EXPECT_EQ(f.t.header, stored);
  EXPECT_EQ(f.t.traveller(5, 2).line(2), tr.line(2));
  EXPECT_EQ(f.t.traveller(5, 2).saved, 1);
  EXPECT_TRUE(f.t.traveller(5, 1).line(2).isEmpty());
  ASSERT_EQ(boards.size(), 40u);
  EXPECT_EQ(boards.back(), 40);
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
  ASSERT_EQ(readRound(f.files, f.t), kDone);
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
  ASSERT_EQ(readRound(f.files, f.t), kDone);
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
      {"shorter than its header says", 1, 40, 2, static_cast<long>(kRecordSize) * 80},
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
    EXPECT_EQ(readRound(f.files, f.t), (StorageOutcome{StorageFailure::notATournament, "T.LIS"}))
        << c.what;
    EXPECT_EQ(f.t.header, kept.header) << c.what;
    EXPECT_EQ(f.t.travellers, kept.travellers) << c.what;
    EXPECT_EQ(f.files.data["T.LIS"], before) << c.what;
  }
}

TEST(ReadRound, RoundTheFileDoesNotHoldIsRefused) {
  CoreFixture f(2, 1);
  f.create();
  f.t.currentRound = 3;
  EXPECT_EQ(readRound(f.files, f.t), (StorageOutcome{StorageFailure::notATournament, "T.LIS"}));
}

TEST(ReadRound, ReadFailureIsReportedAndMemoryKept) {
  CoreFixture f(2, 1);
  f.create();
  f.t.traveller(3, 1).line(1).score = {11, -11};
  Tournament kept = f.t;
  f.files.failReads.insert("T.LIS");
  EXPECT_EQ(readRound(f.files, f.t), kReadFailed);
  EXPECT_EQ(f.t.travellers, kept.travellers);

  // A missing file reads the same way, for its own reason.
  f.files.failReads.clear();
  f.files.data.clear();
  EXPECT_EQ(readRound(f.files, f.t),
            (StorageOutcome{StorageFailure::readFailed, "T.LIS", 0, ENOENT}));
  EXPECT_EQ(f.t.travellers, kept.travellers);
}

TEST(WriteBackTraveller, SavedTravellerDoesNotTouchTheFile) {
  CoreFixture f;
  f.create();
  int writes = f.files.recordWrites, flushes = f.files.flushes;
  f.files.failReads.insert("T.LIS");  // any access would fail loudly
  EXPECT_EQ(writeBackTraveller(f.files, f.t, 5, 1), kDone);
  EXPECT_EQ(f.files.recordWrites, writes);
  EXPECT_EQ(f.files.flushes, flushes);
}

TEST(WriteBackTraveller, ChangedTravellerGoesToItsOwnRecordAndIsFlushed) {
  CoreFixture f(3, 3);
  f.create();
  f.t.currentRound = 2;
  ASSERT_EQ(readRound(f.files, f.t), kDone);
  std::string before = f.files.data["T.LIS"];
  f.t.traveller(5, 2).line(4).score = {-42, 42};
  f.t.traveller(5, 2).line(4).scoreKind = {ScoreKind::points, ScoreKind::points};
  f.t.traveller(5, 2).saved = 0;
  int flushes = f.files.flushes;
  EXPECT_EQ(writeBackTraveller(f.files, f.t, 5, 2), kDone);
  EXPECT_EQ(f.t.traveller(5, 2).saved, 1);
  EXPECT_EQ(f.files.flushes, flushes + 1);
  const std::string& after = f.files.data["T.LIS"];
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] != before[i]) {
      ASSERT_EQ(i / kRecordSize, 134u) << "byte " << i;
    }
  }
  Traveller stored = decodeTraveller(f.record(134));
  EXPECT_EQ(stored.line(4).score[0], -42);
  EXPECT_EQ(f.record(134)[kSavedFlag], 0);  // the flag as it was when written
}

TEST(WriteBackTraveller, FailedWriteIsReportedAndStaysUnsaved) {
  CoreFixture f;
  f.create();
  f.t.traveller(1, 1).line(1).score = {5, -5};
  f.t.traveller(1, 1).saved = 0;
  // The write fails; or it reaches the file but the flush fails, so it is not stored either.
  for (bool flushOnly : {false, true}) {
    (flushOnly ? f.files.failFlushes : f.files.failWrites).insert("T.LIS");
    EXPECT_EQ(writeBackTraveller(f.files, f.t, 1, 1), kWriteFailed) << flushOnly;
    EXPECT_EQ(f.t.traveller(1, 1).saved, 0) << flushOnly;
    f.files.failWrites.clear();
    f.files.failFlushes.clear();
  }
  // The next store tries again and succeeds.
  EXPECT_EQ(writeBackTraveller(f.files, f.t, 1, 1), kDone);
  EXPECT_EQ(f.t.traveller(1, 1).saved, 1);
  EXPECT_EQ(decodeTraveller(f.record(1)).line(1).score[0], 5);
}

TEST(WriteTravellerRecord, OneWriteWithoutASyncAndTheTravellerStaysUnsaved) {
  CoreFixture f(2, 3);
  f.create();
  f.t.traveller(5, 2).line(4).score = {-42, 42};
  f.t.traveller(5, 2).saved = 0;
  const int writes = f.files.recordWrites, flushes = f.files.flushes;
  EXPECT_EQ(writeTravellerRecord(f.files, f.t, 5, 2), kDone);
  EXPECT_EQ(f.files.recordWrites, writes + 1);
  EXPECT_EQ(f.files.flushes, flushes);
  EXPECT_EQ(decodeTraveller(f.record(recordIndex(f.t.header, 1, 5, 2))).line(4).score[0], -42);
  EXPECT_EQ(f.t.traveller(5, 2).saved, 0);  // the store on leaving still syncs it
  f.files.failWrites.insert("T.LIS");
  EXPECT_EQ(writeTravellerRecord(f.files, f.t, 5, 2), kWriteFailed);
}

TEST(WriteBackAllUnsaved, StoresEveryChangedTravellerWithOneFlush) {
  CoreFixture f(1, 2);
  f.create();
  f.t.traveller(2, 1).saved = 0;
  f.t.traveller(2, 1).line(1).relay = 1;
  f.t.traveller(40, 2).saved = 0;
  f.t.traveller(40, 2).line(19).numbers[0] = 9;
  int writes = f.files.recordWrites, flushes = f.files.flushes;
  EXPECT_EQ(writeBackAllUnsaved(f.files, f.t), kDone);
  EXPECT_EQ(f.files.recordWrites, writes + 2);
  EXPECT_EQ(f.files.flushes, flushes + 1);
  EXPECT_EQ(decodeTraveller(f.record(recordIndex(f.t.header, 1, 2, 1))).line(1).relay, 1);
  EXPECT_EQ(decodeTraveller(f.record(recordIndex(f.t.header, 1, 40, 2))).line(19).numbers[0], 9);
  for (const Traveller& tr : f.t.travellers) EXPECT_EQ(tr.saved, 1);
  // Nothing unsaved: no file access.
  EXPECT_EQ(writeBackAllUnsaved(f.files, f.t), kDone);
  EXPECT_EQ(f.files.flushes, flushes + 1);
}

TEST(WriteBackAllUnsaved, FailureIsReportedAndAllStayUnsaved) {
  // The writes fail, or they reach the file and the one flush fails.
  for (bool flushOnly : {false, true}) {
    CoreFixture f(1, 2);
    f.create();
    f.t.traveller(2, 1).saved = 0;
    f.t.traveller(3, 1).saved = 0;
    (flushOnly ? f.files.failFlushes : f.files.failWrites).insert("T.LIS");
    EXPECT_EQ(writeBackAllUnsaved(f.files, f.t), kWriteFailed) << flushOnly;
    EXPECT_EQ(f.t.traveller(2, 1).saved, 0) << flushOnly;
    EXPECT_EQ(f.t.traveller(3, 1).saved, 0) << flushOnly;
  }
}

TEST(SaveHeader, RewritesRecordZeroOnly) {
  CoreFixture f;
  f.create();
  f.t.header.name = "Novy";
  f.t.header.outputTarget = OutputTarget::printer;
  std::string before = f.files.data["T.LIS"];
  EXPECT_EQ(saveHeader(f.files, f.t), kDone);
  EXPECT_EQ(f.record(0), encodeHeader(f.t.header));
  EXPECT_EQ(f.files.data["T.LIS"].substr(kRecordSize), before.substr(kRecordSize));
}

TEST(SaveHeader, FailureIsReported) {
  CoreFixture f;
  f.create();
  // A file that cannot be opened (EIO), written or synced (a full disk).
  const std::pair<std::set<std::string>*, int> cases[] = {
      {&f.files.failWrites, ENOSPC}, {&f.files.failReads, EIO}, {&f.files.failFlushes, ENOSPC}};
  for (auto [set, error] : cases) {
    set->insert("T.LIS");
    EXPECT_EQ(saveHeader(f.files, f.t),
              (StorageOutcome{StorageFailure::writeFailed, "T.LIS", 0, error}));
    set->clear();
  }
}

TEST(ReadCheckedHeader, HeaderOnlyWhenTheFileCanBeATournament) {
  CoreFixture f;
  f.create();
  TournamentHeader h;
  EXPECT_EQ(readCheckedHeader(*f.files.openRecords("T.LIS", kRecordSize), "T.LIS", h), kDone);
  EXPECT_EQ(h, f.t.header);

  TournamentHeader untouched;
  untouched.name = "kept";
  TournamentHeader got = untouched;
  auto file = f.files.openRecords("T.LIS", kRecordSize);
  f.files.failReads.insert("T.LIS");  // opened, then the read fails
  EXPECT_EQ(readCheckedHeader(*file, "T.LIS", got), kReadFailed);
  EXPECT_EQ(got, untouched);
  f.files.failReads.clear();
  f.files.data["T.LIS"].resize(kRecordSize * 40);
  EXPECT_EQ(readCheckedHeader(*file, "T.LIS", got),
            (StorageOutcome{StorageFailure::notATournament, "T.LIS"}));
  EXPECT_EQ(got, untouched);
}

}  // namespace turnaj
