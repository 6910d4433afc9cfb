#pragma once
// A program run as a script runs it: no terminal at all (a session of its own, standard input
// closed), an environment of PATH alone (and what the test adds), in a directory of the
// test's; its output and errors apart.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/files.h"

namespace turnaj::e2e {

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
  ran.out = testing::readFile(out);
  ran.err = testing::readFile(err);
  return ran;
}

// The program under test with args.
inline Ran runTurnaj(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> command{TURNAJ_BINARY};
  command.insert(command.end(), args.begin(), args.end());
  return runDetached(dir, command);
}

}  // namespace turnaj::e2e
