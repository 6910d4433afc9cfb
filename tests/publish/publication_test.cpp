// Writing the publication into its folder: never over a file the tournament reads, and all of
// it or nothing.
#include "publish/publication.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "publish/publish_fixture.h"
#include "publish/web_pages.h"
#include "support/files.h"

namespace turnaj {
namespace {

using publishtest::SamplePublication;

TEST(Publication, NeverWritesOverAFileTheTournamentReads) {
  struct Case {
    const char* what;
    std::string fileName, dealSetting, folder;
    std::string inTheWay;  // empty: the publication may go there
  } cases[] = {
      {"the deal file of the round", "DEMO.LIS", "DEMO-#.pbn", ".", "DEMO-1.pbn"},
      {"the same, spelt otherwise", "DEMO.LIS", "DEMO-#.pbn", "./", "DEMO-1.pbn"},
      {"no folder: the current one", "DEMO.LIS", "DEMO-#.PBN", "", "DEMO-1.PBN"},
      {"in another letter case", "DEMO.LIS", "demo-#.pbn", ".", "demo-1.pbn"},
      {"beside the tournament", "club/DEMO.LIS", "DEMO-#.pbn", "club", "club/DEMO-1.pbn"},
      {"the tournament file itself", "index.html", "DEMO#.ROZ", ".", "index.html"},
      {"a folder of its own", "DEMO.LIS", "DEMO-#.pbn", "DEMO_web", ""},
      {"deal files of another name", "DEMO.LIS", "DEMO#.ROZ", ".", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SamplePublication p;
    Tournament t;
    t.fileName = c.fileName;
    t.currentRound = 1;
    t.header.roundCount = 2;
    t.header.dealFileName = c.dealSetting;
    EXPECT_EQ(protectedFileInFolder(p.files, c.folder, t), c.inTheWay);
  }
  // Nothing is written, and the director is told which file.
  SamplePublication p;
  p.files.data["DEMO-1.pbn"] = "[Board \"1\"]\r\n{the director's commentary}\r\n";
  p.publish(1, [](Tournament& t) { t.header.dealFileName = "DEMO-#.pbn"; });
  const auto before = p.files.data;
  const PublishOutcome o = writePublication(p.files, ".", p.round);
  EXPECT_EQ(o.protectedFile, "DEMO-1.pbn");
  EXPECT_TRUE(o.written.empty());
  EXPECT_TRUE(p.files.data == before);
  EXPECT_EQ(protectedFileText(o.protectedFile), "Nelze prepsat DEMO-1.pbn, patri turnaji");
}

// A link in the folder to a file of the tournament is the file itself.
TEST(Publication, KnowsAFileOfTheTournamentThroughALink) {
  testing::TempDir dir("turnaj-publication");
  const std::string d = dir.path().string() + "/";
  std::filesystem::create_directory(d + "web");
  testing::writeFile(d + "KLB1.PBN", "deals");
  std::filesystem::create_symlink(d + "KLB1.PBN", d + "web/T-1.pbn");
  DiskFiles files;
  Tournament t;
  t.fileName = d + "T.LIS";
  t.currentRound = 1;
  t.header.roundCount = 1;
  t.header.dealFileName = d + "KLB#.PBN";
  EXPECT_EQ(protectedFileInFolder(files, d + "web", t), d + "KLB1.PBN");
  EXPECT_EQ(protectedFileInFolder(files, d + "web/", t), d + "KLB1.PBN");
  std::filesystem::remove(d + "web/T-1.pbn");
  EXPECT_EQ(protectedFileInFolder(files, d + "web", t), "");
}

// The same session under another name, and a second session, into the folder of the first.
struct Republished {
  SamplePublication p;
  std::map<std::string, std::string> before;
  PublishedRound renamed, second;
  Republished() {
    p.publish();
    before = p.files.data;
    renamed = p.round;
    renamed.tournament.header.name = "Jiny nazev";
    second = p.round;
    second.tournament.currentRound = 2;
  }
};

TEST(Publication, AFailurePartWayLeavesThePreviousPublicationAsItWas) {
  // A page that cannot be written after many others are (a full disk), or that cannot be put in
  // place after many others are: those already in place go back as they stood.
  struct Case {
    const char* what;
    std::set<std::string> MemoryFiles::*failing;
    int error;
  } cases[] = {{"written", &MemoryFiles::failWrites, ENOSPC},
               {"put in place", &MemoryFiles::failCommits, EIO}};
  for (const Case& c : cases) {
    Republished f;
    for (const PublishedRound* r : {&f.renamed, &f.second}) {
      SCOPED_TRACE(std::string(c.what) + ", session " + std::to_string(r->round()));
      const std::string failing = "DEMO_web/kolo-" + std::to_string(r->round()) + "-par-005.html";
      (f.p.files.*c.failing) = {failing};
      const PublishOutcome o = writePublication(f.p.files, publishtest::kFolder, *r);
      EXPECT_EQ(o.storage, (StorageOutcome{StorageFailure::writeFailed, failing, 0, c.error}));
      EXPECT_TRUE(o.written.empty());
      EXPECT_TRUE(f.p.files.data == f.before) << "a file was left in place";
      EXPECT_EQ(publicationFailedNote(publishtest::kFolder, o).text,
                "Publikace v DEMO_web zustava, jak byla");
    }
  }
  // A page put in place whose old text could not be read cannot go back: the publication is
  // incomplete, and the director is told so.
  Republished f;
  f.p.files.failReads = {"DEMO_web/kolo-1-par-001.html"};
  f.p.files.failCommits = {"DEMO_web/kolo-1-par-005.html"};
  PublishOutcome o = writePublication(f.p.files, publishtest::kFolder, f.renamed);
  EXPECT_EQ(o.written, std::vector<std::string>{"DEMO_web/kolo-1-par-001.html"});
  EXPECT_EQ(publicationFailedNote(publishtest::kFolder, o).text,
            "Publikace v DEMO_web je neuplna, publikujte znovu");
  // Once the disk takes it again, all of it is there.
  f.p.files.failReads.clear();
  f.p.files.failCommits.clear();
  o = writePublication(f.p.files, publishtest::kFolder, f.renamed);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.written.back(), "DEMO_web/index.html");
  EXPECT_EQ(o.pages, 1 + 1 + 12 + 8);
  for (const auto& [path, bytes] : f.p.files.data)
    if (path.ends_with(".html")) {
      EXPECT_NE(bytes.find("Jiny nazev"), std::string::npos) << path;
    }
}

// Every entry of a folder: a file by its bytes, a folder by its name.
std::map<std::string, std::string> folderEntries(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    out[e.path().filename().string()] =
        e.is_regular_file() ? testing::readFile(e.path().string()) : "(folder)";
  return out;
}

// On the disk: a page whose name a folder has taken cannot be put in place; the pages already
// put in place go back, and no temporary file is left.
TEST(Publication, OnTheDiskAPageThatCannotBePutInPlaceLeavesTheFolderAsItWas) {
  Republished f;
  const std::filesystem::path dir = f.p.onDisk("put-back");
  const std::filesystem::path taken = dir / "kolo-1-par-005.html";
  std::filesystem::remove(taken);
  std::filesystem::create_directory(taken);
  testing::writeFile((taken / "x").string(), "x");
  const auto before = folderEntries(dir);
  DiskFiles disk;
  const PublishOutcome o = writePublication(disk, dir.string(), f.renamed);
  EXPECT_EQ(o.storage, (StorageOutcome{StorageFailure::writeFailed, taken.string(), 0, EISDIR}));
  EXPECT_TRUE(o.written.empty());
  EXPECT_EQ(folderEntries(dir), before);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace turnaj
