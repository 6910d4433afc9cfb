// turnaj --movement as a director runs it ahead of the evening, and turnaj --publish as a
// script runs it after the last board: no terminal at all, standard input closed, TERM unset;
// the program must not touch the terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace turnaj::e2e {

namespace {

struct Ran {
  int exitCode = -1;
  std::string out, err;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program in dir with args, its output and errors to files, in an environment of PATH
// alone.
Ran runTurnaj(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> all{TURNAJ_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(all.size() + 1);
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string path = "PATH=/usr/bin:/bin";
  char* envp[] = {path.data(), nullptr};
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
  if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp) == 0) {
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

struct ScratchDir {
  ScratchDir() {
    char dirTemplate[] = "/tmp/turnaj-movement-XXXXXX";
    const char* d = mkdtemp(dirTemplate);
    path = d ? d : "";
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string path;
};

}  // namespace

TEST(MovementCommandProgram, WritesTheFileWithoutATerminal) {
  ScratchDir dir;
  ASSERT_FALSE(dir.path.empty());
  const Ran ran = runTurnaj(dir.path, {"--movement", "mitchell", "14", "3", "R1.PNU"});
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.out,
            "Zapsano R1.PNU: Mitchell, 7 stolu, 7 kol, krabice 1 az 21, sekce A, pary 1 az 14\n");
  EXPECT_EQ(ran.err, "");
  // The 7-table Mitchell of the fixture, with the CR LF line ends the program writes.
  std::string expected =
      readFile(std::string(TURNAJ_TESTDATA) + "/movements/mitchell_7_tables.pnu");
  std::string crlf;
  for (char c : expected) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(readFile(dir.path + "/R1.PNU"), crlf);
}

TEST(MovementCommandProgram, BadArgumentsAreOneLineOnStandardErrorAndExit2) {
  const std::vector<std::string> cases[] = {
      {"--movement", "howell", "30", "2", "R1.PNU"},
      {"--movement", "howell", "8", "R1.PNU"},
      {"--movement", "howell", "8", "2", "--first", "x", "R1.PNU"},
  };
  for (const std::vector<std::string>& args : cases) {
    ScratchDir dir;
    const Ran ran = runTurnaj(dir.path, args);
    EXPECT_EQ(ran.exitCode, 2) << args[2];
    EXPECT_EQ(ran.out, "");
    EXPECT_TRUE(ran.err.starts_with("turnaj: ")) << ran.err;
    EXPECT_EQ(std::ranges::count(ran.err, '\n'), 1) << ran.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/R1.PNU"));
  }
}

// The sample tournament copied into dir.
void copySample(const std::string& dir) {
  const std::string examples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"})
    std::filesystem::copy_file(examples + name, dir + "/" + name);
}

TEST(PublishCommandProgram, ScoresAndPublishesWithoutATerminal) {
  ScratchDir dir;
  ASSERT_FALSE(dir.path.empty());
  copySample(dir.path);
  const Ran ran = runTurnaj(dir.path, {"--publish", "WEB", "DEMO.LIS"});
  EXPECT_EQ(ran.exitCode, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  EXPECT_TRUE(ran.out.starts_with("Zapsano DEMO.VY1\nZapsano DEMO.IV1\nZapsano WEB/DEMO-1.pbn\n"))
      << ran.out;
  EXPECT_TRUE(ran.out.ends_with("Zapsano WEB/index.html\n")) << ran.out;
  EXPECT_EQ(std::ranges::count(ran.out, '\n'), 24);
  EXPECT_NE(readFile(dir.path + "/WEB/index.html").find("Kral - Ruzicka"), std::string::npos);
  EXPECT_NE(readFile(dir.path + "/WEB/rozdani-12.html").find("Rozdani 12"), std::string::npos);
}

TEST(PublishCommandProgram, ACheckFaultOrAMissingFileWritesNothing) {
  ScratchDir dir;
  copySample(dir.path);
  // Board 1's first line without its NS pair: the pair number is the first field of the line,
  // which starts 3 bytes into the record of round 1, board 1, section 1 (record 1 of 593 bytes).
  {
    std::fstream lis(dir.path + "/DEMO.LIS", std::ios::in | std::ios::out | std::ios::binary);
    lis.seekp(593 + 3);
    lis.write("\0\0", 2);
  }
  const Ran fault = runTurnaj(dir.path, {"--publish", "WEB", "DEMO.LIS"});
  EXPECT_EQ(fault.exitCode, 2);
  EXPECT_EQ(fault.out, "");
  EXPECT_EQ(fault.err, "turnaj: Chybi hrac. (krabice 1, sekce 1, radek 1)\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/WEB"));
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/DEMO.VY1"));

  const Ran missing = runTurnaj(dir.path, {"--publish", "WEB", "NENI"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "turnaj: Soubor NENI.LIS nelze otevrit.\n");
}

}  // namespace turnaj::e2e
