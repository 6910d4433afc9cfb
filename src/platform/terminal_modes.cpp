#include "platform/terminal_modes.h"

#include <termios.h>
#include <unistd.h>

namespace turnaj::terminal_modes {

namespace {

// Read by restore in a signal handler: written only with the signals blocked or before the
// handlers are installed.
struct termios saved {};
bool haveSaved = false;

}  // namespace

void save() { haveSaved = tcgetattr(STDIN_FILENO, &saved) == 0; }

void makeRaw() {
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

void restore() {
  if (haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

void forget() { haveSaved = false; }

}  // namespace turnaj::terminal_modes
