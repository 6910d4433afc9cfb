// The program as it is installed: `cmake --install` into a scratch prefix puts the binary, the
// manual page and the sample in their places, the manual reads without a warning, and the
// Debian package carries the same with its dependencies and passes lintian. Installing the
// package into the machine is left to CI (CI set), where the machine is there to be changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/detached_run.h"
#include "support/files.h"

namespace turnaj::e2e {

namespace {

namespace fs = std::filesystem;

const std::string kVersion = TURNAJ_VERSION;
const fs::path kExamples = fs::path(TURNAJ_TESTDATA) / ".." / ".." / "examples";

// The files under root, by their paths from it.
std::vector<std::string> filesUnder(const fs::path& root) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (!e.is_directory()) out.push_back(fs::relative(e.path(), root).string());
  std::ranges::sort(out);
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::size_t letters(const std::string& utf8) {
  return static_cast<std::size_t>(std::ranges::count_if(
      utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The manual page as man shows it on a terminal of 80 columns; its warnings in err.
Ran renderedManual(const std::string& dir, const std::string& page) {
  return runDetached(dir, {"/usr/bin/man", "-l", "--warnings", page}, {"MANWIDTH=80"});
}

void expectAReadableManual(const std::string& dir, const std::string& page) {
  const Ran man = renderedManual(dir, page);
  EXPECT_EQ(man.exitCode, 0) << man.err;
  EXPECT_EQ(man.err, "");  // not a warning from groff
  for (const char* heading :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "MAIN MENU", "PRINT MENU", "ENTRY SCREEN",
        "FILES", "ENVIRONMENT", "EXIT STATUS", "EXAMPLES"})
    EXPECT_NE(man.out.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
  for (const std::string& word :
       {std::string("--help"), std::string("--version"), std::string("--publish"),
        std::string("--movement"), std::string("turnaj ") + kVersion, std::string("JMENA.TXT"),
        std::string("TISK.TXT"), std::string("base.kor"), std::string("CUPS_SERVER")})
    EXPECT_NE(man.out.find(word), std::string::npos) << word;
  for (const std::string& line : linesOf(man.out)) EXPECT_LE(letters(line), 80u) << line;
}

// The package of this build, made in dir/out by CPack; its path, empty when it was not made.
std::string madePackage(const std::string& dir) {
  const Ran made =
      runDetached(dir, {TURNAJ_CPACK, "-G", "DEB", "--config",
                        std::string(TURNAJ_BUILD_DIR) + "/CPackConfig.cmake", "-B", dir + "/out"});
  EXPECT_EQ(made.exitCode, 0) << made.out << made.err;
  for (const auto& e : fs::directory_iterator(dir + "/out"))
    if (e.path().extension() == ".deb") return e.path().string();
  ADD_FAILURE() << "no package: " << made.out << made.err;
  return "";
}

}  // namespace

TEST(Install, PutsTheProgramTheManualAndTheSampleUnderThePrefix) {
  testing::TempDir dir("turnaj-install");
  const fs::path prefix = dir.path() / "prefix";
  const Ran install = runDetached(dir.path().string(), {TURNAJ_CMAKE, "--install", TURNAJ_BUILD_DIR,
                                                        "--prefix", prefix.string()});
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

  std::vector<std::string> expected{"bin/turnaj", "share/doc/turnaj/changelog.gz",
                                    "share/doc/turnaj/copyright", "share/man/man1/turnaj.1.gz"};
  for (const auto& e : fs::directory_iterator(kExamples))
    expected.push_back("share/doc/turnaj/examples/" + e.path().filename().string());
  std::ranges::sort(expected);
  EXPECT_EQ(filesUnder(prefix), expected);
  for (const auto& e : fs::directory_iterator(kExamples))
    EXPECT_EQ(testing::readFile(prefix / "share/doc/turnaj/examples" / e.path().filename()),
              testing::readFile(e.path()))
        << e.path();

  const Ran version = runDetached(dir.path().string(), {(prefix / "bin/turnaj").string(), "-V"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "turnaj " + kVersion + "\n");

  expectAReadableManual(dir.path().string(), (prefix / "share/man/man1/turnaj.1.gz").string());
  // The licence, in Debian's machine-readable form.
  const std::string copyright = testing::readFile(prefix / "share/doc/turnaj/copyright");
  EXPECT_TRUE(
      copyright.starts_with("Format: https://www.debian.org/doc/packaging-manuals/"
                            "copyright-format/1.0/\n"))
      << copyright;
  EXPECT_NE(copyright.find("\nLicense: Expat\n Permission is hereby granted"), std::string::npos)
      << copyright;
}

TEST(Package, CarriesTheProgramWithItsDependenciesAndPassesLintian) {
  if (TURNAJ_SANITIZED) GTEST_SKIP() << "the package is made from the plain build";
  testing::TempDir dir("turnaj-package");
  const std::string d = dir.path().string();
  const std::string deb = madePackage(d);
  ASSERT_FALSE(deb.empty());
  EXPECT_TRUE(fs::path(deb).filename().string().starts_with("turnaj_" + kVersion + "_")) << deb;

  std::map<std::string, std::string> field;
  for (const char* name : {"Package", "Version", "Depends", "Recommends", "Section", "Maintainer"})
    field[name] = runDetached(d, {"/usr/bin/dpkg-deb", "-f", deb, name}).out;
  EXPECT_EQ(field["Package"], "turnaj\n");
  EXPECT_EQ(field["Version"], kVersion + "\n");
  // From the libraries the binary links: the C and C++ libraries and terminfo.
  for (const char* library : {"libc6 ", "libstdc++6 ", "libtinfo6 "})
    EXPECT_NE(field["Depends"].find(library), std::string::npos) << field["Depends"];
  EXPECT_EQ(field["Recommends"], "libdds0, cups-client\n");
  EXPECT_EQ(field["Section"], "misc\n");
  EXPECT_NE(field["Maintainer"].find('@'), std::string::npos);

  const std::string contents = runDetached(d, {"/usr/bin/dpkg-deb", "-c", deb}).out;
  for (const char* path :
       {"./usr/bin/turnaj", "./usr/share/man/man1/turnaj.1.gz", "./usr/share/doc/turnaj/copyright",
        "./usr/share/doc/turnaj/changelog.gz", "./usr/share/doc/turnaj/examples/DEMO.LIS"})
    EXPECT_NE(contents.find(std::string(path) + "\n"), std::string::npos) << path << contents;

  // No error and no warning; what lintian only remarks on is listed in README.md.
  const Ran lint = runDetached(d, {"/usr/bin/lintian", deb}, {"HOME=" + d});
  EXPECT_EQ(lint.exitCode, 0) << lint.out << lint.err;
  for (const std::string& line : linesOf(lint.out))
    EXPECT_FALSE(line.starts_with("E:") || line.starts_with("W:")) << line;
}

// Into the machine and out again, only where the machine is there for it.
TEST(Package, InstallsRunsAndRemovesCleanly) {
  if (TURNAJ_SANITIZED) GTEST_SKIP() << "the package is made from the plain build";
  if (std::getenv("CI") == nullptr) GTEST_SKIP() << "dpkg -i and dpkg -r run in CI only";
  testing::TempDir dir("turnaj-package");
  const std::string d = dir.path().string();
  const std::vector<std::string> sudo =
      geteuid() == 0 ? std::vector<std::string>{} : std::vector<std::string>{"/usr/bin/sudo", "-n"};
  const std::string adminPath = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
  // A turnaj the machine already has is not ours to take away.
  if (runDetached(d, {"/usr/bin/dpkg-query", "-W", "turnaj"}).exitCode == 0)
    GTEST_SKIP() << "turnaj is installed on this machine already";
  auto dpkg = [&](const std::vector<std::string>& args) {
    std::vector<std::string> command = sudo;
    command.emplace_back("/usr/bin/dpkg");
    command.insert(command.end(), args.begin(), args.end());
    return runDetached(d, command, {adminPath});
  };
  const std::string deb = madePackage(d);
  ASSERT_FALSE(deb.empty());
  const Ran installed = dpkg({"-i", deb});
  EXPECT_EQ(installed.exitCode, 0) << installed.out << installed.err;
  if (installed.exitCode == 0) {
    const Ran version = runDetached(d, {"/usr/bin/turnaj", "--version"});
    EXPECT_EQ(version.out, "turnaj " + kVersion + "\n");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(runDetached(d, {"/usr/bin/man", "-w", "turnaj"}).out,
              "/usr/share/man/man1/turnaj.1.gz\n");
  }
  // Removed however far the install came, so the machine is left as it was.
  const Ran removed = dpkg({"-r", "turnaj"});
  EXPECT_EQ(removed.exitCode, 0) << removed.out << removed.err;
  EXPECT_FALSE(fs::exists("/usr/bin/turnaj"));
  EXPECT_FALSE(fs::exists("/usr/share/man/man1/turnaj.1.gz"));
}

}  // namespace turnaj::e2e
