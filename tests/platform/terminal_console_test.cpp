// The terminal console run for real on a pseudo-terminal: a child process owns the console,
// the test plays the terminal on the master side.
#include "platform/terminal_console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"

namespace turnaj {

namespace {

// A screen the child shows: a frame corner, data bytes that are control codes, a marker.
TextScreen markedScreen() {
  TextScreen s;
  s.setAttribute(0x1E);
  s.clearWindow();
  s.gotoXY(3, 2);
  s.write("\xc9\xcd\xbb MARK ");
  s.putGlyph(27);
  s.putGlyph(1);
  s.gotoXY(10, 4);
  return s;
}

// Child: shows the screen, reports every key as two bytes, ends on 'q' and reports whether
// the terminal modes came back as they were.
[[noreturn]] void runChild(int reportFd, int /*workFd*/) {
  int code = 0;
  try {
    struct termios before {};
    tcgetattr(STDIN_FILENO, &before);
    {
      TerminalConsole console;
      TextScreen s = markedScreen();
      for (;;) {
        console.present(s);
        RawKey k = console.readKey();
        char b[2] = {static_cast<char>(k.code), static_cast<char>(k.scan)};
        if (::write(reportFd, b, 2) != 2) _exit(98);
        if (k == RawKey{'q', 0}) break;
      }
    }
    struct termios after {};
    tcgetattr(STDIN_FILENO, &after);
    bool same = after.c_lflag == before.c_lflag && after.c_iflag == before.c_iflag &&
                after.c_oflag == before.c_oflag;
    if (::write(reportFd, same ? "RR" : "XX", 2) != 2) code = 98;
  } catch (const ProgramEnd& e) {
    code = e.code;
  } catch (...) {
    code = 99;
  }
  _exit(code);
}

// Work the child's console does while it waits for a key, as the tables' server does: it watches
// a pipe from the test and, with a timeout set, runs that often without anything on it. Each run
// that finds a byte on the pipe reports "W" and the byte.
class PipeWork : public WaitWork {
 public:
  PipeWork(int fd, int reportFd) : fd_(fd), report_(reportFd) {}
  int waitFd() const override { return fd_; }
  int timeoutMs() const override { return everyMs; }
  void run() override {
    ++runs;
    pollfd ready{fd_, POLLIN, 0};
    char b = 0;
    if (poll(&ready, 1, 0) > 0 && ::read(fd_, &b, 1) == 1) {
      const char report[2] = {'W', b};
      if (::write(report_, report, 2) != 2) _exit(98);
    }
  }
  int runs = 0;
  int everyMs = 20;

 private:
  int fd_, report_;
};

// Child: waits for keys with the work set. Up to the key 'r' it waits at most kKeyWaitMs for
// each key and reports "K" and the key, or "." and how often the work ran while it waited for
// none; after 'r' it waits without a limit, and the work runs only when its pipe wakes it; it
// ends on 'q'.
constexpr int kKeyWaitMs = 150;
[[noreturn]] void runWaitingChild(int reportFd, int workFd) {
  int code = 0;
  try {
    TerminalConsole console;
    PipeWork work(workFd, reportFd);
    console.setWaitWork(&work);
    bool timed = true;
    for (;;) {
      console.present(markedScreen());
      work.runs = 0;
      const std::optional<RawKey> k =
          timed ? console.readKeyWithin(kKeyWaitMs) : std::optional(console.readKey());
      const char report[2] = {k ? 'K' : '.',
                              static_cast<char>(k ? k->code : std::min(work.runs, 127))};
      if (::write(reportFd, report, 2) != 2) _exit(98);
      if (k == RawKey{'r', 0}) {
        timed = false;
        work.everyMs = -1;
      }
      if (k == RawKey{'q', 0}) break;
    }
  } catch (const ProgramEnd& e) {
    code = e.code;
  } catch (...) {
    code = 99;
  }
  _exit(code);
}

class PtyConsole {
 public:
  explicit PtyConsole(const char* term, int cols = 80, int rows = 25,
                      void (*child)(int reportFd, int workFd) = runChild) {
    int fds[2], work[2];
    if (pipe(fds) != 0) return;
    if (pipe(work) != 0) return;
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      ::close(fds[0]);
      ::close(work[1]);
      setenv("TERM", term, 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      child(fds[1], work[0]);
      _exit(97);
    }
    ::close(fds[1]);
    ::close(work[0]);
    report_ = fds[0];
    work_ = work[1];
  }
  ~PtyConsole() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (report_ >= 0) ::close(report_);
    if (work_ >= 0) ::close(work_);
  }
  bool started() const { return pid_ > 0 && master_ >= 0; }
  pid_t pid() const { return pid_; }

  void send(const std::string& bytes) const {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // A byte on the pipe the child's wait work watches.
  void wakeWork(char b) const { ASSERT_EQ(::write(work_, &b, 1), 1); }
  void resize(int cols, int rows) const {
    struct winsize ws {};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &ws);
  }
  void closeTerminal() {
    ::close(master_);
    master_ = -1;
  }

  // Pumps the terminal's output and the child's reports until `done` holds; a generous limit
  // only keeps a broken console from hanging the test run.
  template <class Pred>
  bool pumpUntil(Pred done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      pollfd fds[2] = {{report_, POLLIN, 0}, {master_, POLLIN, 0}};
      poll(fds, master_ >= 0 ? 2 : 1, 50);
      char buf[4096];
      if (fds[0].revents & (POLLIN | POLLHUP)) {
        ssize_t r = ::read(report_, buf, sizeof buf);
        if (r > 0) reports.append(buf, static_cast<std::size_t>(r));
      }
      if (master_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
        ssize_t r = ::read(master_, buf, sizeof buf);
        if (r > 0) output.append(buf, static_cast<std::size_t>(r));
      }
    }
    return true;
  }
  bool waitOutput(const std::string& text, std::size_t from = 0) {
    return pumpUntil([&] { return output.find(text, from) != std::string::npos; });
  }
  std::vector<RawKey> keys() const {
    std::vector<RawKey> k;
    for (std::size_t i = 0; i + 1 < reports.size(); i += 2)
      k.push_back(
          {static_cast<std::uint8_t>(reports[i]), static_cast<std::uint8_t>(reports[i + 1])});
    return k;
  }
  bool waitKeys(std::size_t n) {
    return pumpUntil([&] { return reports.size() >= 2 * n; });
  }
  // The child's exit code, or -signal.
  int wait() {
    int status = 0;
    pumpUntil([&] {
      if (waitpid(pid_, &status, WNOHANG) == pid_) exited_ = true;
      return exited_;
    });
    if (!exited_) return -1000;
    // What the child reported before it ended may still be in the pipe.
    char buf[256];
    for (ssize_t r; (r = ::read(report_, buf, sizeof buf)) > 0;)
      reports.append(buf, static_cast<std::size_t>(r));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  struct termios modes() const {
    struct termios t {};
    tcgetattr(master_, &t);
    return t;
  }

  std::string output;
  std::string reports;

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  int report_ = -1;
  int work_ = -1;
  bool exited_ = false;
};

constexpr RawKey ext(std::uint8_t s) { return {0, s}; }

}  // namespace

TEST(TerminalConsole, KeysArriveRawAndDecodedAndTheTerminalIsRestored) {
  for (const char* term :
       {"xterm-256color", "xterm", "tmux-256color", "screen", "linux", "vt100"}) {
    SCOPED_TRACE(term);
    PtyConsole c(term);
    ASSERT_TRUE(c.started());
    ASSERT_TRUE(c.waitOutput("MARK"));
    struct termios t = c.modes();
    EXPECT_EQ(t.c_lflag & (ISIG | ICANON | ECHO), 0u);  // Ctrl+C, Ctrl+Z are keys
    EXPECT_EQ(t.c_iflag & (IXON | ICRNL), 0u);          // Ctrl+S, Ctrl+Q too; CR stays CR
    // Frame glyphs and data control bytes arrive as glyphs.
    EXPECT_NE(c.output.find("\u2554\u2550\u2557"), std::string::npos);
    EXPECT_NE(c.output.find("\u2190\u263a"), std::string::npos);
    c.send("a\x03\x13\x11\x1a\r\x7f\x08");
    c.send("\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[2~\x1b[3~\x1b[5~\x1b[6~");
    c.send("\x1b[1;5D\x1b[1;5C\x1b[5;5~\x1b[6;5~\x1b[11~\x1b[21~\x1b[[A\x1b[99~");
    std::vector<RawKey> want = {{'a', 0},
                                {3, 0},
                                {19, 0},
                                {17, 0},
                                {26, 0},
                                {13, 0},
                                {8, 0},
                                {8, 0},
                                ext(scan::kUp),
                                ext(scan::kDown),
                                ext(scan::kRight),
                                ext(scan::kLeft),
                                ext(scan::kHome),
                                ext(scan::kEnd),
                                ext(scan::kIns),
                                ext(scan::kDel),
                                ext(scan::kPgUp),
                                ext(scan::kPgDn),
                                ext(scan::kCtrlLeft),
                                ext(scan::kCtrlRight),
                                ext(scan::kCtrlPgUp),
                                ext(scan::kCtrlPgDn),
                                ext(scan::kF1),
                                ext(scan::kF10),
                                ext(scan::kF1),
                                ext(0)};
    ASSERT_TRUE(c.waitKeys(want.size()));
    // Esc on its own is delivered without anything following it.
    c.send("\x1b");
    want.push_back({27, 0});
    ASSERT_TRUE(c.waitKeys(want.size()));
    EXPECT_EQ(c.keys(), want);
    c.send("q");
    EXPECT_EQ(c.wait(), 0);
    EXPECT_EQ(c.reports.substr(c.reports.size() - 2), "RR");  // modes as before
  }
}

// The key wait with work beside it: a wait with no key ends empty after its time, the work having
// run meanwhile on its own timeout; the work runs when its descriptor wakes, without a key and
// without ending the wait early; a key arrives beside the work's byte, and an Esc sequence split
// by the work still decodes as one key; the wait without a limit serves too, woken by the work's
// descriptor alone.
TEST(TerminalConsole, TheKeyWaitRunsTheWorkAndEndsOnAKeyOrItsTime) {
  PtyConsole c("xterm-256color", 80, 25, runWaitingChild);
  ASSERT_TRUE(c.started());
  ASSERT_TRUE(c.waitOutput("MARK"));
  // Nothing comes: the wait ends empty, and the work has run on its own meanwhile.
  ASSERT_TRUE(c.waitKeys(1));
  EXPECT_EQ(c.reports[0], '.');
  // The end of the wait runs it once in any case; its own timeout, a fraction of the wait's,
  // runs it before that.
  EXPECT_GE(static_cast<int>(c.reports[1]), 2) << "the work did not run on its own timeout";

  // The work's byte, then a key: the work reports it and the key still arrives as itself.
  const auto from = [&](std::size_t at) {
    return c.pumpUntil([&] { return c.reports.find("Ka", at) != std::string::npos; });
  };
  std::size_t at = c.reports.size();
  c.wakeWork('x');
  c.send("a");
  ASSERT_TRUE(from(at)) << c.reports;
  EXPECT_NE(c.reports.find("Wx", at), std::string::npos) << c.reports;

  // An arrow whose bytes come apart, the work woken in between: one key, Up.
  at = c.reports.size();
  c.send("\x1b[");
  c.wakeWork('y');
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  c.send("A");
  ASSERT_TRUE(c.pumpUntil([&] {
    return c.reports.find(std::string("K\0", 2), at) != std::string::npos;
  })) << c.reports;
  EXPECT_NE(c.reports.find("Wy", at), std::string::npos) << c.reports;
  EXPECT_EQ(c.reports.find("K\x1b", at), std::string::npos) << "the arrow came apart";

  // Without a limit and without the work's own timeout: the work runs when its descriptor wakes,
  // and only a key ends the wait.
  c.send("r");
  ASSERT_TRUE(c.pumpUntil([&] { return c.reports.find("Kr") != std::string::npos; }));
  at = c.reports.size();
  c.wakeWork('z');
  ASSERT_TRUE(c.pumpUntil([&] { return c.reports.find("Wz", at) != std::string::npos; }));
  EXPECT_EQ(c.reports.size(), at + 2) << "the wait without a limit ended with no key";
  c.send("q");
  EXPECT_EQ(c.wait(), 0);
  EXPECT_EQ(c.reports.substr(c.reports.size() - 2), "Kq");
}

TEST(TerminalConsole, TerminfoStringsOfTheTerminalAreUsed) {
  // A VT52 sends "Esc A" for Up and "Esc P" for F1; a VT100 "Esc O x" for F10.
  struct Case {
    const char* term;
    std::string bytes;
    RawKey key;
  };
  for (const Case& k : {Case{"vt52",
                             "\x1b"
                             "A",
                             ext(scan::kUp)},
                        {"vt52", "\x1bP", ext(scan::kF1)},
                        {"vt100", "\x1bOx", ext(scan::kF10)}}) {
    SCOPED_TRACE(k.term);
    PtyConsole c(k.term);
    ASSERT_TRUE(c.started());
    ASSERT_TRUE(c.waitOutput("MARK"));
    c.send(k.bytes + "q");
    EXPECT_EQ(c.wait(), 0);
    ASSERT_FALSE(c.keys().empty());
    EXPECT_EQ(c.keys().front(), k.key);
  }
}

TEST(TerminalConsole, SmallTerminalShowsANoticeAndRedrawsWhenLargeAgain) {
  // vt100's capabilities carry delays ("$<5>"), among them the cursor addressing that the
  // notice and the way out use: none of them reaches the terminal.
  for (const char* term : {"xterm-256color", "vt100"}) {
    SCOPED_TRACE(term);
    PtyConsole c(term);
    ASSERT_TRUE(c.started());
    ASSERT_TRUE(c.waitOutput("MARK"));
    std::size_t mark = c.output.size();
    c.resize(70, 20);
    ASSERT_TRUE(c.waitOutput("Okno terminalu je mensi nez 80 x 25.", mark));
    c.send("x");  // typed blind: refused with the bell
    ASSERT_TRUE(c.waitOutput("\a", mark));
    mark = c.output.size();
    c.resize(100, 30);
    ASSERT_TRUE(c.waitOutput("MARK", mark));
    c.send("yq");
    EXPECT_EQ(c.wait(), 0);
    EXPECT_EQ(c.reports, std::string("y\0q\0RR", 6));  // x never arrived
    EXPECT_EQ(c.output.find("$<"), std::string::npos);
  }
}

TEST(TerminalConsole, TooSmallAtTheStartEscOrCtrlCEndsTheRunAndXtermIsAskedToGrow) {
  const std::string request = "\x1b[8;25;80t";
  struct Case {
    const char* term;
    int cols, rows;
    const char* key;
  };
  for (const Case& k : {Case{"linux", 80, 24, "\x1b"},
                        {"vt100", 70, 20, "\x03"},
                        {"tmux-256color", 80, 24, "\x1b"},
                        {"xterm-256color", 70, 20, "\x03"}}) {
    SCOPED_TRACE(k.term);
    PtyConsole c(k.term, k.cols, k.rows);
    ASSERT_TRUE(c.started());
    ASSERT_TRUE(c.waitOutput("Esc nebo Ctrl+C program ukonci."));
    EXPECT_NE(c.output.find("resize -s 25 80"), std::string::npos);
    // Only a terminal that knows xterm's window operation is sent it, and before the notice.
    const bool xterm = std::string(k.term).starts_with("xterm");
    EXPECT_EQ(c.output.find(request) < c.output.find("Okno terminalu"), xterm);
    c.send("x");
    ASSERT_TRUE(c.waitOutput("\a"));
    c.send(k.key);
    EXPECT_EQ(c.wait(), 1);
    EXPECT_EQ(c.reports, "");  // no key reached the program
    EXPECT_NE(c.modes().c_lflag & ICANON, 0u);
  }
}

TEST(TerminalConsole, AnXtermThatTakesTheSizeAskedForShowsTheScreen) {
  PtyConsole c("xterm", 80, 24);
  ASSERT_TRUE(c.started());
  ASSERT_TRUE(c.waitOutput("\x1b[8;25;80t"));
  c.resize(80, 25);  // as xterm does when it grants the request
  ASSERT_TRUE(c.waitOutput("MARK"));
  c.send("q");
  EXPECT_EQ(c.wait(), 0);
  EXPECT_EQ(c.reports, std::string("q\0RR", 4));
}

TEST(TerminalConsole, EndingSignalsRestoreTheTerminal) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(sig);
    PtyConsole c("xterm-256color");
    ASSERT_TRUE(c.started());
    ASSERT_TRUE(c.waitOutput("MARK"));
    EXPECT_EQ(c.modes().c_lflag & ICANON, 0u);
    c.send("a");
    ASSERT_TRUE(c.waitKeys(1));  // the child has shown its screen and reads keys again
    std::size_t mark = c.output.size();
    kill(c.pid(), sig);
    EXPECT_EQ(c.wait(), 128 + sig);
    struct termios t = c.modes();
    EXPECT_EQ(t.c_lflag & (ISIG | ICANON | ECHO), static_cast<tcflag_t>(ISIG | ICANON | ECHO));
    EXPECT_NE(t.c_iflag & ICRNL, 0u);
    EXPECT_TRUE(c.waitOutput("\x1b[?1049l", mark));  // left the alternate screen
  }
}

TEST(TerminalConsole, ATerminalItCannotDrawOnIsRefusedAndLeftAsItWas) {
  // An unknown type, and one without cursor addressing, on which nothing would be seen.
  for (const char* term : {"no-such-terminal", "dumb"}) {
    SCOPED_TRACE(term);
    PtyConsole c(term);
    ASSERT_TRUE(c.started());
    EXPECT_EQ(c.wait(), 99);  // the constructor threw
    EXPECT_EQ(c.reports, "");
    EXPECT_NE(c.modes().c_lflag & ICANON, 0u);
  }
}

TEST(TerminalConsole, ATerminalThatGoesAwayEndsTheRun) {
  PtyConsole c("xterm-256color");
  ASSERT_TRUE(c.started());
  ASSERT_TRUE(c.waitOutput("MARK"));
  c.closeTerminal();
  EXPECT_EQ(c.wait(), 128 + SIGHUP);
}

}  // namespace turnaj
