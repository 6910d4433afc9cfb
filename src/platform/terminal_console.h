#pragma once
// The terminal the director works on. It reads the terminal's bytes itself (raw, no signals,
// no flow control) and decodes them with the terminfo key strings, draws every cell as its
// code page 437 glyph (terminal_painter.h), and puts the terminal back on every way out:
// destruction, SIGTERM, SIGHUP, SIGINT and SIGQUIT (those end the run with 128 + the signal
// number, terminal_signals.h).
#include <memory>

#include "platform/console.h"

namespace turnaj {

class TerminalConsole : public Console {
 public:
  // Throws std::runtime_error when there is no usable terminal.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;
  void present(const TextScreen& screen) override;
  // A terminal that has gone away ends the run (ProgramEnd with 128 + SIGHUP).
  RawKey readKey() override;
  void bell() override;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace turnaj
