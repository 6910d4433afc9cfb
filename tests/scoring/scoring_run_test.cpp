// The one scoring run: what it tells its observer, in what order, and where it stops.
#include "scoring/scoring_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "platform/memory_files.h"
#include "scoring/corrections.h"
#include "scoring_fixture.h"

namespace turnaj {
namespace {

using testing::adjusted;
using testing::soundRound;

constexpr DateTime kWhen{21, 12, 2026, 10, 5};

// Writes down what it is told: a stage by its letter (D, C, T, S, W, and E for done), a board by
// its number, a check fault as !board, an odd board as ?board, a file outcome in brackets.
class Recorder final : public ScoringObserver {
 public:
  explicit Recorder(bool goOn = false) : goOn_(goOn) {}
  std::string told;

  void stageBegins(ScoringStage stage) override { told += std::string(" ") + "DCTSWE"[int(stage)]; }
  void boardBegins(ScoringStage /*stage*/, int board) override { told += std::to_string(board); }
  void checkFailed(int board, const CheckFault& /*fault*/) override {
    told += " !" + std::to_string(board);
  }
  void oddBoard(int board) override { told += " ?" + std::to_string(board); }
  void storageDone(const StorageOutcome& o) override {
    told += o.ok() ? "[ok]" : "[" + std::to_string(int(o.failure)) + " " + o.fileName + "]";
  }
  bool goOnWithoutSavedCorrections() override { return goOn_; }

 private:
  bool goOn_;
};

struct RoundRun {
  MemoryFiles files;
  FixedClock clock{kWhen};
  ScoringState scoring;
  Tournament t;

  explicit RoundRun(Tournament round) : t(std::move(round)) {
    resetCorrections(scoring.corrections, files, t);
  }
  ScoringOutcome through(ScoringObserver& observer) {
    return scoreRound(files, clock, t, scoring, observer);
  }
};

std::string failureText(StorageFailure f, const char* name) {
  return "[" + std::to_string(int(f)) + " " + name + "]";
}

// Two faults on different boards, a missing result on board 1 and a pair twice on board 3:
// every board goes through the player-twice check first, so both runs stop at board 3, nothing
// scored and nothing written; mended, the next run stops at board 1.
TEST(ScoringRun, TwoFaultsOnDifferentBoardsStopTheToldAndTheQuietRunAlike) {
  auto faulty = [] {
    Tournament t = soundRound(5);
    t.traveller(1, 1).line(2).clearResult();
    t.traveller(3, 1).line(3).numbers[2] = 1;
    return t;
  };
  struct Through {
    const char* what;
    std::function<ScoringOutcome(RoundRun&, std::string&)> run;
    std::string toldFirst, toldMended;  // what the observer was told
  } runs[] = {
      {"observed",
       [](RoundRun& r, std::string& told) {
         Recorder recorder;
         ScoringOutcome out = r.through(recorder);
         told = recorder.told;
         return out;
       },
       " D123 !3", " D12345 C1 !1"},
      {"quiet",
       [](RoundRun& r, std::string& /*told*/) {
         return scoreRoundQuietly(r.files, r.clock, r.t, r.scoring);
       },
       "", ""},
  };
  for (const Through& through : runs) {
    SCOPED_TRACE(through.what);
    RoundRun r(faulty());
    r.scoring.totals[1].boardsPlayed = 99;  // an earlier run's totals stay
    std::string told;
    ScoringOutcome out = through.run(r, told);
    EXPECT_EQ(told, through.toldFirst);
    EXPECT_FALSE(out.ok());
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.faultBoard, 3);
    EXPECT_EQ(out.fault->kind, CheckFaultKind::duplicatePlayer);
    EXPECT_EQ(out.fault->line, 1);  // the first of its two places
    EXPECT_EQ(r.scoring.totals[1].boardsPlayed, 99);
    EXPECT_EQ(r.t.traveller(2, 1).line(1).matchpoints[0], 0) << "nothing is scored";
    EXPECT_TRUE(r.files.data.empty());
    EXPECT_TRUE(out.written.empty());

    r.t.traveller(3, 1).line(3).numbers[2] = 13;
    out = through.run(r, told);
    EXPECT_EQ(told, through.toldMended);
    ASSERT_TRUE(out.fault);
    EXPECT_EQ(out.faultBoard, 1);
    EXPECT_EQ(out.fault->kind, CheckFaultKind::missingResult);
    EXPECT_EQ(out.fault->line, 2);
    EXPECT_TRUE(r.files.data.empty());
  }
}

// What is told and where the run ends, over a sound round of two boards and its file faults.
TEST(ScoringRun, ToldStageByStageUntilItEnds) {
  // Pair 3 tops board 1 and has 60% on board 2: the average-plus rule corrects it.
  auto withCorrection = [] {
    Tournament t = soundRound(2);
    t.traveller(2, 1).line(3) = adjusted(3, 13, ScoreKind::adjusted60, ScoreKind::adjusted40);
    return t;
  };
  const std::string checked = " D12 C12 T12 S[ok]";
  const std::string kor = failureText(StorageFailure::writeFailed, "TURNAJ.kor");
  struct Case {
    const char* what;
    Tournament round;
    std::vector<std::string> failWrites, failReads;
    bool goOn;
    std::string told;
    StorageOutcome failure;
    std::vector<std::string> written;
  } cases[] = {
      {"sound",
       soundRound(2),
       {},
       {},
       false,
       checked + " W[ok] E",
       {},
       {"TURNAJ.VY1", "TURNAJ.IV1"}},
      {"corrected",
       withCorrection(),
       {},
       {},
       false,
       checked + "[ok] W[ok] E",
       {},
       {"TURNAJ.kor", "TURNAJ.VY1", "TURNAJ.IV1"}},
      {"missing result on board 2",
       [] {
         Tournament t = soundRound(2);
         t.traveller(2, 1).line(1).clearResult();
         return t;
       }(),
       {},
       {},
       false,
       " D12 C12 !2",
       {},
       {}},
      {"results file not written",
       soundRound(2),
       {"TURNAJ.IV1"},
       {},
       false,
       checked + " W" + failureText(StorageFailure::writeFailed, "TURNAJ.IV1"),
       {StorageFailure::writeFailed, "TURNAJ.IV1", 0, ENOSPC},
       {}},
      {"corrections not saved: the quiet run stops",
       withCorrection(),
       {"TURNAJ.kor"},
       {},
       false,
       checked + kor,
       {StorageFailure::writeFailed, "TURNAJ.kor", 0, ENOSPC},
       {}},
      {"corrections not saved: the screen goes on",
       withCorrection(),
       {"TURNAJ.kor"},
       {},
       true,
       checked + kor + " W[ok] E",
       {},
       {"TURNAJ.VY1", "TURNAJ.IV1"}},
      {"corrections not read",
       soundRound(2),
       {},
       {"TURNAJ.kor"},
       false,
       " D12 C12 T12 S" + failureText(StorageFailure::readFailed, "TURNAJ.kor"),
       {StorageFailure::readFailed, "TURNAJ.kor", 0, EIO},
       {}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoundRun r(std::move(c.round));
    r.files.data["TURNAJ.kor"] = "Pair Sess  Board Points TScore %       Reason\r\n";
    resetCorrections(r.scoring.corrections, r.files, r.t);
    r.files.failWrites = {c.failWrites.begin(), c.failWrites.end()};
    r.files.failReads = {c.failReads.begin(), c.failReads.end()};
    Recorder told(c.goOn);
    const ScoringOutcome out = r.through(told);
    EXPECT_EQ(told.told, c.told);
    EXPECT_EQ(out.failure, c.failure);
    EXPECT_EQ(out.written, c.written);
    for (const std::string& name : c.written) EXPECT_TRUE(r.files.data.contains(name)) << name;
  }
}

}  // namespace
}  // namespace turnaj
