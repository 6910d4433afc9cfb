#include "platform/write_fully.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

#include "support/files.h"

namespace turnaj {

namespace {

void onTick(int /*signal*/) {}

// A timer signal every millisecond that interrupts blocked system calls (no SA_RESTART), for as
// long as it lives.
class InterruptingTimer {
 public:
  InterruptingTimer() {
    struct sigaction sa {};
    sa.sa_handler = onTick;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &old_);
    const itimerval every{{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &every, nullptr);
  }
  ~InterruptingTimer() {
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &old_, nullptr);
  }
  InterruptingTimer(const InterruptingTimer&) = delete;
  InterruptingTimer& operator=(const InterruptingTimer&) = delete;

 private:
  struct sigaction old_ {};
};

}  // namespace

TEST(WriteFully, ShortAndInterruptedWritesGoOnToTheLastByte) {
  // A pipe holds far less than the text, and its reader takes small bites: the writes come
  // back short or interrupted by the timer, many times over.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string text;
  for (int i = 0; text.size() < 1'000'000; ++i) text += std::to_string(i) + ",";
  std::string received;
  std::thread reader([&] {
    char buf[777];
    for (ssize_t r; (r = ::read(fds[0], buf, sizeof buf)) != 0;) {
      if (r > 0) received.append(buf, static_cast<std::size_t>(r));
    }
  });
  {
    InterruptingTimer timer;
    EXPECT_TRUE(writeFully(fds[1], text.data(), text.size()));
  }
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  EXPECT_TRUE(received == text);
}

TEST(WriteFully, WritesAtTheOffsetGivenOrWhereTheFileStands) {
  testing::TempDir dir{"turnaj-write"};
  const std::string path = dir.path().string() + "/F";
  testing::writeFile(path, "0123456789");
  const int fd = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(writeFully(fd, "ab", 2, 4));
  EXPECT_TRUE(writeFully(fd, "XY", 2));  // the position is still at the start
  EXPECT_TRUE(writeFully(fd, "", 0));
  ::close(fd);
  EXPECT_EQ(testing::readFile(path), "XY23ab6789");
}

TEST(WriteFully, AFailureKeepsTheSystemsReason) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  errno = 0;
  EXPECT_FALSE(writeFully(full, "x", 1));
  EXPECT_EQ(errno, ENOSPC);
  ::close(full);

  // A reader that went away: EPIPE, with SIGPIPE ignored as the spooler's writer has it.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ::close(fds[0]);
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  errno = 0;
  EXPECT_FALSE(writeFully(fds[1], "x", 1));
  EXPECT_EQ(errno, EPIPE);
  sigaction(SIGPIPE, &old, nullptr);
  ::close(fds[1]);
}

}  // namespace turnaj
