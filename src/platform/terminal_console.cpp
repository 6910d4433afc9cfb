// The terminal console: drawing through the painter, the notice of a window too small, keys
// read and decoded, resizes; the terminal set up and put back.
#include "platform/terminal_console.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/process.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_painter.h"
#include "platform/terminal_signals.h"
#include "platform/terminfo.h"
#include "platform/write_fully.h"

namespace turnaj {

namespace {

// Long enough for a key's sequence to arrive whole, short enough that Esc feels immediate.
constexpr int kEscTimeoutMs = 50;
constexpr std::uint8_t kEscCode = 27, kCtrlCCode = 3;
// The exit status of a run left from the notice of a terminal too small.
constexpr int kEndedWhileTooSmall = 1;
// How long a terminal asked to take the program's size may take to do it.
constexpr int kResizeWaitMs = 300;

bool consoleActive = false;

// The terminals that understand xterm's request to change their size (others could show it).
bool takesSizeRequests(const std::string& termName) { return termName.starts_with("xterm"); }

// Everything to the terminal in one go, so a keystroke's update is one write.
// A terminal that takes nothing more has gone away; the next read of a key finds that out.
void send(const std::string& bytes) {
  [[maybe_unused]] const bool sent = writeFully(STDOUT_FILENO, bytes.data(), bytes.size());
}

// An end signal arrived: the program ends as from deep inside, with the signal's exit code.
void endOnSignal() {
  if (const int sig = terminal_signals::endSignal(); sig != 0) endProgram(128 + sig);
}

}  // namespace

struct TerminalConsole::State {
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
    rows = std::max(terminfo::number("lines"), 1);
    cols = std::max(terminfo::number("cols"), 1);
  }

  // xterm's window operation asks the terminal to take at least 80 x 25; the answer, if any,
  // is the size change it makes. Asked once, before anything is drawn, so that a terminal
  // that grows never shows the notice.
  void askForSize() {
    send("\x1b[8;" + std::to_string(std::max(rows, kScreenHeight)) + ";" +
         std::to_string(std::max(cols, kScreenWidth)) + "t");
    pollfd woken{terminal_signals::wakeFd(), POLLIN, 0};
    if (poll(&woken, 1, kResizeWaitMs) > 0 && terminal_signals::takeResize()) readSize();
  }

  void prepareRestoreBytes() const {
    terminal_signals::setRestoreBytes(terminfo::string("sgr0") + terminfo::string("cnorm") +
                                      terminfo::cursorTo(rows - 1, 0) + terminfo::string("rmcup"));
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
    std::string out = terminfo::string("sgr0") + terminfo::string("clear");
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
        out += x == 0 ? terminfo::cursorTo(y, 0) : " ";
        out += text.substr(i, static_cast<std::size_t>(std::min(len, cols - x)));
        x += len + 1;
        i = end + 1;
      }
      y += 2;  // a blank line between paragraphs
    }
    out += terminfo::cursorTo(0, 0);
    send(out);
  }

  void handleResize() {
    if (!terminal_signals::takeResize()) return;
    readSize();
    prepareRestoreBytes();
    painter->forget();
    draw();
  }

  enum class Wait { kInput, kTimeout, kWoken };

  static Wait waitForInput(int timeoutMs) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::wakeFd(), POLLIN, 0}};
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

  void tearDown() {
    const terminal_signals::Blocked held;
    if (painter) send(terminal_signals::restoreBytes());
    painter.reset();
    terminal_signals::setRestoreBytes("");
    if (haveTerm) {
      terminfo::unload();
      haveTerm = false;
    }
    terminal_modes::restore();
    terminal_modes::forget();
    terminal_signals::removeHandlers();
    consoleActive = false;
  }
};

TerminalConsole::TerminalConsole() : state_(std::make_unique<State>()) {
  if (consoleActive) throw std::logic_error("only one terminal console at a time");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("turnaj needs a terminal for its input and output");
  // Only the character type: numbers in reports and files must keep their decimal point.
  std::setlocale(LC_CTYPE, "");
  // The glyphs are drawn as UTF-8 whatever the environment says.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  State& st = *state_;
  if (!terminal_signals::openWakePipe()) throw std::runtime_error("cannot set up the terminal");
  consoleActive = true;
  terminal_modes::save();
  terminal_signals::installHandlers();
  const char* term = std::getenv("TERM");
  const std::string termName = term ? term : "";
  if (!terminfo::load()) {
    st.tearDown();
    throw std::runtime_error("unknown terminal type: TERM=" + termName);
  }
  st.haveTerm = true;
  // Without cursor addressing nothing could be drawn, and the run would go on blind.
  if (terminfo::string("cup").empty()) {
    st.tearDown();
    throw std::runtime_error("the terminal cannot place the cursor: TERM=" + termName);
  }
  try {
    terminal_modes::makeRaw();
    st.readSize();
    if (st.tooSmall() && takesSizeRequests(termName)) st.askForSize();
    std::vector<KeyString> strings;
    for (const TerminfoKey& k : terminfoKeys()) {
      std::string s = terminfo::string(k.capName);
      if (!s.empty()) strings.push_back({s, k.key});
    }
    st.decoder = KeyDecoder(strings);
    st.painter = std::make_unique<TerminalPainter>(terminfo::paintingCaps());
    st.prepareRestoreBytes();
    // The alternate screen, the normal cursor, eight-bit input; the screen itself is drawn at
    // the first present, in its own colours.
    send(terminfo::string("smcup") + terminfo::string("cnorm") + terminfo::string("smm"));
  } catch (...) {
    st.tearDown();
    throw;
  }
}

TerminalConsole::~TerminalConsole() { state_->tearDown(); }

void TerminalConsole::present(const TextScreen& screen) {
  endOnSignal();
  State& st = *state_;
  st.last = screen;
  if (terminal_signals::resizePending()) {
    st.handleResize();  // draws
    return;
  }
  st.draw();
}

RawKey TerminalConsole::readKey() {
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

void TerminalConsole::bell() { send(terminfo::stringOr("bel", "\a")); }

}  // namespace turnaj
