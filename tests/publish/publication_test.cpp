// Writing the publication into its folder: never over a file the tournament reads, and all of
// it or nothing.
#include "publish/publication.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Publication, AFailurePartWayLeavesThePreviousPublicationAsItWas) {
  SamplePublication p;
  p.publish();
  const auto before = p.files.data;
  // The same session with another name, then a second one: each fails at a page written
  // after many others, as on a full disk.
  PublishedRound renamed = p.round;
  renamed.tournament.header.name = "Jiny nazev";
  PublishedRound second = p.round;
  second.tournament.currentRound = 2;
  for (const PublishedRound* r : {&renamed, &second}) {
    const std::string failing = "DEMO_web/kolo-" + std::to_string(r->round()) + "-par-005.html";
    p.files.failWrites.insert(failing);
    const PublishOutcome o = writePublication(p.files, publishtest::kFolder, *r);
    EXPECT_EQ(o.storage.failure, StorageFailure::writeFailed);
    EXPECT_EQ(o.storage.fileName, failing);
    EXPECT_TRUE(o.written.empty());
    EXPECT_TRUE(p.files.data == before) << "a page was put in place";
  }
  // Once the disk takes it again, all of it is there.
  p.files.failWrites.clear();
  const PublishOutcome o = writePublication(p.files, publishtest::kFolder, renamed);
  ASSERT_TRUE(o.ok());
  EXPECT_EQ(o.written.back(), "DEMO_web/index.html");
  EXPECT_EQ(o.pages, 1 + 1 + 12 + 8);
  for (const auto& [path, bytes] : p.files.data)
    if (path.ends_with(".html")) {
      EXPECT_NE(bytes.find("Jiny nazev"), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace turnaj
