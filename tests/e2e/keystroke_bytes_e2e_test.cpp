// What a keystroke costs on a slow link: the bytes the real program sends to an xterm-256color
// terminal for a digit typed in the entry screen, for Enter storing the result and moving down,
// and for the start-up to the main menu. The counts do not depend on timing, so they are held
// to budgets: about twice the changed cells plus the cheapest cursor motion.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace turnaj::e2e {
namespace {

// The program on a pseudo-terminal of 80 x 25; the test plays the terminal.
class PtyProgram {
 public:
  PtyProgram(const std::string& dir, const std::string& file) {
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    struct termios raw {};
    cfmakeraw(&raw);  // keys typed ahead are neither echoed nor held for a line
    pid_ = forkpty(&master_, nullptr, &raw, &ws);
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(127);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      execl(TURNAJ_BINARY, TURNAJ_BINARY, file.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (master_ >= 0) fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~PtyProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  void type(const std::string& keys) const {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // The bytes sent until the program waits for the next key: blocked in poll() without a
  // timeout, having slept at least once since the last wait (a key just typed may find it
  // still in that poll). Empty with failed set when it does not come to wait.
  std::string untilWaiting() {
    std::string got;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
      drain(got);
      const long sleeps = voluntarySleeps();
      if (sleeps > sleepsWhenWaiting_ && waitingForKey()) {
        sleepsWhenWaiting_ = voluntarySleeps();
        drain(got);
        return got;
      }
      pollfd p{master_, POLLIN, 0};
      poll(&p, 1, 1);
    }
    failed = true;
    return got;
  }
  bool failed = false;

 private:
  void drain(std::string& got) const {
    char buf[65536];
    for (ssize_t r; (r = ::read(master_, buf, sizeof buf)) > 0;)
      got.append(buf, static_cast<std::size_t>(r));
  }
  std::string proc(const char* what) const { return "/proc/" + std::to_string(pid_) + "/" + what; }
  long voluntarySleeps() const {
    std::ifstream in(proc("status"));
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::atol(line.c_str() + 24);
    return 0;
  }
  bool waitingForKey() const {
    std::ifstream in(proc("syscall"));
    std::string nr, fds, nfds, timeout;
    in >> nr >> fds >> nfds >> timeout;
#ifdef SYS_poll
    if (nr == std::to_string(SYS_poll)) return timeout == "0xffffffff";
#endif
    return nr == std::to_string(SYS_ppoll) && timeout == "0x0";
  }

  pid_t pid_ = -1;
  int master_ = -1;
  long sleepsWhenWaiting_ = -1;
};

TEST(KeystrokeBytes, DigitEnterAndStartUpStayWithinTheirBudgets) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("turnaj-bytes-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    // A new tournament of one round and one section, through the create dialog.
    PtyProgram create(dir.string(), "KEYS.LIS");
    ASSERT_TRUE(create.started());
    create.type(
        "A"
        "Keys\r"
        "P"
        "1\r"
        "1\r"
        "1\r");
    create.untilWaiting();
    ASSERT_FALSE(create.failed);
  }
  PtyProgram p(dir.string(), "KEYS.LIS");
  ASSERT_TRUE(p.started());
  const std::string question = p.untilWaiting();  // "Cislo kola"
  p.type("\r");
  const std::string menu = p.untilWaiting();
  p.type("z");
  p.untilWaiting();
  p.type("4");
  const std::string digit = p.untilWaiting();
  p.type("2");
  p.untilWaiting();
  p.type("\r");
  const std::string enter = p.untilWaiting();
  ASSERT_FALSE(p.failed);
  std::filesystem::remove_all(dir);

  // The digit where the cursor stands, in the colours the terminal already has: 1 byte.
  EXPECT_EQ(digit, "4");
  // The field blanked (2 cells), " 420" in the NS column, the cursor on the next line: 18
  // bytes at best.
  EXPECT_LE(enter.size(), 36u) << enter;
  EXPECT_NE(enter.find("420"), std::string::npos);
  // The whole first screen, then the main menu over it (1570 bytes now, 1961 when every
  // update began and ended in colour resets).
  EXPECT_LE(question.size() + menu.size(), 1800u) << question.size() << " + " << menu.size();
}

}  // namespace
}  // namespace turnaj::e2e
