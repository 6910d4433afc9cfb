// The lock of a tournament file on the real file system: one program at a time, and none left
// behind by a program that was killed.
#include "core/tournament_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "core/core_fixture.h"
#include "support/files.h"

namespace turnaj {

namespace {

struct LockScratch {
  testing::TempDir dir{"turnaj-lock"};
  std::string file = dir.path().string() + "/DEMO.LIS";
  DiskFiles files;
  LockScratch() { testing::writeFile(file, "a tournament"); }
};

}  // namespace

TEST(TournamentLock, OneHolderAtATimeUntilItLetsGo) {
  LockScratch s;
  TournamentLock first, second;
  EXPECT_TRUE(first.take(s.files, s.file).ok());
  EXPECT_TRUE(first.take(s.files, s.file).ok());  // held already: nothing more to take
  EXPECT_TRUE(first.holds(s.file));
  // A second lock is refused as a second program would be, even in this process.
  EXPECT_EQ(second.take(s.files, s.file), (StorageOutcome{StorageFailure::heldElsewhere, s.file}));
  EXPECT_FALSE(second.holds(s.file));
  first.release();
  EXPECT_TRUE(second.take(s.files, s.file).ok());
  // Nothing to lock: told as the file that cannot be read.
  TournamentLock none;
  EXPECT_EQ(none.take(s.files, s.file + ".x"),
            (StorageOutcome{StorageFailure::readFailed, s.file + ".x", 0, ENOENT}));
}

TEST(TournamentLock, AProgramKilledLeavesNoLockBehind) {
  LockScratch s;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TournamentLock held;
    const bool taken = held.take(s.files, s.file).ok();
    if (::write(ready[1], taken ? "y" : "n", 1) != 1) _exit(1);
    pause();  // until killed
    _exit(0);
  }
  ::close(ready[1]);
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(answer, 'y');
  TournamentLock mine;
  EXPECT_EQ(mine.take(s.files, s.file).failure, StorageFailure::heldElsewhere);
  kill(pid, SIGKILL);
  ASSERT_EQ(waitpid(pid, nullptr, 0), pid);
  EXPECT_TRUE(mine.take(s.files, s.file).ok());
}

}  // namespace turnaj
