#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/memory_files.h"
#include "support/files.h"

namespace turnaj {

namespace {

namespace fs = std::filesystem;

// Records of a size of the test's own: the files know no size but the one they are given.
constexpr std::size_t kSize = 600;
using Rec = std::array<std::uint8_t, kSize>;

// Every test runs with temporary files of both kinds: unnamed, and named as on a file system
// without unnamed ones (a network share, a memory stick).
class DiskFilesTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch.path().empty());
    dir = scratch.path().string() + "/";
  }

  void put(const std::string& name, const std::string& bytes) {
    testing::writeFile(dir + name, bytes);
  }
  std::string get(const std::string& name) { return testing::readFile(dir + name); }
  std::vector<std::string> listing() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempDir scratch{"turnaj-files"};
  std::string dir;
  DiskFiles files{GetParam()};
};

using Names = std::vector<std::string>;

}  // namespace

TEST_P(DiskFilesTest, ReplaceTextReplacesWholeAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(files.replaceText(dir + "T.kor", "first version, rather long\r\n"));
  EXPECT_EQ(get("T.kor"), "first version, rather long\r\n");
  ASSERT_TRUE(files.replaceText(dir + "T.kor", "second\r\n"));
  EXPECT_EQ(get("T.kor"), "second\r\n");
  EXPECT_EQ(listing(), Names{"T.kor"});
}

TEST_P(DiskFilesTest, ReplaceTextFailureKeepsTheOldFileAndLeavesNothingBehind) {
  fs::create_directory(dir + "T.kor");  // nothing can be renamed over it
  put("T.kor/inside", "old");
  EXPECT_FALSE(files.replaceText(dir + "T.kor", "new"));
  EXPECT_EQ(get("T.kor/inside"), "old");
  EXPECT_EQ(listing(), Names{"T.kor"});
  EXPECT_FALSE(files.replaceText(dir + "missing/T.kor", "new"));
  EXPECT_FALSE(fs::exists(dir + "missing"));
}

TEST_P(DiskFilesTest, ReplaceTextFollowsNoLinkPlantedBesideTheFile) {
  // Links where a temporary file might be looked for: the old fixed name among them.
  put("victim", "untouched");
  for (const char* name : {"T.kor.tmp~", ".T.kor.tmp~", "T.kor~"})
    fs::create_symlink(dir + "victim", dir + name);
  put("T.kor", "old");
  ASSERT_TRUE(files.replaceText(dir + "T.kor", "new"));
  EXPECT_EQ(get("victim"), "untouched");
  EXPECT_EQ(get("T.kor"), "new");
  EXPECT_FALSE(fs::is_symlink(dir + "T.kor"));
  EXPECT_EQ(listing(), (Names{".T.kor.tmp~", "T.kor", "T.kor.tmp~", "T.kor~", "victim"}));
}

TEST_P(DiskFilesTest, ReplaceTextKeepsThePermissionBitsOfTheFileItReplacesNotOfALinksTarget) {
  auto mode = [&](const std::string& name) {
    struct stat st {};
    stat((dir + name).c_str(), &st);
    return st.st_mode & 07777;
  };
  put("T.VY1", "old");
  ASSERT_EQ(chmod((dir + "T.VY1").c_str(), 0600), 0);
  ASSERT_TRUE(files.replaceText(dir + "T.VY1", "new"));
  EXPECT_EQ(mode("T.VY1"), 0600u);
  // A new file gets what the umask leaves of rw for everyone, as any file the program makes;
  // so does one in the place of a symbolic link, which is replaced, its target left as it was.
  put("shared", "the target");
  ASSERT_EQ(chmod((dir + "shared").c_str(), 0666), 0);
  fs::create_symlink(dir + "shared", dir + "index.html");
  const mode_t mask = umask(022);
  ASSERT_TRUE(files.replaceText(dir + "T.IV1", "new"));
  ASSERT_TRUE(files.replaceText(dir + "index.html", "page"));
  umask(mask);
  EXPECT_EQ(mode("T.IV1"), 0644u);
  EXPECT_FALSE(fs::is_symlink(dir + "index.html"));
  EXPECT_EQ(mode("index.html"), 0644u);
  EXPECT_EQ(get("index.html"), "page");
  EXPECT_EQ(mode("shared"), 0666u);
  EXPECT_EQ(get("shared"), "the target");
}

TEST_P(DiskFilesTest, CreateTextWritesOnlyWhereNothingAtAllStands) {
  put("victim", "untouched");
  put("R.PNU", "typed by hand");
  fs::create_symlink(dir + "victim", dir + "link.PNU");
  fs::create_symlink(dir + "nowhere", dir + "dangling.PNU");
  ASSERT_EQ(mkfifo((dir + "fifo.PNU").c_str(), 0600), 0);  // opened for writing, it would block
  for (const char* name : {"R.PNU", "link.PNU", "dangling.PNU", "fifo.PNU"}) {
    SCOPED_TRACE(name);
    errno = 0;
    EXPECT_FALSE(files.createText(dir + name, "movement"));
    EXPECT_EQ(errno, EEXIST);
  }
  EXPECT_EQ(get("victim"), "untouched");
  EXPECT_EQ(get("R.PNU"), "typed by hand");
  EXPECT_FALSE(fs::exists(dir + "nowhere"));
  EXPECT_TRUE(fs::is_fifo(dir + "fifo.PNU"));
  const mode_t mask = umask(022);
  ASSERT_TRUE(files.createText(dir + "NEW.PNU", "movement"));
  umask(mask);
  EXPECT_EQ(get("NEW.PNU"), "movement");
  EXPECT_EQ(fs::status(dir + "NEW.PNU").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  EXPECT_EQ(listing(),
            (Names{"NEW.PNU", "R.PNU", "dangling.PNU", "fifo.PNU", "link.PNU", "victim"}));
}

TEST_P(DiskFilesTest, NewRecordFileStandsAtItsNameOnlyOnceCommitted) {
  Rec a{};
  a.fill(0x33);
  {
    auto f = files.createRecords(dir + "T.LIS", kSize);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->write(0, a));
    EXPECT_FALSE(fs::exists(dir + "T.LIS"));
  }  // dropped: nothing is left
  EXPECT_EQ(listing(), Names{});

  put("T.LIS", "an older file");
  auto f = files.createRecords(dir + "T.LIS", kSize);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->write(1, a));
  Rec got{};
  ASSERT_TRUE(f->read(1, got));
  EXPECT_EQ(got, a);
  EXPECT_EQ(get("T.LIS"), "an older file");
  ASSERT_TRUE(f->commit());
  EXPECT_EQ(fs::file_size(dir + "T.LIS"), 2 * kSize);
  EXPECT_EQ(listing(), Names{"T.LIS"});
}

TEST_P(DiskFilesTest, PreparedTextsStandAtTheirNamesOnlyOnceCommitted) {
  put("index.html", "old index");
  ASSERT_EQ(chmod((dir + "index.html").c_str(), 0640), 0);
  {
    auto dropped = files.prepareText(dir + "index.html", "never placed");
    ASSERT_NE(dropped, nullptr);
  }
  EXPECT_EQ(listing(), Names{"index.html"});  // a dropped one leaves nothing

  std::vector<std::unique_ptr<PreparedText>> prepared;
  for (const char* name : {"a.html", "index.html"})
    prepared.push_back(files.prepareText(dir + name, std::string("new ") + name));
  ASSERT_NE(prepared[0], nullptr);
  ASSERT_NE(prepared[1], nullptr);
  EXPECT_EQ(get("index.html"), "old index");
  EXPECT_FALSE(fs::exists(dir + "a.html"));
  for (auto& p : prepared) EXPECT_TRUE(p->commit());
  prepared.clear();
  EXPECT_EQ(get("a.html"), "new a.html");
  EXPECT_EQ(get("index.html"), "new index.html");
  EXPECT_EQ(fs::status(dir + "index.html").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(listing(), (Names{"a.html", "index.html"}));
  EXPECT_EQ(files.prepareText(dir + "missing/a.html", "x"), nullptr);
}

TEST_P(DiskFilesTest, SameFileKnowsAFileHoweverItIsReached) {
  put("DEMO1.PBN", "deals");
  fs::create_directory(dir + "web");
  fs::create_symlink(dir + "DEMO1.PBN", dir + "web/link.pbn");
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {dir + "DEMO1.PBN", dir + "./web/../DEMO1.PBN", true},
      {dir + "DEMO1.PBN", dir + "web/link.pbn", true},
      {dir + "web", dir + "web/.", true},
      {dir + "web", dir, false},
      {dir + "DEMO1.PBN", dir + "web/DEMO1.PBN", false},
      {dir + "none/x", dir + "none//./x", true},  // nothing there: by its spelling
      {dir + "none/x", dir + "none/y", false},
  };
  for (const Case& c : cases) EXPECT_EQ(files.sameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST_P(DiskFilesTest, WritesPastAFileSizeLimitFailAndTheProgramLivesOn) {
  // In a child, so the limit stays there: by default the kernel kills a process writing past
  // it (SIGXFSZ).
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    DiskFiles disk(GetParam());
    const std::string big(4000, 'x');
    const bool appended = disk.appendText(dir + "TISK.TXT", big);
    const bool replaced = disk.replaceText(dir + "T.kor", big);
    _exit(!appended && !replaced ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(dir + "T.kor"));
}

TEST_P(DiskFilesTest, AFailureLeavesTheSystemsReasonInErrno) {
  fs::create_directory(dir + "T.kor");
  put("WEB", "a file where a folder is wanted");
  const struct {
    const char* what;
    std::function<bool()> fails;
    int error;
  } cases[] = {
      {"replace in a missing folder", [&] { return files.replaceText(dir + "no/T.kor", "x"); },
       ENOENT},
      {"replace a folder", [&] { return files.replaceText(dir + "T.kor", "x"); }, EISDIR},
      {"append to a full disk", [&] { return files.appendText("/dev/full", "x"); }, ENOSPC},
      {"folder over a file", [&] { return files.makeDirectory(dir + "WEB"); }, ENOTDIR},
      {"remove what is not there", [&] { return files.remove(dir + "none"); }, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    errno = 0;
    EXPECT_FALSE(c.fails());
    EXPECT_EQ(errno, c.error);
  }
  errno = 0;
  EXPECT_EQ(files.openRecords(dir + "none.LIS", kSize), nullptr);
  EXPECT_EQ(errno, ENOENT);
}

TEST_P(DiskFilesTest, AppendTextCreatesThenAppends) {
  ASSERT_TRUE(files.appendText(dir + "TISK.TXT", "one\r\n"));
  ASSERT_TRUE(files.appendText(dir + "TISK.TXT", "two\r\n"));
  EXPECT_EQ(get("TISK.TXT"), "one\r\ntwo\r\n");
  EXPECT_FALSE(files.appendText(dir + "missing/TISK.TXT", "x"));
}

TEST_P(DiskFilesTest, ReadTextAndExists) {
  put("A.TXT", std::string("a\0b\x1a", 4));
  EXPECT_EQ(files.readText(dir + "A.TXT"), std::string("a\0b\x1a", 4));
  EXPECT_EQ(files.readText(dir + "B.TXT"), std::nullopt);
  fs::create_directory(dir + "SUB");
  EXPECT_EQ(files.readText(dir + "SUB"), std::nullopt);
  EXPECT_TRUE(files.exists(dir + "A.TXT"));
  EXPECT_FALSE(files.exists(dir + "B.TXT"));
  EXPECT_FALSE(files.exists(dir + "SUB"));
}

TEST_P(DiskFilesTest, RemoveDeletesAFile) {
  put("A.LIS", "x");
  EXPECT_TRUE(files.remove(dir + "A.LIS"));
  EXPECT_FALSE(files.exists(dir + "A.LIS"));
  EXPECT_FALSE(files.remove(dir + "A.LIS"));
}

TEST_P(DiskFilesTest, FindFilesMatchesWildcardWithoutCaseAndSkipsDirectories) {
  for (const char* n : {"T1.VY1", "t1.vy2", "T1.IV1", "T10.VY1", "other.txt"}) put(n, "x");
  fs::create_directory(dir + "T1.VY3");
  EXPECT_EQ(files.findFiles(dir, "t1.vy*"), (Names{"T1.VY1", "t1.vy2"}));
  EXPECT_EQ(files.findFiles(dir, "T?.*1"), (Names{"T1.IV1", "T1.VY1"}));
  EXPECT_EQ(files.findFiles(dir, "*.TXT"), (Names{"other.txt"}));
  EXPECT_EQ(files.findFiles(dir, "none*"), Names{});
  EXPECT_EQ(files.findFiles(dir + "missing/", "*"), Names{});
  // The directory may be given without its trailing slash.
  EXPECT_EQ(files.findFiles(dir.substr(0, dir.size() - 1), "T10*"), Names{"T10.VY1"});
}

TEST_P(DiskFilesTest, ResolveNameCase) {
  put("JMENA.TXT", "x");
  put("Demo.Lis", "x");
  EXPECT_EQ(resolveNameCase(files, dir + "JMENA.TXT"), dir + "JMENA.TXT");
  EXPECT_EQ(resolveNameCase(files, dir + "jmena.txt"), dir + "JMENA.TXT");
  EXPECT_EQ(resolveNameCase(files, dir + "DEMO.LIS"), dir + "Demo.Lis");
  EXPECT_EQ(resolveNameCase(files, dir + "NONE.LIS"), dir + "NONE.LIS");
  EXPECT_EQ(resolveNameCase(files, dir + "*.LIS"), dir + "*.LIS");  // never a wildcard search
}

TEST_P(DiskFilesTest, RecordFiles) {
  EXPECT_EQ(files.openRecords(dir + "T.LIS", kSize), nullptr);
  fs::create_directory(dir + "SUB");
  EXPECT_EQ(files.openRecords(dir + "SUB", kSize), nullptr);
  auto f = files.createRecords(dir + "T.LIS", kSize);
  ASSERT_NE(f, nullptr);
  Rec a{}, b{}, got{};
  a.fill(0x11);
  b.fill(0x22);
  b[0] = 1;
  b[kSize - 1] = 2;
  ASSERT_TRUE(f->write(0, a));
  ASSERT_TRUE(f->write(2, b));
  ASSERT_TRUE(f->flush());
  EXPECT_EQ(f->recordCount(), 3u);
  ASSERT_TRUE(f->read(2, got));
  EXPECT_EQ(got, b);
  EXPECT_FALSE(f->read(3, got));
  // A buffer of another size than the file's records is refused, never overrun or cut short.
  std::array<std::uint8_t, kSize + 1> wide{};
  EXPECT_FALSE(f->read(0, wide));
  EXPECT_FALSE(f->read(0, std::span(got).first(kSize - 1)));
  EXPECT_FALSE(f->write(3, std::span(a).first(kSize - 1)));
  EXPECT_EQ(f->recordCount(), 3u);
  ASSERT_TRUE(f->commit());
  f.reset();
  EXPECT_EQ(fs::file_size(dir + "T.LIS"), 3 * kSize);
  auto g = files.openRecords(dir + "T.LIS", kSize);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->read(0, got));
  EXPECT_EQ(got, a);
  // Positions past 4 GB (a very large tournament) are addressed in 64 bits.
  constexpr std::uint64_t kFar = 8'000'000;
  if (g->write(kFar, b)) {
    EXPECT_EQ(g->recordCount(), kFar + 1);
    ASSERT_TRUE(g->read(kFar, got));
    EXPECT_EQ(got, b);
  }
}

INSTANTIATE_TEST_SUITE_P(Temporaries, DiskFilesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "Unnamed" : "Named";
                         });

TEST(Paths, InputFilesAreLookedForHereFirstThenBesideTheTournament) {
  MemoryFiles files;
  files.data["JMENA.TXT"] = "here";
  files.data["club/jmena.txt"] = "beside";
  files.data["club/KLB1.PBN"] = "deals";
  files.data["other/IDCBS.TXT"] = "ids";
  struct Case {
    const char* name;
    const char* tournament;
    const char* found;
  } cases[] = {
      {"JMENA.TXT", "club/T.LIS", "JMENA.TXT"},     // the current folder first
      {"KLB1.PBN", "club/T.LIS", "club/KLB1.PBN"},  // then beside the tournament
      {"klb1.pbn", "club/T.LIS", "club/KLB1.PBN"},  // in any letter case
      {"IDCBS.TXT", "club/T.LIS", "IDCBS.TXT"},     // nowhere: as given
      {"KLB1.PBN", "T.LIS", "KLB1.PBN"},
      {"other/IDCBS.TXT", "club/T.LIS", "other/IDCBS.TXT"},
      {"/abs/KLB1.PBN", "club/T.LIS", "/abs/KLB1.PBN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(findInputFile(files, c.name, c.tournament), c.found) << c.name << " " << c.tournament;
}

TEST(Paths, DirectoryAndFileNameParts) {
  EXPECT_EQ(directoryPart("../t/T1.LIS"), "../t/");
  EXPECT_EQ(fileNamePart("../t/T1.LIS"), "T1.LIS");
  EXPECT_EQ(directoryPart("T1.LIS"), "");
  EXPECT_EQ(fileNamePart("T1.LIS"), "T1.LIS");
  EXPECT_EQ(directoryPart("/T1"), "/");
  EXPECT_EQ(fileNamePart("dir/"), "");
}

TEST(Paths, WildcardMatch) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  for (Case c : {Case{"*", "", true},
                 {"*", "abc", true},
                 {"?", "", false},
                 {"?", "a", true},
                 {"T1.VY*", "t1.vy10", true},
                 {"T1.VY*", "T1.VY", true},
                 {"T1.VY?", "T1.VY10", false},
                 {"*.kor", "DEMO.KOR", true},
                 {"*.kor", "DEMO.KORX", false},
                 {"a*b*c", "axxbyyc", true},
                 {"a*b*c", "axxbyy", false},
                 {"ABC", "abd", false},
                 {"*.*", "NODOT", false},
                 {"**x", "abx", true}}) {
    EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
  }
}

TEST(Paths, SplitLines) {
  struct Case {
    std::string text;
    Names lines;
  };
  for (const Case& c : {Case{"a\r\nb\r\n", {"a", "b"}}, Case{"a\nb", {"a", "b"}},
                        Case{"a\r\nb\x1a", {"a", "b"}}, Case{"a\r\n\x1a", {"a"}}, Case{"", {}},
                        Case{"\x1a", {}}, Case{"\r\n", {""}}, Case{"a\n\nb\n", {"a", "", "b"}},
                        Case{"mixed\r\nends\nhere\r\n", {"mixed", "ends", "here"}},
                        Case{"keeps\x1a inside\r\n", {"keeps\x1a inside"}}}) {
    EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
  }
}

}  // namespace turnaj
