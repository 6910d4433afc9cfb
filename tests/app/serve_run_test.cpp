// turnaj --serve as the club's machine runs it: the program itself in a process of its own over
// a tournament on the disk, reached on 127.0.0.1. Its first lines, a second program refused,
// a result stored before its answer so that kill -9 right after the 200 loses nothing, the
// same codes after a restart, SIGTERM ending it with 0, and the runs that cannot serve.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "core/tournament_file.h"
#include "platform/files.h"
#include "scoring/result_journal.h"
#include "support/files.h"
#include "support/http_client.h"
#include "support/process.h"
#include "support/tournaments.h"

namespace turnaj {
namespace {

using Json = nlohmann::json;
using Deadline = std::chrono::steady_clock::time_point;

Deadline after(int seconds) {
  return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}
int msLeft(Deadline d) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(d - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A tournament of one section, two tables and four boards with the pairs seated (round 1),
// and round 2 without a movement.
void writeTournament(const std::string& path) {
  Tournament t = testing::makeTournament(1, 4, TournamentKind::pairs, 2);
  t.fileName = path;
  DiskFiles files;
  ASSERT_TRUE(createTournamentFile(files, t).ok());
  for (int b = 1; b <= 4; ++b) {
    t.traveller(b, 1).line(1).numbers = {1, 0, static_cast<std::int16_t>(b <= 2 ? 3 : 4), 0};
    t.traveller(b, 1).line(2).numbers = {2, 0, static_cast<std::int16_t>(b <= 2 ? 4 : 3), 0};
    t.traveller(b, 1).saved = 0;
  }
  ASSERT_TRUE(writeBackAllUnsaved(files, t).ok());
}

// The program serving in dir, its standard output read line by line.
class Serving {
 public:
  Serving(const std::string& dir, const std::vector<std::string>& args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<std::string> all{TURNAJ_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      if (chdir(dir.c_str()) != 0) _exit(127);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~Serving() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  // The next line of its output; empty when none came within 10 s.
  std::string line() {
    const Deadline end = after(10);
    while (buffer_.find('\n') == std::string::npos) {
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, msLeft(end)) <= 0) return "";
      char chunk[256];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) return "";
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    const std::size_t end_ = buffer_.find('\n');
    std::string line = buffer_.substr(0, end_);
    buffer_.erase(0, end_ + 1);
    return line;
  }
  // Sends the signal and gives the exit code (-1: ended by a signal, or not within 10 s).
  int stop(int signal) {
    kill(pid_, signal);
    int status = 0;
    const Deadline end = after(10);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (msLeft(end) == 0) return -1;
      usleep(10000);
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

using Answer = testing::HttpAnswer;
using testing::httpCall;

struct Started {
  int port = 0;
  std::vector<std::string> codeLines;
};
Started readStart(Serving& s) {
  Started out;
  const std::string first = s.line();
  std::smatch m;
  EXPECT_TRUE(
      std::regex_match(first, m, std::regex(R"(Zapis u stolu: http://127\.0\.0\.1:(\d+)/)")))
      << first;
  if (!m.empty()) out.port = std::stoi(m[1]);
  for (int t = 1; t <= 2; ++t) out.codeLines.push_back(s.line());
  return out;
}
std::string codeOf(const std::string& line) { return line.substr(line.size() - 6); }

std::string login(int port, const Started& started, int table) {
  const Answer a = httpCall(
      port, "POST", "/api/login",
      Json{{"section", "A"}, {"table", table}, {"code", codeOf(started.codeLines[table - 1])}}
          .dump());
  EXPECT_EQ(a.status, 200);
  const nlohmann::json j = a.json();
  return j.is_object() ? j.value("token", "") : "";
}

const std::string kResult =
    R"({"id":"phone-1","board":3,"contract":"3N","doubled":"X","declarer":"S","lead":"D7","tricks":9})";

TEST(ServeRun, AResultAnsweredIsOnTheDiskWhateverBecomesOfTheProgram) {
  testing::TempDir temp("turnaj-serve");
  const std::string dir = temp.path().string();
  writeTournament(dir + "/T.LIS");

  Started first;
  {
    Serving serving(dir, {"--serve", "T.LIS", "--listen", "127.0.0.1:0"});
    first = readStart(serving);
    ASSERT_NE(first.port, 0);
    for (int t = 1; t <= 2; ++t)
      EXPECT_TRUE(
          std::regex_match(first.codeLines[static_cast<std::size_t>(t - 1)],
                           std::regex("Sekce A stul " + std::to_string(t) + ": kod \\d{6}")))
          << first.codeLines[static_cast<std::size_t>(t - 1)];

    // One writer: a second program on the same file stops at once.
    const testing::Ran second =
        testing::runDetached(dir, {TURNAJ_BINARY, "--serve", "T.LIS", "--listen", "127.0.0.1:0"});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "turnaj: Soubor T.LIS uz ma otevreny jiny program\n");

    const Answer stored =
        httpCall(first.port, "POST", "/api/result", kResult, login(first.port, first, 1));
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(stored.json()["scoreNs"], 550);  // 3NT doubled by South, made, not vulnerable
    EXPECT_EQ(serving.stop(SIGKILL), -1);      // killed right after the answer
  }

  Tournament read = testing::makeTournament(1, 4, TournamentKind::pairs, 2);
  read.fileName = dir + "/T.LIS";
  DiskFiles files;
  ASSERT_TRUE(readRound(files, read).ok());
  EXPECT_EQ(read.traveller(3, 1).line(1).score, (std::array<std::int16_t, 2>{55, -55}));
  const std::vector<std::string> journal = splitLines(testing::readFile(dir + "/T.ZAP"));
  ASSERT_EQ(journal.size(), 1u);
  const auto entry = parseJournalLine(journal[0]);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->id, "phone-1");
  EXPECT_EQ(entry->played.lead, "D7");
  EXPECT_EQ(entry->ns, 1);
  EXPECT_EQ(entry->ew, 4);

  // Started again: the same cards, the resend answered as before and stored once, SIGTERM 0.
  Serving again(dir, {"--serve", "T.LIS", "1", "--listen", "127.0.0.1:0"});
  const Started restarted = readStart(again);
  EXPECT_EQ(restarted.codeLines, first.codeLines);
  const Answer resent =
      httpCall(restarted.port, "POST", "/api/result", kResult, login(restarted.port, restarted, 1));
  EXPECT_EQ(resent.status, 200);
  EXPECT_EQ(again.stop(SIGTERM), 0);
  EXPECT_EQ(splitLines(testing::readFile(dir + "/T.ZAP")).size(), 1u);
}

TEST(ServeRun, WhatCannotBeServedIsOneLineAndItsExitCode) {
  testing::TempDir temp("turnaj-serve");
  const std::string dir = temp.path().string();
  writeTournament(dir + "/T.LIS");
  // An address already taken, by a socket of the test's own.
  const int taken = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  ASSERT_EQ(bind(taken, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(taken, 1), 0);
  socklen_t size = sizeof addr;
  getsockname(taken, reinterpret_cast<sockaddr*>(&addr), &size);
  const std::string takenAddress = "127.0.0.1:" + std::to_string(ntohs(addr.sin_port));

  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {{"--serve", "T.LIS", "2"}, 2, "turnaj: v kole 2 turnaje T.LIS neni nahrano stridani\n"},
      {{"--serve", "T.LIS", "--listen", takenAddress},
       1,
       "turnaj: Adresa " + takenAddress + " je obsazena\n"},
      {{"--serve", "NIC.LIS"}, 1, ""},
      {{"--serve", "T.LIS", "--listen", "kdekoli"}, 2, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command{TURNAJ_BINARY};
    command.insert(command.end(), c.args.begin(), c.args.end());
    const testing::Ran ran = testing::runDetached(dir, command);
    EXPECT_EQ(ran.exitCode, c.exitCode) << c.args.back() << ": " << ran.err;
    EXPECT_EQ(ran.out, "") << c.args.back();
    if (!c.err.empty()) {
      EXPECT_EQ(ran.err, c.err);
    }
    EXPECT_EQ(std::ranges::count(ran.err, '\n'), 1) << ran.err;
  }
  close(taken);
}

}  // namespace
}  // namespace turnaj
