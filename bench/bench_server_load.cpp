// The tables' server under a whole evening's load: a two-section Mitchell of 30 tables entered
// from 30 phones as fast as they can send, with 20 clients polling the live ranking, served in
// one thread beside a keyboard as the director's screen serves it. It says the latency of a
// submission (median and 99th percentile) beside a bare libmicrohttpd responder that does the
// same disk writes and syncs, in the same run, as ratios; the time a key waits while the server
// works; and checks that every result was stored exactly once. Goals: at most 1.5 x the bare
// responder's median and 2 x its 99th percentile; a key answered within 50 ms.
#include <fcntl.h>
#include <microhttpd.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/tournament_file.h"
#include "platform/files.h"
#include "scoring/result_journal.h"
#include "server/table_serving.h"
#include "support/http_client.h"

namespace {

using namespace turnaj;
using SteadyClock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

constexpr int kSections = 2, kTables = 15, kBoards = 30, kPollers = 20;

long micros(SteadyClock::duration d) { return std::chrono::duration_cast<Micros>(d).count(); }

// Table t of a section plays board b against the East-West pair that the Mitchell brings there
// in the round of b's set.
void seatMitchell(Tournament& t) {
  for (int s = 1; s <= kSections; ++s) {
    const int base = (s - 1) * 2 * kTables;
    for (int b = 1; b <= kBoards; ++b) {
      const int set = (b - 1) / 2;
      for (int table = 1; table <= kTables; ++table) {
        const int round = ((table - 1 - set) % kTables + kTables) % kTables;
        const int ew = kTables + (table - 1 + round) % kTables + 1;
        t.traveller(b, s).line(table).numbers = {static_cast<std::int16_t>(base + table), 0,
                                                 static_cast<std::int16_t>(base + ew), 0};
      }
      t.traveller(b, s).saved = 0;
    }
  }
}

std::string resultBody(const std::string& id, int board, int tricks) {
  return R"({"id":")" + id + R"(","board":)" + std::to_string(board) +
         R"(,"contract":"3N","doubled":"","declarer":"N","lead":"S5","tricks":)" +
         std::to_string(tricks) + "}";
}

struct Percentiles {
  long median = 0, p99 = 0, max = 0;
};
Percentiles percentiles(std::vector<long> v) {
  if (v.empty()) return {};
  std::ranges::sort(v);
  return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

// Something served in this thread beside a keyboard: a pipe that a thread writes the time of a
// "key" into every 5 ms, read as soon as the wait wakes for it.
struct KeyWait {
  int fds[2] = {-1, -1};
  std::vector<long> waits;  // microseconds from the key's time to its reading
  std::thread typist;
  std::atomic<bool> stop{false};

  KeyWait() {
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    typist = std::thread([this] {
      while (!stop) {
        const long now = micros(SteadyClock::now().time_since_epoch());
        if (write(fds[1], &now, sizeof now) != sizeof now) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  ~KeyWait() {
    stop = true;
    if (typist.joinable()) typist.join();
    close(fds[0]);
    close(fds[1]);
  }
  void take() {
    long sent = 0;
    while (read(fds[0], &sent, sizeof sent) == sizeof sent)
      waits.push_back(micros(SteadyClock::now().time_since_epoch()) - sent);
  }
};

// Serves until the phones are done, in one thread: the console's wait.
template <typename Waiter>
void serveBesideKeys(Waiter& server, KeyWait& keys, const std::atomic<int>& phonesLeft) {
  while (phonesLeft > 0) {
    std::array<pollfd, 2> fds{{{server.waitFd(), POLLIN, 0}, {keys.fds[0], POLLIN, 0}}};
    const int limit = server.timeoutMs();
    poll(fds.data(), fds.size(), limit < 0 || limit > 10 ? 10 : limit);
    if ((fds[1].revents & POLLIN) != 0) keys.take();
    server.run();
  }
}

struct PhoneRun {
  std::vector<long> latencies;
  int failures = 0;
  double seconds = 0;  // from the first phone's start to the last one's end
};

// 30 phones, each its table's boards in turn; 20 clients polling the ranking meanwhile.
template <typename Waiter, typename Submit>
PhoneRun runEvening(Waiter& server, int port, KeyWait& keys, const Submit& submit) {
  std::atomic<int> phonesLeft{kSections * kTables};
  std::atomic<bool> evening{true};
  std::vector<PhoneRun> runs(kSections * kTables);
  std::vector<std::thread> threads;
  for (int i = 0; i < kSections * kTables; ++i)
    threads.emplace_back([&, i] {
      submit(port, i / kTables + 1, i % kTables + 1, runs[static_cast<std::size_t>(i)]);
      --phonesLeft;
    });
  for (int i = 0; i < kPollers; ++i)
    threads.emplace_back([&] {
      while (evening) {
        testing::httpCall(port, "GET", "/api/ranking");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
      }
    });
  const auto start = SteadyClock::now();
  serveBesideKeys(server, keys, phonesLeft);
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  evening = false;
  // The pollers' last calls are answered too.
  const auto end = SteadyClock::now() + std::chrono::seconds(2);
  while (SteadyClock::now() < end) {
    pollfd p{server.waitFd(), POLLIN, 0};
    poll(&p, 1, 10);
    server.run();
  }
  for (std::thread& th : threads) th.join();
  PhoneRun all;
  all.seconds = seconds;
  for (const PhoneRun& r : runs) {
    all.latencies.insert(all.latencies.end(), r.latencies.begin(), r.latencies.end());
    all.failures += r.failures;
  }
  return all;
}

// The bare responder: libmicrohttpd in the same external mode, each POST written to a record
// file and a journal line, both synced, before its 200.
class BareResponder {
 public:
  explicit BareResponder(const std::string& dir) {
    records_ = open((dir + "/bare.rec").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    journal_ = open((dir + "/bare.zap").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    daemon_ = MHD_start_daemon(MHD_USE_EPOLL, 0, nullptr, nullptr, &answer, this,
                               MHD_OPTION_SOCK_ADDR, address(), MHD_OPTION_END);
  }
  ~BareResponder() {
    if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
    close(records_);
    close(journal_);
  }
  int port() const { return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port; }
  int waitFd() const { return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd; }
  int timeoutMs() const {
    MHD_UNSIGNED_LONG_LONG t = 0;
    return MHD_get_timeout(daemon_, &t) == MHD_YES
               ? static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(t, 1000))
               : -1;
  }
  void run() { MHD_run(daemon_); }

 private:
  static sockaddr* address() {
    static sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return reinterpret_cast<sockaddr*>(&a);
  }
  static MHD_Result answer(void* self, MHD_Connection* c, const char* /*url*/, const char* method,
                           const char* /*version*/, const char* /*data*/, size_t* size,
                           void** state) {
    auto* r = static_cast<BareResponder*>(self);
    if (*state == nullptr) {
      *state = r;  // the headers: wait for the body
      return MHD_YES;
    }
    if (*size != 0) {
      *size = 0;
      return MHD_YES;
    }
    if (std::string(method) == "POST") {
      std::array<char, kRecordSize> record{};
      const off_t at = static_cast<off_t>(r->writes_++ % 4000) * static_cast<off_t>(kRecordSize);
      const std::string line =
          "2027-01-05 19:42:07\t1\tA\t1\t1\t1\t16\t3N\t\tN\tS5\t9\t400\tid\r\n";
      if (pwrite(r->records_, record.data(), record.size(), at) < 0 ||
          fdatasync(r->records_) != 0 || write(r->journal_, line.data(), line.size()) < 0 ||
          fdatasync(r->journal_) != 0)
        return MHD_NO;
    }
    static const char kBody[] = R"({"scoreNs":400})";
    MHD_Response* response = MHD_create_response_from_buffer(
        sizeof kBody - 1, const_cast<char*>(kBody), MHD_RESPMEM_PERSISTENT);
    const MHD_Result ok = MHD_queue_response(c, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    return ok;
  }
  int records_ = -1, journal_ = -1;
  long writes_ = 0;
  MHD_Daemon* daemon_ = nullptr;
};

struct ServingWaiter {
  server::TableServing& s;
  int waitFd() const { return s.waitFd(); }
  int timeoutMs() const { return s.timeoutMs(); }
  void run() { s.run(); }
};

}  // namespace

int main() {
  std::string dir = (std::filesystem::temp_directory_path() / "turnaj-server-load-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return 1;
  DiskFiles files;
  Tournament t;
  t.fileName = dir + "/VECER.LIS";
  t.header.name = "Vecer";
  t.header.sectionCount = kSections;
  t.header.boardCount = kBoards;
  t.header.roundCount = 1;
  applySettingsDefaults(t.header);
  if (!allocateTravellers(t).ok() || !createTournamentFile(files, t).ok()) return 1;
  seatMitchell(t);
  if (!writeBackAllUnsaved(files, t).ok()) return 1;
  t.loaded = true;

  server::ServingStart started =
      server::TableServing::start(files, t, NamesFile{}, {"127.0.0.1", 0});
  if (!started.serving) return 1;
  server::TableServing& serving = *started.serving;
  const auto codeOf = [&](int section, int table) {
    return serving.desk().code({std::string(1, static_cast<char>('A' + section - 1)), table})->code;
  };

  // The program: log in, the boards in the table's order, each sent once (and once more, as a
  // phone whose answer was lost sends it: the same identity, nothing stored twice).
  std::vector<std::pair<std::string, std::string>> logins(kSections * kTables);
  for (int s = 1; s <= kSections; ++s)
    for (int table = 1; table <= kTables; ++table)
      logins[static_cast<std::size_t>((s - 1) * kTables + table - 1)] = {
          std::string(1, static_cast<char>('A' + s - 1)), codeOf(s, table)};
  KeyWait programKeys;
  ServingWaiter waiter{serving};
  const PhoneRun program = runEvening(
      waiter, serving.http().port(), programKeys, [&](int port, int s, int table, PhoneRun& run) {
        const auto& [section, code] =
            logins[static_cast<std::size_t>((s - 1) * kTables + table - 1)];
        const nlohmann::json login =
            testing::httpCall(port, "POST", "/api/login",
                              R"({"section":")" + section + R"(","table":)" +
                                  std::to_string(table) + R"(,"code":")" + code + "\"}")
                .json();
        const std::string token = login.is_object() ? login.value("token", "") : "";
        const nlohmann::json tableJson =
            testing::httpCall(port, "GET", "/api/table", "", token).json();
        if (!tableJson.is_object()) {
          ++run.failures;
          return;
        }
        for (const nlohmann::json& b : tableJson["boards"]) {
          const int board = b["board"].get<int>();
          const std::string body =
              resultBody(section + std::to_string(table) + "-" + std::to_string(board), board,
                         7 + (table + board) % 6);
          const auto sent = SteadyClock::now();
          if (testing::httpCall(port, "POST", "/api/result", body, token).status != 200)
            ++run.failures;
          run.latencies.push_back(micros(SteadyClock::now() - sent));
          if (board % 10 == 0 &&
              testing::httpCall(port, "POST", "/api/result", body, token).status != 200)
            ++run.failures;
        }
      });

  // Every result exactly once: on its line and one journal line per board and table.
  int lines = 0;
  for (int s = 1; s <= kSections; ++s)
    for (int b = 1; b <= kBoards; ++b)
      for (int table = 1; table <= kTables; ++table)
        lines += t.traveller(b, s).line(table).isEmpty() ? 0 : 1;
  std::set<std::string> ids;
  int journalLines = 0;
  for (const std::string& line : splitLines(files.readText(dir + "/VECER.ZAP").value_or(""))) {
    if (const auto e = parseJournalLine(line)) {
      ++journalLines;
      ids.insert(e->table.section + std::to_string(e->table.table) + "-" +
                 std::to_string(e->played.board));
    }
  }
  const int expected = kSections * kTables * kBoards;

  KeyWait bareKeys;
  BareResponder bare(dir);
  const PhoneRun bareRun =
      runEvening(bare, bare.port(), bareKeys, [&](int port, int s, int table, PhoneRun& run) {
        for (int board = 1; board <= kBoards; ++board) {
          const auto sent = SteadyClock::now();
          if (testing::httpCall(port, "POST", "/r",
                                resultBody(std::to_string(s * 100 + table), board, 9))
                  .status != 200)
            ++run.failures;
          run.latencies.push_back(micros(SteadyClock::now() - sent));
        }
      });
  std::filesystem::remove_all(dir);

  const Percentiles ours = percentiles(program.latencies), base = percentiles(bareRun.latencies),
                    keys = percentiles(programKeys.waits);
  const double medianRatio =
      base.median > 0 ? static_cast<double>(ours.median) / static_cast<double>(base.median) : 0;
  const double p99Ratio =
      base.p99 > 0 ? static_cast<double>(ours.p99) / static_cast<double>(base.p99) : 0;
  std::printf(
      "evening: %d results from %d phones, %d clients on /api/ranking, %.2f s (bare %.2f s)\n",
      expected, kSections * kTables, kPollers, program.seconds, bareRun.seconds);
  std::printf("stored: %d lines, %d journal lines, %zu distinct; failures %d (bare %d)\n", lines,
              journalLines, ids.size(), program.failures, bareRun.failures);
  std::printf("submission latency us: median %ld, p99 %ld, max %ld\n", ours.median, ours.p99,
              ours.max);
  std::printf("bare responder     us: median %ld, p99 %ld, max %ld\n", base.median, base.p99,
              base.max);
  std::printf("ratio: median %.2f (goal <= 1.5), p99 %.2f (goal <= 2)\n", medianRatio, p99Ratio);
  std::printf("key wait us: median %ld, p99 %ld, max %ld over %zu keys (goal <= 50000)\n",
              keys.median, keys.p99, keys.max, programKeys.waits.size());
  const bool exact = lines == expected && journalLines == expected &&
                     static_cast<int>(ids.size()) == expected && program.failures == 0;
  if (!exact) std::printf("FAILED: not every result stored exactly once\n");
  return exact ? 0 : 1;
}
