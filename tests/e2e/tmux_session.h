#pragma once
// The real program in a real terminal: a detached tmux session of 80 x 25 on its own server
// socket, in a scratch directory. Keys are sent with send-keys and the screen is read back
// with capture-pane.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/process.h"

namespace turnaj::e2e {

using testing::Output;
using testing::runCommand;

inline std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class TmuxSession {
 public:
  // A fresh scratch directory; the program is started later with start().
  explicit TmuxSession(const std::string& name)
      : dir_(scratch_.path().string()),
        name_("turnaj-e2e-" + std::to_string(getpid()) + "-" + name) {}
  // A second terminal in the scratch directory of another session, as a second director's
  // window on the same folder; its exit code and process id go to files of its own.
  TmuxSession(const std::string& name, const TmuxSession& sharing)
      : dir_(sharing.dir_),
        name_("turnaj-e2e-" + std::to_string(getpid()) + "-" + name),
        marks_("-" + name) {}
  // The server goes first, then the scratch directory with everything in it.
  ~TmuxSession() { stop(); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& file) const { return dir_ + "/" + file; }

  // Starts the program with args in the scratch directory. When it ends its exit code goes
  // to a file and the pane stays, showing what the program left on the terminal.
  void start(const std::vector<std::string>& args) {
    std::filesystem::remove(path(".exit" + marks_));
    std::string cmd = "LC_ALL=C.UTF-8 " + shellQuoted(TURNAJ_BINARY);
    for (const std::string& a : args) cmd += " " + shellQuoted(a);
    cmd += "; echo $? > .exit" + marks_ + "; exec sleep 3600";
    launch(cmd);
  }

  // Starts the program as the pane's own process, writing its process id to .pid, so that a
  // test can kill it as a power cut or the kernel would; the pane goes with it.
  void startKillable(const std::vector<std::string>& args) {
    std::filesystem::remove(path(".pid" + marks_));
    std::string cmd =
        "echo $$ > .pid" + marks_ + "; LC_ALL=C.UTF-8 exec " + shellQuoted(TURNAJ_BINARY);
    for (const std::string& a : args) cmd += " " + shellQuoted(a);
    launch(cmd);
  }

  // SIGKILL to the program started by startKillable; true once it is gone.
  bool killProgram() const {
    const pid_t pid = programPid();
    return pid > 0 && ::kill(pid, SIGKILL) == 0 && gone(pid);
  }

  // The terminal closed under the program started by startKillable, as when the window or
  // the ssh session is closed: the tmux server goes and the program gets its hangup. True
  // once the program has ended.
  bool hangUp() {
    const pid_t pid = programPid();
    stop();
    return pid > 0 && gone(pid);
  }

  // The size of the terminal the next start opens, as a window opened smaller than the screen.
  void openAt(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
  }
  // The window made larger or smaller under the running program.
  void resize(int cols, int rows) {
    runCommand({"tmux", "-L", socket_, "resize-window", "-t", "0", "-x", std::to_string(cols), "-y",
                std::to_string(rows)},
               Output::discarded);
  }

  void sendText(const std::string& text) {
    runCommand({"tmux", "-L", socket_, "send-keys", "-t", "0", "-l", "--", text},
               Output::discarded);
  }
  // A key by its tmux name: Enter, Escape, Left, Right, ...
  void sendKey(const std::string& key) {
    runCommand({"tmux", "-L", socket_, "send-keys", "-t", "0", key}, Output::discarded);
  }

  std::string screen() {
    return runCommand({"tmux", "-L", socket_, "capture-pane", "-p", "-t", "0"}, Output::captured)
        .out;
  }

  // Polls the screen until it holds text; false when it never did (the last screen is kept
  // for the failure message).
  bool waitFor(const std::string& text) {
    for (int i = 0; i < 400; ++i) {
      last_ = screen();
      if (last_.find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
  const std::string& lastScreen() const { return last_; }
  void keepScreen(const std::string& screen) { last_ = screen; }

  void stop() {
    if (!socket_.empty()) runCommand({"tmux", "-L", socket_, "kill-server"}, Output::discarded);
    socket_.clear();
  }

  // Polls until the terminal's cursor stands at column x, row y (1-based): a field is open
  // there. Screens that look alike (the main screen and the round dialog) differ in this.
  bool waitForCursor(int x, int y) {
    const std::string want = std::to_string(x - 1) + " " + std::to_string(y - 1) + "\n";
    for (int i = 0; i < 400; ++i) {
      std::string at = runCommand({"tmux", "-L", socket_, "display-message", "-p", "-t", "0",
                                   "#{cursor_x} #{cursor_y}"},
                                  Output::captured)
                           .out;
      if (at == want) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    last_ = screen();
    return false;
  }

  // The program's exit code once it has ended.
  std::optional<int> waitForExit() const {
    for (int i = 0; i < 400; ++i) {
      std::ifstream in(path(".exit" + marks_));
      int code = 0;
      if (in >> code) return code;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return std::nullopt;
  }

  std::string fileBytes(const std::string& file) const { return testing::readFile(path(file)); }

 private:
  pid_t programPid() const {
    pid_t pid = 0;
    for (int i = 0; i < 400 && pid <= 0; ++i) {
      std::ifstream in(path(".pid" + marks_));
      if (!(in >> pid)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pid;
  }
  // Waits for the process to end: reaped, or a zombie that whoever adopted it has not reaped
  // yet (once the tmux server has gone).
  static bool gone(pid_t pid) {
    for (int i = 0; i < 400; ++i) {
      if (::kill(pid, 0) != 0) return true;
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string pidText, name, state;
      if (stat >> pidText >> name >> state && state == "Z") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  testing::TempDir scratch_{"turnaj-e2e"};
  // The command in a pane of a new session. Each run gets a server of its own, so a server
  // still shutting down cannot take it.
  void launch(const std::string& cmd) {
    stop();
    socket_ = name_ + "-" + std::to_string(++runs_);
    runCommand({"tmux", "-L", socket_, "-f", "/dev/null", "new-session", "-d", "-x",
                std::to_string(cols_), "-y", std::to_string(rows_), "-c", dir_, cmd},
               Output::discarded);
  }

  std::string dir_;
  std::string name_;
  int cols_ = 80, rows_ = 25;
  std::string marks_;  // after the names of the exit code's and process id's files
  std::string socket_;
  int runs_ = 0;
  std::string last_;
};

}  // namespace turnaj::e2e
