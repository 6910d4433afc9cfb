#include "platform/curses_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/process.h"
#include "platform/terminal_painter.h"
#include "platform/write_fully.h"

// Only the terminfo level of ncurses: its screen optimiser puts the terminal back to default
// colours after every update, which made a keystroke cost a screen line of colour codes.
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>
// term.h names every capability as a macro; these clash with names of the program's own.
#undef bell

namespace turnaj {

namespace {

// Long enough for a key's sequence to arrive whole, short enough that Esc feels immediate.
constexpr int kEscTimeoutMs = 50;
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::uint8_t kEscCode = 27, kCtrlCCode = 3;
// The exit status of a run left from the notice of a terminal too small.
constexpr int kEndedWhileTooSmall = 1;
// How long a terminal asked to take the program's size may take to do it.
constexpr int kResizeWaitMs = 300;

// What the signal handlers may touch: plain data, written only with the signals blocked.
int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t resizePending = 0;
struct termios savedTermios {};
bool haveSavedTermios = false;
char restoreBytes[512];
std::size_t restoreLength = 0;
struct sigaction previousEnd[std::size(kEndSignals)];
struct sigaction previousWinch;
bool consoleActive = false;

// Set by the first end signal: the run ends at the next key read or screen update, through
// the program's own end, so that the travellers typed but not yet stored are stored.
volatile std::sig_atomic_t endSignal = 0;

// Async-signal-safe: the terminal's reset strings were prepared beforehand. The first signal
// asks the program to end; a second one, or one while the program cannot listen, ends it here.
void onEndSignal(int sig) {
  if (endSignal == 0 && wakePipe[1] >= 0) {
    int saved = errno;
    endSignal = sig;
    [[maybe_unused]] ssize_t w = ::write(wakePipe[1], "e", 1);
    errno = saved;
    return;
  }
  [[maybe_unused]] const bool restored = writeFully(STDOUT_FILENO, restoreBytes, restoreLength);
  if (haveSavedTermios) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
  _exit(128 + sig);
}

void onWinch(int /*signal*/) {
  int saved = errno;
  resizePending = 1;
  if (wakePipe[1] >= 0) [[maybe_unused]]
    ssize_t w = ::write(wakePipe[1], "r", 1);
  errno = saved;
}

sigset_t endSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndSignals) sigaddset(&set, s);
  sigaddset(&set, SIGWINCH);
  return set;
}

// tigetstr's answer is (char*)-1, not a string, for a capability that is a flag or a number.
bool isString(const char* s) { return s != nullptr && reinterpret_cast<std::intptr_t>(s) != -1; }

// A terminfo string as it is sent: without its padding marks ("$<5>"). They are delays for
// terminals too slow to keep up, which tputs would turn into pad characters; a terminal
// emulator needs none, and one written out verbatim is left on the screen.
std::string withoutPadding(const char* s) {
  std::string out;
  if (s == nullptr) return out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

std::string capability(const char* name) {
  const char* s = tigetstr(name);
  return isString(s) ? withoutPadding(s) : std::string();
}

// A capability with its parameters filled in, as it is sent.
std::string expandCapability(const std::string& cap, int a, int b) {
  return withoutPadding(tiparm(cap.c_str(), a, b));
}

// The cursor to row y, column x (0-based).
std::string cursorTo(int y, int x) {
  const char* cup = tigetstr("cup");
  return isString(cup) ? expandCapability(cup, y, x) : std::string();
}

std::string capabilityOrDefault(const char* name, const char* fallback) {
  std::string s = capability(name);
  return s.empty() ? fallback : s;
}

// The character's glyph as UTF-8; one the locale would draw wider or not at all would shift
// the rest of the row, so it becomes "?".
std::string glyphBytes(std::uint8_t b) {
  auto wc = static_cast<wchar_t>(cp437Glyph(b));
  if (wcwidth(wc) != 1) return "?";
  char buf[MB_LEN_MAX];
  std::mbstate_t st{};
  std::size_t n = std::wcrtomb(buf, wc, &st);
  if (n == static_cast<std::size_t>(-1)) return "?";
  return std::string(buf, n);
}

TerminalCaps terminalCaps() {
  TerminalCaps c;
  c.clear = capability("clear");
  c.sgr0 = capability("sgr0");
  c.op = capability("op");
  c.bold = capability("bold");
  c.rev = capability("rev");
  c.el = capability("el");
  c.cr = capabilityOrDefault("cr", "\r");
  c.home = capability("home");
  c.cuf1 = capability("cuf1");
  c.cub1 = capability("cub1");
  c.cud1 = capability("cud1");
  c.cuu1 = capability("cuu1");
  for (auto [field, name] : {std::pair{&c.cup, "cup"},
                             {&c.hpa, "hpa"},
                             {&c.vpa, "vpa"},
                             {&c.cuf, "cuf"},
                             {&c.cub, "cub"},
                             {&c.cud, "cud"},
                             {&c.cuu, "cuu"},
                             {&c.setaf, "setaf"},
                             {&c.setab, "setab"}}) {
    const char* raw = tigetstr(name);
    if (isString(raw)) *field = raw;
  }
  c.expand = expandCapability;
  c.bce = tigetflag("bce") > 0;
  c.am = tigetflag("am") > 0;
  c.xenl = tigetflag("xenl") > 0;
  const int colours = tigetnum("colors"), pairs = tigetnum("pairs");
  if (!c.setaf.empty() && !c.setab.empty()) {
    if (colours >= 16 && pairs >= 128) {
      c.colours = TerminalCaps::Colours::sixteen;
    } else if (colours >= 8 && pairs >= 64) {
      c.colours = TerminalCaps::Colours::eight;
    }
  }
  for (int b = 0; b < 256; ++b)
    c.glyphs[static_cast<std::size_t>(b)] = glyphBytes(static_cast<std::uint8_t>(b));
  return c;
}

// What the signal handlers wrote to wake the key reader, read away once it is awake.
void drainWakePipe() {
  char buf[64];
  while (::read(wakePipe[0], buf, sizeof buf) > 0) {
  }
}

// The terminals that understand xterm's request to change their size (others could show it).
bool takesSizeRequests(const std::string& termName) { return termName.starts_with("xterm"); }

// Everything to the terminal in one go, so a keystroke's update is one write.
// A terminal that takes nothing more has gone away; the next read of a key finds that out.
void send(const std::string& bytes) {
  [[maybe_unused]] const bool sent = writeFully(STDOUT_FILENO, bytes.data(), bytes.size());
}

}  // namespace

struct CursesConsole::State {
  bool haveTerm = false;
  std::unique_ptr<TerminalPainter> painter;
  KeyDecoder decoder;
  TextScreen last;
  bool showingNotice = false;
  int rows = kScreenHeight, cols = kScreenWidth;

  bool tooSmall() const { return rows < kScreenHeight || cols < kScreenWidth; }

  void readSize() {
    struct winsize ws {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
      rows = ws.ws_row;
      cols = ws.ws_col;
      return;
    }
    rows = std::max(tigetnum("lines"), 1);
    cols = std::max(tigetnum("cols"), 1);
  }

  // xterm's window operation asks the terminal to take at least 80 x 25; the answer, if any,
  // is the size change it makes. Asked once, before anything is drawn, so that a terminal
  // that grows never shows the notice.
  void askForSize() {
    send("\x1b[8;" + std::to_string(std::max(rows, kScreenHeight)) + ";" +
         std::to_string(std::max(cols, kScreenWidth)) + "t");
    pollfd woken{wakePipe[0], POLLIN, 0};
    if (poll(&woken, 1, kResizeWaitMs) > 0 && resizePending) {
      resizePending = 0;
      drainWakePipe();
      readSize();
    }
  }

  void prepareRestoreBytes() const {
    const std::string s =
        capability("sgr0") + capability("cnorm") + cursorTo(rows - 1, 0) + capability("rmcup");
    sigset_t set = endSignalSet(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    restoreLength = std::min(s.size(), sizeof restoreBytes);
    std::memcpy(restoreBytes, s.data(), restoreLength);
    sigprocmask(SIG_SETMASK, &old, nullptr);
  }

  void draw() {
    if (tooSmall()) {
      drawNotice();
      return;
    }
    if (showingNotice) {
      painter->forget();
      showingNotice = false;
    }
    send(painter->paint(last, cols, rows));
  }

  // What stands in place of the screen while the terminal is too small to show it: what is
  // wrong, how to put it right, and how to leave. Each paragraph word-wrapped to whatever
  // width there is.
  void drawNotice() {
    showingNotice = true;
    const std::string paragraphs[] = {
        "Okno terminalu je mensi nez 80 x 25. (Ted je " + std::to_string(cols) + " x " +
            std::to_string(rows) + ".)",
        "Zvetsete okno, v xtermu prikazem resize -s 25 80. Program pak pokracuje sam.",
        "Esc nebo Ctrl+C program ukonci."};
    std::string out = capability("sgr0") + capability("clear");
    int y = 0;
    for (const std::string& text : paragraphs) {
      int x = 0;
      std::size_t i = 0;
      while (i < text.size() && y < rows) {
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const int len = static_cast<int>(end - i);
        if (x > 0 && x + len > cols) {
          ++y;
          x = 0;
        }
        if (y >= rows) break;
        out += x == 0 ? cursorTo(y, 0) : " ";
        out += text.substr(i, static_cast<std::size_t>(std::min(len, cols - x)));
        x += len + 1;
        i = end + 1;
      }
      y += 2;  // a blank line between paragraphs
    }
    out += cursorTo(0, 0);
    send(out);
  }

  void handleResize() {
    if (!resizePending) return;
    resizePending = 0;
    drainWakePipe();
    readSize();
    prepareRestoreBytes();
    painter->forget();
    draw();
  }

  enum class Wait { kInput, kTimeout, kWoken };

  static Wait waitForInput(int timeoutMs) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    int r = poll(fds, 2, timeoutMs);
    if (r < 0) return Wait::kWoken;  // EINTR: a signal, perhaps a resize
    if (r == 0) return Wait::kTimeout;
    if (fds[0].revents != 0) return Wait::kInput;
    return Wait::kWoken;
  }

  void readInput() {
    char buf[256];
    ssize_t r = ::read(STDIN_FILENO, buf, sizeof buf);
    if (r > 0) {
      decoder.feed(std::string_view(buf, static_cast<std::size_t>(r)));
      return;
    }
    if (r < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // End of input or an error: the terminal is gone, as after a hangup.
    endProgram(128 + SIGHUP);
  }

  static void installHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    for (int s : kEndSignals) sigaddset(&sa.sa_mask, s);
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
      sigaction(kEndSignals[i], &sa, &previousEnd[i]);
    struct sigaction wa {};
    wa.sa_handler = onWinch;
    sigemptyset(&wa.sa_mask);
    wa.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &wa, &previousWinch);
  }

  static void removeHandlers() {
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
      sigaction(kEndSignals[i], &previousEnd[i], nullptr);
    sigaction(SIGWINCH, &previousWinch, nullptr);
  }

  // Keys are the program's: no signals, no flow control, no translation of CR or 8-bit bytes.
  // A line feed sent moves the cursor straight down, as the painter counts on.
  static void makeRaw() {
    struct termios t {};
    if (tcgetattr(STDIN_FILENO, &t) != 0) return;
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | ISTRIP | ICRNL | INLCR | IGNCR |
                                        BRKINT | PARMRK | INPCK);
    t.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | IEXTEN | ECHO);
    t.c_oflag &= ~static_cast<tcflag_t>(ONLCR | OCRNL | ONLRET);
    t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &t);
  }

  void tearDown() {
    sigset_t set = endSignalSet(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    if (painter) send(std::string(restoreBytes, restoreLength));
    painter.reset();
    restoreLength = 0;
    if (haveTerm) {
      del_curterm(cur_term);
      haveTerm = false;
    }
    if (haveSavedTermios) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
    haveSavedTermios = false;
    removeHandlers();
    for (int& fd : wakePipe) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
    resizePending = 0;
    consoleActive = false;
    sigprocmask(SIG_SETMASK, &old, nullptr);
  }
};

CursesConsole::CursesConsole() : state_(std::make_unique<State>()) {
  if (consoleActive) throw std::logic_error("only one terminal console at a time");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("turnaj needs a terminal for its input and output");
  // Only the character type: numbers in reports and files must keep their decimal point.
  std::setlocale(LC_CTYPE, "");
  // The glyphs are drawn as UTF-8 whatever the environment says.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  State& st = *state_;
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error("cannot set up the terminal");
  consoleActive = true;
  haveSavedTermios = tcgetattr(STDIN_FILENO, &savedTermios) == 0;
  State::installHandlers();
  const char* term = std::getenv("TERM");
  const std::string termName = term ? term : "";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    st.tearDown();
    throw std::runtime_error("unknown terminal type: TERM=" + termName);
  }
  st.haveTerm = true;
  // Without cursor addressing nothing could be drawn, and the run would go on blind.
  if (capability("cup").empty()) {
    st.tearDown();
    throw std::runtime_error("the terminal cannot place the cursor: TERM=" + termName);
  }
  try {
    State::makeRaw();
    st.readSize();
    if (st.tooSmall() && takesSizeRequests(termName)) st.askForSize();
    std::vector<KeyString> strings;
    for (const TerminfoKey& k : terminfoKeys()) {
      std::string s = capability(k.capName);
      if (!s.empty()) strings.push_back({s, k.key});
    }
    st.decoder = KeyDecoder(strings);
    st.painter = std::make_unique<TerminalPainter>(terminalCaps());
    st.prepareRestoreBytes();
    // The alternate screen, the normal cursor, eight-bit input; the screen itself is drawn at
    // the first present, in its own colours.
    send(capability("smcup") + capability("cnorm") + capability("smm"));
  } catch (...) {
    st.tearDown();
    throw;
  }
}

CursesConsole::~CursesConsole() { state_->tearDown(); }

// An end signal arrived: the program ends as from deep inside, with the signal's exit code.
static void endOnSignal() {
  if (endSignal != 0) endProgram(128 + endSignal);
}

void CursesConsole::present(const TextScreen& screen) {
  endOnSignal();
  State& st = *state_;
  st.last = screen;
  if (resizePending) {
    st.handleResize();  // draws
    return;
  }
  st.draw();
}

RawKey CursesConsole::readKey() {
  State& st = *state_;
  for (;;) {
    endOnSignal();
    st.handleResize();
    DecodeStep s = st.decoder.next(false);
    if (s.kind == DecodeStep::Kind::kNeedMore) {
      State::Wait w = State::waitForInput(st.decoder.hasPending() ? kEscTimeoutMs : -1);
      if (w == State::Wait::kInput) st.readInput();
      if (w != State::Wait::kTimeout) continue;
      s = st.decoder.next(true);
      if (s.kind == DecodeStep::Kind::kNeedMore) continue;
    }
    // While the screen cannot be seen, Esc or Ctrl+C (a key here: the terminal sends no
    // signals) ends the run; any other key would act blind and is refused, as is a character
    // the PC lacks.
    if (st.tooSmall() && s.kind == DecodeStep::Kind::kKey &&
        (s.key == RawKey{kEscCode, 0} || s.key == RawKey{kCtrlCCode, 0})) {
      endProgram(kEndedWhileTooSmall);
    }
    if (s.kind == DecodeStep::Kind::kDropped || st.tooSmall()) {
      bell();
      continue;
    }
    return s.key;
  }
}

void CursesConsole::bell() { send(capabilityOrDefault("bel", "\a")); }

}  // namespace turnaj
