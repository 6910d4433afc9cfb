// The side-by-side harness: what the director feels, each as a ratio against the physical
// reference measured in the same run, since these machines are too noisy for absolute times.
//
//   P1  creating a 255-round, 20-section tournament through the create dialog, to the main
//       menu, against dd writing as many bytes (bs=1M, conv=fdatasync) on the same disk
//   P2  the scoring run of the largest rounds, from the key in the print menu to the print
//       file question, against one read of the round and the same results files written
//       through a temporary file, fdatasync and rename
//   P3  bytes sent to the terminal (TERM=xterm-256color) for a digit typed in the entry screen
//       and for Enter storing the result and moving down, against the changed cells plus the
//       cheapest cursor motion
//   P4  start-up with the 121 MB file as argument, to the main menu, against tput clear
//
// The program runs on a pseudo-terminal; a step ends when the program waits for a key again
// (blocked in poll without a timeout), read from /proc. Every case runs in pairs, reference
// and program one after the other; the ratios' minimum and median are printed.
//
//   side_by_side TURNAJ_BINARY [WORK_DIR]
// TURNAJ_BENCH_PAIRS: pairs per case (5); TURNAJ_BENCH_ONLY: the cases to run ("P2 P3").
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/tournament_file.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"

namespace turnaj {
namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

double secondsSince(Stopwatch::time_point t0) {
  return std::chrono::duration<double>(Stopwatch::now() - t0).count();
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "side_by_side: %s\n", what.c_str());
  std::exit(1);
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// --- a program on a pseudo-terminal of 80 x 25

class PtyRun {
 public:
  PtyRun(const std::vector<std::string>& argv, const std::string& dir) {
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    struct termios raw {};
    cfmakeraw(&raw);  // typed-ahead keys are neither echoed nor held for a line
    pid_ = forkpty(&master_, nullptr, &raw, &ws);
    if (pid_ < 0) fail("forkpty");
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(127);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~PtyRun() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    ::close(master_);
  }
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  void send(const std::string& keys) const {
    if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      fail("cannot type on the terminal");
  }
  // Waits until the program waits for a key again, and returns what it sent meanwhile. A
  // key just typed may find it still in the poll it waited in: it counts only once it has
  // slept again since.
  std::string untilWaiting() {
    std::string got;
    for (;;) {
      drain(got);
      const long sleeps = voluntarySwitches();
      if (sleeps > sleepsWhenWaiting_ && waitingForKey()) {
        sleepsWhenWaiting_ = voluntarySwitches();
        drain(got);
        return got;
      }
      if (exitedNow()) fail("the program ended early");
      pollfd p{master_, POLLIN, 0};
      poll(&p, 1, 1);
    }
  }
  // For a program that ends by itself.
  std::string untilExit() {
    std::string got;
    while (!exitedNow()) {
      drain(got);
      pollfd p{master_, POLLIN, 0};
      poll(&p, 1, 1);
    }
    drain(got);
    return got;
  }
  // Peak resident memory so far, in kB.
  long peakKb() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
  }

 private:
  void drain(std::string& got) const {
    char buf[65536];
    for (;;) {
      ssize_t r = ::read(master_, buf, sizeof buf);
      if (r <= 0) return;
      got.append(buf, static_cast<std::size_t>(r));
    }
  }
  long voluntarySwitches() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::atol(line.c_str() + 24);
    return 0;
  }
  // Blocked in poll() with no timeout: the key reader, and nothing else, waits like that.
  bool waitingForKey() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/syscall");
    std::string nr, fds, nfds, timeout;
    in >> nr >> fds >> nfds >> timeout;
#ifdef SYS_poll
    if (nr == std::to_string(SYS_poll)) return timeout == "0xffffffff" || timeout == "-1";
#endif
    // ppoll: no timespec.
    if (nr == std::to_string(SYS_ppoll)) return timeout == "0x0";
    return false;
  }
  bool exitedNow() {
    if (exited_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) exited_ = true;
    return exited_;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  bool exited_ = false;
  long sleepsWhenWaiting_ = -1;
};

// --- figures

struct Figure {
  std::string name;
  std::vector<double> ratios;
  double reference = 0, program = 0;  // medians, for the notes
  std::string unit;
  long peakKb = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void print(const Figure& f) {
  std::vector<double> r = f.ratios;
  std::sort(r.begin(), r.end());
  std::printf("%-34s min %6.2fx  median %6.2fx   (%s: program %.4g, reference %.4g", f.name.c_str(),
              r.empty() ? 0 : r.front(), median(r), f.unit.c_str(), f.program, f.reference);
  if (f.peakKb > 0) std::printf(", peak %ld kB", f.peakKb);
  std::printf(")\n");
  std::fflush(stdout);
}

template <class Ref, class Prog>
Figure pairs(const std::string& name, int n, Ref reference, Prog program, long* peak = nullptr) {
  Figure f{name, {}, 0, 0, "s", 0};
  std::vector<double> refs, progs;
  for (int i = 0; i < n; ++i) {
    double r = reference();
    double p = program();
    refs.push_back(r);
    progs.push_back(p);
    f.ratios.push_back(p / r);
  }
  f.reference = median(refs);
  f.program = median(progs);
  if (peak) f.peakKb = *peak;
  return f;
}

// --- tournaments made with the program's own code

std::int16_t n16(int v) { return static_cast<std::int16_t>(v); }

// Every board played at every table, every number of the round seated once per board; some
// results split or adjusted.
void makeScoredRound(const std::string& path, int sections, int tables) {
  DiskFiles files;
  Tournament t;
  t.fileName = path;
  t.header.name = "Bench";
  t.header.roundCount = 1;
  t.header.sectionCount = static_cast<std::uint8_t>(sections);
  t.header.boardCount = kMaxBoards;
  t.header.kind = static_cast<std::uint8_t>(TournamentKind::pairs);
  applySettingsDefaults(t.header);
  t.currentRound = 1;
  if (!allocateTravellers(t).ok() || !createTournamentFile(files, t).ok()) fail("cannot create");
  std::uint64_t seed = 17;
  static const int kScores[] = {42, 45, 17, -5, -10, 62, 65, 14, 11, -11, -42, -62, 0, 9, 12};
  for (int b = 1; b <= kMaxBoards; ++b) {
    for (int s = 1; s <= sections; ++s) {
      Traveller& tr = t.traveller(b, s);
      const int base = (s - 1) * 2 * tables;
      for (int k = 1; k <= tables; ++k) {
        TravellerLine& l = tr.line(k);
        const int moved = (k - 1 + b) % tables;
        l.numbers = {n16(base + k), 0, n16(base + tables + moved + 1), 0};
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int roll = static_cast<int>((seed >> 33) % 100);
        const int score = kScores[(seed >> 40) % std::size(kScores)];
        l.score = {n16(score), n16(-score)};
        l.scoreKind = {ScoreKind::points, ScoreKind::points};
        if (roll < 3) l.score = {n16(score), n16(-score - 3)};
        if (roll >= 3 && roll < 5) l.scoreKind = {ScoreKind::adjusted60, ScoreKind::adjusted40};
      }
      tr.saved = 0;
    }
  }
  if (!writeBackAllUnsaved(files, t).ok()) fail("cannot store the round");
}

void makeEmptyTournament(const std::string& path) {
  DiskFiles files;
  Tournament t;
  t.fileName = path;
  t.header.name = "Bench";
  t.header.roundCount = 1;
  t.header.sectionCount = 1;
  t.header.boardCount = kMaxBoards;
  t.header.kind = static_cast<std::uint8_t>(TournamentKind::pairs);
  applySettingsDefaults(t.header);
  t.currentRound = 1;
  if (!allocateTravellers(t).ok() || !createTournamentFile(files, t).ok()) fail("cannot create");
}

// --- the references

double timeProcess(const std::vector<std::string>& argv, const std::string& dir) {
  auto t0 = Stopwatch::now();
  PtyRun run(argv, dir);
  run.untilExit();
  return secondsSince(t0);
}

bool writeThrough(const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".ref~";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            fdatasync(fd) == 0;
  ::close(fd);
  return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

// The bare file work of a scoring run: the round read at once, the files written through.
double scoringReference(const std::string& dir, const std::string& lis, std::size_t roundBytes,
                        const std::map<std::string, std::string>& outputs) {
  auto t0 = Stopwatch::now();
  int fd = ::open((dir + "/" + lis).c_str(), O_RDONLY | O_CLOEXEC);
  std::string buf(roundBytes, '\0');
  if (fd < 0 || pread(fd, buf.data(), roundBytes, kRecordSize) != static_cast<ssize_t>(roundBytes))
    fail("reference read");
  ::close(fd);
  for (const auto& [name, bytes] : outputs)
    if (!writeThrough(dir + "/ref-" + name, bytes)) fail("reference write");
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fsync(dfd);
  ::close(dfd);
  return secondsSince(t0);
}

// --- P3's reference: the changed cells and the cheapest way there, xterm's strings

int digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }
int utf8Length(std::uint8_t cp437) { return cp437 >= 0x20 && cp437 < 0x7f ? 1 : 3; }

struct Pen {
  int x, y;
  int attr;
};

// Bytes to move from (x, y) to (tx, ty): the absolute address or a relative move, and moving
// right by writing the cells in between when they carry the pen's attribute.
int motionBytes(const TextScreen& s, const Pen& p, int tx, int ty) {
  if (p.x == tx && p.y == ty) return 0;
  int best = 4 + digits(ty) + digits(tx);  // \e[y;xH
  int vertical = 0;
  if (ty > p.y) vertical = std::min(ty - p.y, 3 + digits(ty - p.y));  // \n or \e[nB
  if (ty < p.y) vertical = p.y - ty == 1 ? 3 : 3 + digits(p.y - ty);  // \e[A or \e[nA
  int horizontal = 0;
  if (tx > p.x) {
    const int n = tx - p.x;
    horizontal = n == 1 ? 3 : 3 + digits(n);  // \e[C or \e[nC
    bool same = true;
    int cells = 0;
    for (int x = p.x; x < tx; ++x) {
      same = same && s.cell(x, ty).attr == p.attr;
      cells += utf8Length(s.cell(x, ty).ch);
    }
    if (same) horizontal = std::min(horizontal, cells);
  } else if (tx < p.x) {
    const int n = p.x - tx;
    horizontal = std::min({n, 3 + digits(n), 1 + (tx == 1 ? 0 : 3 + digits(tx - 1))});
  }
  horizontal = std::min(horizontal, 3 + digits(tx));  // \e[xG
  return std::min(best, vertical + horizontal);
}

int sgrBytes(int from, int to) {
  int n = 0;
  if ((from & 0x0F) != (to & 0x0F)) n += 5;  // \e[3xm or \e[9xm
  if ((from & 0x70) != (to & 0x70)) n += 5;  // \e[4xm
  return n;
}

int referenceBytes(const TextScreen& a, const TextScreen& b) {
  Pen pen{a.cursorX(), a.cursorY(), -1};
  int bytes = 0;
  for (int y = 1; y <= kScreenHeight; ++y) {
    for (int x = 1; x <= kScreenWidth; ++x) {
      const Cell& c = b.cell(x, y);
      if (c.ch == a.cell(x, y).ch && c.attr == a.cell(x, y).attr) continue;
      if (pen.attr < 0) pen.attr = c.attr;  // the pen starts in the colours it needs
      bytes += motionBytes(b, pen, x, y) + sgrBytes(pen.attr, c.attr) + utf8Length(c.ch);
      pen = {x + 1, y, c.attr};
    }
  }
  return bytes + motionBytes(b, pen, b.cursorX(), b.cursorY());
}

class ScreensConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  RawKey readKey() override {
    seen.push_back(lastPresented);
    return ScriptedConsole::readKey();
  }
  std::vector<TextScreen> seen;
};

class NoPrinter : public Printer {
 public:
  bool print(const std::string&) override { return true; }
};

// The screens before each key of the script, with the program in memory.
std::vector<TextScreen> screensOf(const std::string& lisBytes, const std::string& script) {
  ScreensConsole console(script);
  MemoryFiles files;
  files.data["KEYS.LIS"] = lisBytes;
  FixedClock clock{DateTime{}};
  NoPrinter printer;
  App app(console, files, clock, printer);
  try {
    app.run({"KEYS.LIS"});
  } catch (const ScriptExhausted&) {
  }
  console.seen.push_back(console.lastPresented);
  return console.seen;
}

// P3: bytes for a digit and for Enter storing "42", in the entry screen of an empty round.
void measureKeystrokes(const std::string& binary, const std::string& dir) {
  makeEmptyTournament(dir + "/KEYS.LIS");
  std::vector<std::size_t> sent;
  long peak = 0;
  {
    PtyRun run({binary, "KEYS.LIS"}, dir);
    run.send("\rz");
    run.untilWaiting();
    for (const char* key : {"4", "2", "\r"}) {
      run.send(key);
      sent.push_back(run.untilWaiting().size());
    }
    peak = run.peakKb();
  }
  const std::vector<TextScreen> screens =
      screensOf(readWhole(dir + "/KEYS.LIS"), "{Enter}z42{Enter}");
  if (screens.size() < 6) fail("the entry screen was not reached in memory");
  // screens[2] waits for "4", [3] for "2", [4] for Enter, [5] after it.
  const int refDigit = referenceBytes(screens[2], screens[3]);
  const int refEnter = referenceBytes(screens[4], screens[5]);
  print({"P3 bytes for a digit",
         {double(sent[0]) / refDigit},
         double(refDigit),
         double(sent[0]),
         "bytes",
         peak});
  print({"P3 bytes for Enter storing 42",
         {double(sent[2]) / refEnter},
         double(refEnter),
         double(sent[2]),
         "bytes",
         peak});
}

}  // namespace
}  // namespace turnaj

int main(int argc, char** argv) {
  using namespace turnaj;
  if (argc < 2) fail("usage: side_by_side TURNAJ_BINARY [WORK_DIR]");
  const std::string binary = fs::absolute(argv[1]).string();
  const std::string dir = fs::absolute(argc > 2 ? argv[2] : "side-by-side-work").string();
  const char* pairsEnv = std::getenv("TURNAJ_BENCH_PAIRS");
  const int n = std::max(1, pairsEnv ? std::atoi(pairsEnv) : 5);
  const char* onlyEnv = std::getenv("TURNAJ_BENCH_ONLY");
  const std::string only = onlyEnv ? onlyEnv : "P1 P2 P3 P4";
  auto wanted = [&](const char* c) { return only.find(c) != std::string::npos; };
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::printf("side by side, %d pairs a case, %s\n", n, binary.c_str());

  // P1: the largest tournament through the create dialog.
  const std::string big = "BIG.LIS";
  const std::uint64_t bigBytes = (1 + 255ULL * kMaxBoards * kMaxSections) * kRecordSize;
  long peak = 0;
  auto create = [&] {
    fs::remove(dir + "/" + big);
    auto t0 = Stopwatch::now();
    PtyRun run({binary, big}, dir);
    run.send(
        "A"
        "Bench\r"
        "P"
        "255\r"
        "20\r"
        "1\r");
    run.untilWaiting();
    double s = secondsSince(t0);
    peak = std::max(peak, run.peakKb());
    if (fs::file_size(dir + "/" + big) != bigBytes) fail("the tournament was not created whole");
    return s;
  };
  auto dd = [&] {
    fs::remove(dir + "/dd.out");
    return timeProcess(
        {"dd", "if=/dev/zero", "of=dd.out", "bs=1M", "count=" + std::to_string(bigBytes),
         "iflag=count_bytes", "conv=fdatasync", "status=none"},
        dir);
  };
  if (wanted("P1") || wanted("P4")) {
    if (wanted("P1")) {
      print(pairs("P1 create 255 rounds x 20 sections", n, dd, create, &peak));
      fs::remove(dir + "/dd.out");
    } else {
      create();
    }
  }

  // P4: start-up with that file, to the main menu.
  peak = 0;
  auto startUp = [&] {
    auto t0 = Stopwatch::now();
    PtyRun run({binary, big}, dir);
    run.send("\r");
    run.untilWaiting();
    double s = secondsSince(t0);
    peak = std::max(peak, run.peakKb());
    return s;
  };
  auto tput = [&] { return timeProcess({"tput", "clear"}, dir); };
  if (wanted("P4")) print(pairs("P4 start-up, 121 MB file", n, tput, startUp, &peak));
  if (wanted("P4")) {
    makeEmptyTournament(dir + "/SMALL.LIS");
    auto small = [&] {
      auto t0 = Stopwatch::now();
      PtyRun run({binary, "SMALL.LIS"}, dir);
      run.send("\r");
      run.untilWaiting();
      return secondsSince(t0);
    };
    print(pairs("P4 start-up, one section", n, tput, small));
  }
  fs::remove(dir + "/" + big);

  // P2: the scoring run of the largest rounds.
  struct Round {
    const char* name;
    int sections, tables;
  };
  for (const Round& r : {Round{"P13.LIS", 13, 19}, Round{"P20.LIS", 20, 12}}) {
    if (!wanted("P2")) break;
    makeScoredRound(dir + "/" + r.name, r.sections, r.tables);
    const std::string base = std::string(r.name).substr(0, 3);
    std::map<std::string, std::string> outputs;
    peak = 0;
    const std::vector<std::string> written = {base + ".VY1", base + ".IV1", base + ".kor"};
    auto scoring = [&] {
      for (const std::string& name : written) fs::remove(dir + "/" + name);
      PtyRun run({binary, r.name}, dir);
      run.send("\rt");
      run.untilWaiting();
      auto t0 = Stopwatch::now();
      run.send("v");
      const std::string seen = run.untilWaiting();
      double s = secondsSince(t0);
      peak = std::max(peak, run.peakKb());
      // Both results files; the corrections file when the average-plus rule added some.
      outputs.clear();
      for (const std::string& name : written) {
        const std::string path = dir + "/" + name;
        if (fs::exists(path)) {
          outputs[name] = readWhole(path);
        } else if (name != written.back()) {
          std::fwrite(seen.data(), 1, seen.size(), stderr);
          fail("the scoring run wrote no " + name);
        }
      }
      return s;
    };
    scoring();  // what the program writes, for the reference to write too
    const std::size_t roundBytes = static_cast<std::size_t>(r.sections) * kMaxBoards * kRecordSize;
    auto reference = [&] { return scoringReference(dir, r.name, roundBytes, outputs); };
    print(pairs(std::string("P2 scoring run ") + std::to_string(r.sections) + " x " +
                    std::to_string(r.tables) + " tables",
                n, reference, scoring, &peak));
  }

  if (wanted("P3")) measureKeystrokes(binary, dir);
  fs::remove_all(dir);
  return 0;
}
