#pragma once
// Runs a program without a shell (an argument vector, as the program starts its spooler), for
// the tests that drive outside programs (tmux, the print spooler's tools) and the program itself
// as a script runs it. Needs none of ours.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/files.h"

namespace turnaj::testing {

// What becomes of the command's output: standard input is always /dev/null.
enum class Output {
  discarded,           // stdout and stderr to /dev/null, no pipe a server it starts could keep
  captured,            // stdout returned, stderr to /dev/null
  capturedWithErrors,  // stdout and stderr returned together
};

struct CommandResult {
  int exitCode = -1;  // -1: could not be started or did not exit normally
  std::string out;
};

inline CommandResult runCommand(const std::vector<std::string>& command, Output output) {
  CommandResult result;
  int pipeFds[2] = {-1, -1};
  if (output != Output::discarded && pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output == Output::discarded) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  }
  if (output == Output::capturedWithErrors) {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeFds[1] >= 0) close(pipeFds[1]);
  if (rc == 0 && pipeFds[0] >= 0) {
    char buf[4096];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) {
      result.out.append(buf, static_cast<std::size_t>(n));
    }
  }
  if (pipeFds[0] >= 0) close(pipeFds[0]);
  if (rc != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

// A program run as a script runs it: no terminal at all (a session of its own, standard input
// closed), an environment of PATH alone (and what the test adds), in a directory of the test's;
// its output and errors apart.
struct Ran {
  int exitCode = -1;  // -1: not started, or ended by a signal
  std::string out, err;
};

// command[0] is the program's path; its output and errors go through files in dir. env holds
// further NAME=VALUE settings, which come first and so win over the PATH above.
inline Ran runDetached(const std::string& dir, const std::vector<std::string>& command,
                       const std::vector<std::string>& env = {}) {
  std::vector<std::string> all = command;
  std::vector<char*> argv;
  argv.reserve(all.size() + 1);
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings = env;
  settings.emplace_back("PATH=/usr/bin:/bin");
  std::vector<char*> envp;
  envp.reserve(settings.size() + 1);
  for (std::string& e : settings) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string out = dir + "/.out", err = dir + "/.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  // No controlling terminal either: a session of its own.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  Ran ran;
  if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ran.out = readFile(out);
  ran.err = readFile(err);
  return ran;
}

}  // namespace turnaj::testing
