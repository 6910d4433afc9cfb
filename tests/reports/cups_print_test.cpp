// The printer target against a real print spooler: a private CUPS scheduler of the test's own
// (own configuration, socket, port and spool), a file: queue writing PostScript, and lp
// reached through CUPS_SERVER exactly as the program reaches it.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/output_channel.h"
#include "platform/memory_files.h"
#include "platform/printer.h"
#include "support/files.h"
#include "support/process.h"

namespace turnaj {
namespace {

namespace fs = std::filesystem;

const char* const kQueuePpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";

using testing::CommandResult;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Runs a command without a shell and collects what it writes, stdout and stderr together.
CommandResult run(const std::vector<std::string>& command) {
  return testing::runCommand(command, testing::Output::capturedWithErrors);
}

// The scheduler's full path: the usual sbin folders, then PATH; empty when not installed.
std::string cupsdPath() {
  std::string dirs = "/usr/sbin:/sbin:/usr/local/sbin";
  if (const char* path = std::getenv("PATH")) dirs += std::string(":") + path;
  std::stringstream list(dirs);
  std::string dir;
  while (std::getline(list, dir, ':')) {
    std::string p = dir + "/cupsd";
    if (!dir.empty() && access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

int freeLoopbackPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
    port = ntohs(a.sin_port);
  }
  close(s);
  return port;
}

// Sets (or, given no value, unsets) an environment variable for the test's lifetime and puts
// the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A private scheduler: started in SetUp, always stopped in TearDown.
class PrivateCups : public ::testing::Test {
 protected:
  void SetUp() override {
    cupsd_ = cupsdPath();
    if (cupsd_.empty()) GTEST_SKIP() << "cupsd is not installed";
    ASSERT_FALSE(dir_.path().empty());
    const fs::path d = dir_.path();
    for (const char* sub : {"spool", "tmp", "log", "cache", "state", "out", "run"}) {
      fs::create_directories(d / sub);
    }
    // The scheduler insists on its own ownership of the spool and temporary directories.
    const struct group* lpGroup = getgrnam("lp");
    ASSERT_NE(lpGroup, nullptr) << "no lp group";
    const gid_t lp = lpGroup->gr_gid;
    ASSERT_EQ(chown((d / "spool").c_str(), 0, lp), 0);
    ASSERT_EQ(chown((d / "tmp").c_str(), 0, lp), 0);
    chmod((d / "spool").c_str(), 0710);
    chmod((d / "tmp").c_str(), 01770);

    socket_ = (d / "run" / "cups.sock").string();
    const int port = freeLoopbackPort();
    ASSERT_GT(port, 0);
    writeFile(d / "cupsd.conf",
              "Listen 127.0.0.1:" + std::to_string(port) + "\n" + "Listen " + socket_ + "\n" +
                  "LogLevel info\nErrorPolicy abort-job\nBrowsing No\nWebInterface No\n"
                  "DefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                  "</Policy>\n");
    writeFile(d / "cups-files.conf",
              "FileDevice Yes\nServerRoot " + d.string() + "\nRequestRoot " +
                  (d / "spool").string() + "\nTempDir " + (d / "tmp").string() + "\nCacheDir " +
                  (d / "cache").string() + "\nStateDir " + (d / "state").string() + "\nErrorLog " +
                  (d / "log/error_log").string() + "\nAccessLog " +
                  (d / "log/access_log").string() + "\nPageLog " + (d / "log/page_log").string() +
                  "\nSystemGroup root\nPrintcap /dev/null\n");

    env_.emplace("CUPS_SERVER", socket_);
    // The clients must see nothing of this machine's own printing setup: a default destination
    // from the environment, from the user's or the system's lpoptions, or a client.conf.
    clientEnv_.emplace_back("PRINTER", std::nullopt);
    clientEnv_.emplace_back("LPDEST", std::nullopt);
    clientEnv_.emplace_back("HOME", d.string());
    clientEnv_.emplace_back("CUPS_SERVERROOT", d.string());
    startScheduler();
    ASSERT_TRUE(schedulerRunning()) << readFile(d / "log/error_log");
  }

  void TearDown() override { stopScheduler(); }

  void startScheduler() {
    const fs::path d = dir_.path();
    std::vector<std::string> args = {
        cupsd_, "-f", "-c", (d / "cupsd.conf").string(), "-s", (d / "cups-files.conf").string()};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (d / "log/cupsd.out").string();
    pid_ = fork();
    if (pid_ == 0) {
      // The scheduler goes with the test even when the test dies without its TearDown.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      int in = open("/dev/null", O_RDONLY);
      int log = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in, STDIN_FILENO);
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    if (pid_ < 0) pid_ = 0;
    // Bounded wait for the scheduler to answer on its socket.
    for (int i = 0; i < 200 && pid_ > 0 && !schedulerRunning(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  void stopScheduler() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

  static bool schedulerRunning() {
    CommandResult r = run({"lpstat", "-r"});
    return r.exitCode == 0 && r.out.find("scheduler is running") != std::string::npos;
  }

  // A file: queue, the default destination, writing PostScript with readable text.
  static void addQueue(const fs::path& output) {
    ASSERT_EQ(access(kQueuePpd, R_OK), 0) << kQueuePpd << " missing (printer-driver-cups-pdf)";
    CommandResult add =
        run({"lpadmin", "-p", "turnaj_test", "-E", "-v", "file://" + output.string(), "-P",
             kQueuePpd, "-o", "pdftops-renderer-default=pdftocairo"});
    ASSERT_EQ(add.exitCode, 0) << add.out;
    CommandResult def = run({"lpadmin", "-d", "turnaj_test"});
    ASSERT_EQ(def.exitCode, 0) << def.out;
  }

  // Bounded wait until no job is left unfinished.
  static bool jobsFinished() {
    for (int i = 0; i < 600; ++i) {
      CommandResult r = run({"lpstat", "-W", "not-completed", "-o"});
      if (r.exitCode == 0 && r.out.empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  TempDir dir_{"turnaj-print"};
  std::string cupsd_;
  std::string socket_;
  pid_t pid_ = 0;
  std::optional<ScopedEnv> env_;
  std::list<ScopedEnv> clientEnv_;
};

TEST_F(PrivateCups, ReportThroughTheChannelBecomesOneJobOnTheDefaultQueue) {
  const fs::path output = dir_.path() / "out" / "report.ps";
  addQueue(output);

  MemoryFiles files;
  SpoolerPrinter printer;
  OutputChannel channel(files, printer);
  ASSERT_EQ(channel.open(OutputTarget::printer), OutputFailure::none);
  channel.writeLine("     Klubovy turnaj");
  channel.writeLine("  1.   12  Novak - Svoboda                              58.33 %");
  EXPECT_EQ(channel.close(), OutputFailure::none);

  ASSERT_TRUE(jobsFinished());
  CommandResult completed = run({"lpstat", "-W", "completed", "-o"});
  EXPECT_NE(completed.out.find("turnaj_test-1"), std::string::npos) << completed.out;
  EXPECT_EQ(completed.out.find("turnaj_test-2"), std::string::npos) << "one report, one job";

  ASSERT_TRUE(fs::exists(output)) << readFile(dir_.path() / "log/error_log");
  CommandResult text = run({"ps2ascii", output.string()});
  ASSERT_EQ(text.exitCode, 0) << text.out;
  EXPECT_NE(text.out.find("Klubovy turnaj"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Novak - Svoboda"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("58.33 %"), std::string::npos) << text.out;
}

// A name from a UTF-8 names file and the tournament's name typed in the PC character set reach
// the printed page as their letters. The job goes through PDF to the queue's PostScript, whose
// text Ghostscript reads back letter by letter (the PDF of the text filter maps no glyph back
// to its letter, so the page is read instead).
TEST_F(PrivateCups, AccentedNamesArePrintedAsTheirLetters) {
  const fs::path output = dir_.path() / "out" / "report.ps";
  addQueue(output);

  MemoryFiles files;
  SpoolerPrinter printer;
  OutputChannel channel(files, printer);
  ASSERT_EQ(channel.open(OutputTarget::printer), OutputFailure::none);
  channel.writeLine("     Podzimn\xA1 poh\xA0r");
  channel.writeLine("  1.    2  Dvo\u0159\u00E1k - \u010Cern\u00FD", TextEncoding::utf8);
  EXPECT_EQ(channel.close(), OutputFailure::none);
  ASSERT_TRUE(jobsFinished());
  ASSERT_TRUE(fs::exists(output)) << readFile(dir_.path() / "log/error_log");

  CommandResult text = run({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite",
                            "-sOutputFile=-", output.string()});
  ASSERT_EQ(text.exitCode, 0) << text.out;
  EXPECT_NE(text.out.find("Podzimn\u00ED poh\u00E1r"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Dvo\u0159\u00E1k - \u010Cern\u00FD"), std::string::npos) << text.out;
}

TEST_F(PrivateCups, StoppedSchedulerIsAPrinterFault) {
  addQueue(dir_.path() / "out" / "report.ps");
  stopScheduler();
  CommandResult lp = run({"lp", "-s"});
  EXPECT_NE(lp.exitCode, 0) << lp.out;

  SpoolerPrinter printer;
  EXPECT_FALSE(printer.print("\r\nreport\r\n"));
}

// A spooler that fails or cannot be started is the channel's printer failure, which the
// screens show as the printer message; the report is not kept open.
class PrinterFault : public ::testing::Test {
 protected:
  static void printThrough(Printer& printer) {
    MemoryFiles files;
    OutputChannel channel(files, printer);
    ASSERT_EQ(channel.open(OutputTarget::printer), OutputFailure::none);
    channel.writeLine("report");
    EXPECT_EQ(channel.close(), OutputFailure::printer);
    EXPECT_FALSE(channel.isOpen());
    EXPECT_TRUE(channel.takeNote().empty());
  }
};

TEST_F(PrinterFault, FailingSpoolerCommand) {
  TempDir bin{"turnaj-print"};
  ASSERT_FALSE(bin.path().empty());
  const fs::path lp = bin.path() / "lp";
  writeFile(lp,
            "#!/bin/sh\ncat >/dev/null\necho 'lp: The printer or class does not exist.' >&2\n"
            "exit 1\n");
  chmod(lp.c_str(), 0755);
  const char* oldPath = std::getenv("PATH");
  ScopedEnv path("PATH", bin.path().string() + ":" + (oldPath ? oldPath : "/usr/bin:/bin"));

  SpoolerPrinter printer;
  EXPECT_FALSE(printer.print("report\r\n"));
  printThrough(printer);
}

TEST_F(PrinterFault, SpoolerThatCannotBeStarted) {
  SpoolerPrinter printer({"turnaj-no-such-spooler", "-s"});
  EXPECT_FALSE(printer.print("report\r\n"));
  printThrough(printer);
}

TEST(SpoolerPrinter, HandsTheTextOverOnStandardInput) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path copy = dir.path() / "job.txt";
  // A large report too: the spooler reads while the program writes.
  std::string text = "\r\n";
  for (int i = 0; i < 5000; ++i) text += "  " + std::to_string(i) + ". line of the report\r\n";
  SpoolerPrinter printer({"sh", "-c", "cat > \"$0\"", copy.string()});
  EXPECT_TRUE(printer.print(text));
  EXPECT_EQ(readFile(copy), text);
  // The report arrives in UTF-8 already (the output channel converts the PC character set):
  // its letters pass unchanged.
  EXPECT_TRUE(printer.print("  1.   12  Dvo\u0159\u00E1k - \u010Cern\u00FD\r\n"));
  EXPECT_EQ(readFile(copy), "  1.   12  Dvo\u0159\u00E1k - \u010Cern\u00FD\r\n");
}

TEST(SpoolerPrinter, SpoolerLeavingEarlyIsAFaultNotACrash) {
  std::string text(1 << 20, 'x');
  SpoolerPrinter quits({"sh", "-c", "exit 0"});
  EXPECT_FALSE(quits.print(text));
  SpoolerPrinter refuses({"false"});
  EXPECT_FALSE(refuses.print("x"));
}

}  // namespace
}  // namespace turnaj
