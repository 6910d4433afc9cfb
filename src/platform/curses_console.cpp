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

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace turnaj {

namespace {

// Long enough for a key's sequence to arrive whole, short enough that Esc feels immediate.
constexpr int kEscTimeoutMs = 50;
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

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
  std::size_t done = 0;
  while (done < restoreLength) {
    ssize_t w = ::write(STDOUT_FILENO, restoreBytes + done, restoreLength - done);
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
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

// A terminfo string without its padding marks ("$<5>"), which only tputs understands.
std::string capability(const char* name) {
  const char* s = tigetstr(name);
  if (!isString(s)) return {};
  std::string out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

// DOS colour order to curses colours.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

struct CursesConsole::State {
  SCREEN* screen = nullptr;
  KeyDecoder decoder;
  TextScreen last;
  bool useColour = false;
  bool colours16 = false;  // 16 text colours of their own, else bright ones via A_BOLD
  bool showingNotice = false;
  wchar_t glyph[256] = {};

  short pairOf(int fg, int bg) const {
    // Light grey on black gets pair 0, the terminal's default pair.
    return static_cast<short>(colours16 ? bg * 16 + (fg ^ 7) : bg * 8 + ((fg & 7) ^ 7));
  }
  static bool tooSmall() { return LINES < kScreenHeight || COLS < kScreenWidth; }

  void setUpColours() {
    if (!has_colors() || start_color() != OK) return;
    colours16 = COLORS >= 16 && COLOR_PAIRS >= 128;
    if (!colours16 && COLOR_PAIRS < 64) return;
    useColour = true;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < (colours16 ? 16 : 8); ++fg) {
        short pair = pairOf(fg, bg);
        if (pair == 0) continue;
        short f = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
        init_pair(pair, f, kCursesColour[bg]);
      }
    }
  }

  void setUpGlyphs() {
    for (int b = 0; b < 256; ++b) {
      auto wc = static_cast<wchar_t>(cp437Glyph(static_cast<std::uint8_t>(b)));
      // A glyph the locale would draw wider or not at all would shift the rest of the row.
      glyph[b] = wcwidth(wc) == 1 ? wc : L'?';
    }
  }

  static void prepareRestoreBytes() {
    std::string s = capability("sgr0") + capability("cnorm");
    if (const char* cup = tigetstr("cup"); isString(cup)) {
      if (const char* at = tiparm(cup, LINES - 1, 0)) s += at;
    }
    s += capability("rmcup");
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
      erase();
      showingNotice = false;
    }
    cchar_t row[kScreenWidth];
    for (int y = 1; y <= kScreenHeight; ++y) {
      for (int x = 1; x <= kScreenWidth; ++x) {
        const Cell& c = last.cell(x, y);
        int fg = c.attr & 0x0F, bg = (c.attr >> 4) & 0x07;
        attr_t a = A_NORMAL;
        short pair = 0;
        if (useColour) {
          pair = pairOf(fg, bg);
          if (!colours16 && fg >= 8) a |= A_BOLD;
        } else {
          if (bg != 0) a |= A_REVERSE;
          if (fg >= 8) a |= A_BOLD;
        }
        wchar_t wc[2] = {glyph[c.ch], 0};
        setcchar(&row[x - 1], wc, a, pair, nullptr);
      }
      mvadd_wchnstr(y - 1, 0, row, kScreenWidth);
    }
    move(last.cursorY() - 1, last.cursorX() - 1);
    refresh();
  }

  void drawNotice() {
    showingNotice = true;
    erase();
    attrset(A_NORMAL);
    std::string text = "Okno terminalu je mensi nez 80 x 25. Zvetsete ho. (Ted je " +
                       std::to_string(COLS) + " x " + std::to_string(LINES) + ".)";
    // Word-wrapped to whatever width there is.
    int y = 0, x = 0;
    std::size_t i = 0;
    while (i < text.size() && y < LINES) {
      std::size_t end = text.find(' ', i);
      if (end == std::string::npos) end = text.size();
      int len = static_cast<int>(end - i);
      if (x > 0 && x + len > COLS) {
        ++y;
        x = 0;
      }
      if (y >= LINES) break;
      std::string word = text.substr(i, static_cast<std::size_t>(std::min(len, COLS)));
      mvaddnstr(y, x, word.c_str(), COLS - x);
      x += len + 1;
      i = end + 1;
    }
    move(0, 0);
    refresh();
  }

  void handleResize() {
    if (!resizePending) return;
    resizePending = 0;
    char buf[64];
    while (::read(wakePipe[0], buf, sizeof buf) > 0) {
    }
    struct winsize ws {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
      resizeterm(ws.ws_row, ws.ws_col);
    prepareRestoreBytes();
    erase();
    clearok(curscr, TRUE);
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
  static void makeRaw() {
    struct termios t {};
    if (tcgetattr(STDIN_FILENO, &t) != 0) return;
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | ISTRIP | ICRNL | INLCR | IGNCR |
                                        BRKINT | PARMRK | INPCK);
    t.c_lflag &= ~static_cast<tcflag_t>(ISIG | ICANON | IEXTEN | ECHO);
    t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &t);
  }

  void tearDown() {
    sigset_t set = endSignalSet(), old;
    sigprocmask(SIG_BLOCK, &set, &old);
    restoreLength = 0;
    if (screen) {
      endwin();
      delscreen(screen);
      screen = nullptr;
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
  // Ours before ncurses starts, so that it leaves these signals to us.
  State::installHandlers();
  st.screen = newterm(nullptr, stdout, stdin);
  const char* term = std::getenv("TERM");
  const std::string termName = term ? term : "";
  if (!st.screen) {
    st.tearDown();
    throw std::runtime_error("unknown terminal type: TERM=" + termName);
  }
  set_term(st.screen);
  // Without cursor addressing ncurses draws nothing at all, and the run would go on blind.
  if (capability("cup").empty()) {
    st.tearDown();
    throw std::runtime_error("the terminal cannot place the cursor: TERM=" + termName);
  }
  try {
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // the bytes are decoded here, see readKey
    meta(stdscr, TRUE);
    typeahead(-1);  // draw whole screens even while keys are waiting: ncurses never reads them
    State::makeRaw();
    def_prog_mode();
    curs_set(1);
    st.setUpColours();
    st.setUpGlyphs();
    std::vector<KeyString> strings;
    for (const TerminfoKey& k : terminfoKeys()) {
      std::string s = capability(k.capName);
      if (!s.empty()) strings.push_back({s, k.key});
    }
    st.decoder = KeyDecoder(strings);
    State::prepareRestoreBytes();
    erase();
    refresh();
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
    // A character the PC lacks, or a key typed while the screen cannot be seen: refused.
    if (s.kind == DecodeStep::Kind::kDropped || State::tooSmall()) {
      beep();
      continue;
    }
    return s.key;
  }
}

void CursesConsole::bell() { beep(); }

}  // namespace turnaj
