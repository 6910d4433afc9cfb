#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/files.h"

namespace turnaj {

namespace {

namespace fs = std::filesystem;

class DiskFilesTest : public ::testing::Test {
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
  DiskFiles files;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(DiskFilesTest, ReplaceTextReplacesWholeAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(files.replaceText(dir + "T.kor", "first version, rather long\r\n"));
  EXPECT_EQ(get("T.kor"), "first version, rather long\r\n");
  ASSERT_TRUE(files.replaceText(dir + "T.kor", "second\r\n"));
  EXPECT_EQ(get("T.kor"), "second\r\n");
  EXPECT_EQ(listing(), Names{"T.kor"});
}

TEST_F(DiskFilesTest, ReplaceTextFailureKeepsTheOldFile) {
  put("T.kor", "old");
  fs::create_directory(dir + "T.kor.tmp~");  // the temporary file cannot be made
  EXPECT_FALSE(files.replaceText(dir + "T.kor", "new"));
  EXPECT_EQ(get("T.kor"), "old");
  EXPECT_FALSE(files.replaceText(dir + "missing/T.kor", "new"));
  EXPECT_FALSE(fs::exists(dir + "missing"));
}

TEST_F(DiskFilesTest, AppendTextCreatesThenAppends) {
  ASSERT_TRUE(files.appendText(dir + "TISK.TXT", "one\r\n"));
  ASSERT_TRUE(files.appendText(dir + "TISK.TXT", "two\r\n"));
  EXPECT_EQ(get("TISK.TXT"), "one\r\ntwo\r\n");
  EXPECT_FALSE(files.appendText(dir + "missing/TISK.TXT", "x"));
}

TEST_F(DiskFilesTest, ReadTextAndExists) {
  put("A.TXT", std::string("a\0b\x1a", 4));
  EXPECT_EQ(files.readText(dir + "A.TXT"), std::string("a\0b\x1a", 4));
  EXPECT_EQ(files.readText(dir + "B.TXT"), std::nullopt);
  fs::create_directory(dir + "SUB");
  EXPECT_EQ(files.readText(dir + "SUB"), std::nullopt);
  EXPECT_TRUE(files.exists(dir + "A.TXT"));
  EXPECT_FALSE(files.exists(dir + "B.TXT"));
  EXPECT_FALSE(files.exists(dir + "SUB"));
}

TEST_F(DiskFilesTest, RemoveDeletesAFile) {
  put("A.LIS", "x");
  EXPECT_TRUE(files.remove(dir + "A.LIS"));
  EXPECT_FALSE(files.exists(dir + "A.LIS"));
  EXPECT_FALSE(files.remove(dir + "A.LIS"));
}

TEST_F(DiskFilesTest, FindFilesMatchesWildcardWithoutCaseAndSkipsDirectories) {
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

TEST_F(DiskFilesTest, ResolveNameCase) {
  put("JMENA.TXT", "x");
  put("Demo.Lis", "x");
  EXPECT_EQ(resolveNameCase(files, dir + "JMENA.TXT"), dir + "JMENA.TXT");
  EXPECT_EQ(resolveNameCase(files, dir + "jmena.txt"), dir + "JMENA.TXT");
  EXPECT_EQ(resolveNameCase(files, dir + "DEMO.LIS"), dir + "Demo.Lis");
  EXPECT_EQ(resolveNameCase(files, dir + "NONE.LIS"), dir + "NONE.LIS");
  EXPECT_EQ(resolveNameCase(files, dir + "*.LIS"), dir + "*.LIS");  // never a wildcard search
}

TEST_F(DiskFilesTest, RecordFiles) {
  EXPECT_EQ(files.openRecords(dir + "T.LIS"), nullptr);
  fs::create_directory(dir + "SUB");
  EXPECT_EQ(files.openRecords(dir + "SUB"), nullptr);
  auto f = files.createRecords(dir + "T.LIS");
  ASSERT_NE(f, nullptr);
  Record a{}, b{}, got{};
  a.fill(0x11);
  b.fill(0x22);
  b[0] = 1;
  b[kRecordSize - 1] = 2;
  ASSERT_TRUE(f->write(0, a));
  ASSERT_TRUE(f->write(2, b));
  ASSERT_TRUE(f->flush());
  EXPECT_EQ(f->recordCount(), 3u);
  ASSERT_TRUE(f->read(2, got));
  EXPECT_EQ(got, b);
  EXPECT_FALSE(f->read(3, got));
  f.reset();
  EXPECT_EQ(fs::file_size(dir + "T.LIS"), 3 * kRecordSize);
  auto g = files.openRecords(dir + "T.LIS");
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
