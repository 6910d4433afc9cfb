// The published pages through the programs that read them: Debian's HTML validator, tidy, on
// every page, and a real browser, headless Chromium, on the ranking and on a board. Both are
// installed by scripts/install-deps; a machine without them fails here rather than passing
// unchecked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "publish/publish_fixture.h"
#include "publish/web_pages.h"
#include "reports/board_reports_fixture.h"
#include "support/process.h"

namespace turnaj {
namespace {

using publishtest::chromium;
using publishtest::SamplePublication;

using testing::CommandResult;
using testing::Output;
using testing::runCommand;

// tidy's exit status: 0 clean, 1 warnings, 2 errors.
void expectValidPages(const std::filesystem::path& dir) {
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".html") continue;
    ++pages;
    const CommandResult tidy = runCommand({"tidy", "-q", "-e", "-utf8", entry.path().string()},
                                          Output::capturedWithErrors);
    EXPECT_GE(tidy.exitCode, 0) << "tidy did not run (scripts/install-deps installs it)";
    EXPECT_LT(tidy.exitCode, 2) << entry.path().filename() << ":\n" << tidy.out;
    if (tidy.exitCode == 1) std::cerr << entry.path().filename() << ":\n" << tidy.out;
  }
  EXPECT_GT(pages, 0);
  std::filesystem::remove_all(dir);
}

// Both sessions of the sample with the analysis, in Czech and in English; the sample with
// contracts entered at the tables; an individual in one field and two sections of pairs.
TEST(PublishedPages, PassTheHtmlValidator) {
  for (PageLanguage language : {PageLanguage::czech, PageLanguage::english}) {
    SamplePublication sample;
    sample.choices.language = language;
    sample.publish(1, [](Tournament& t) { t.header.dealAnalysis = 1; });
    sample.publish(1, [](Tournament& t) {
      t.header.dealAnalysis = 1;
      t.currentRound = 2;
    });
    expectValidPages(sample.onDisk(language == PageLanguage::czech ? "czech" : "english"));
  }
  SamplePublication tables;
  tables.publish(1, [&tables](Tournament& t) { publishtest::withJournal(tables, t); });
  expectValidPages(tables.onDisk("tables"));
  SamplePublication individual;
  individual.t = reporttest::individualRound();
  individual.publishAsItIs();
  expectValidPages(individual.onDisk("individual"));
  SamplePublication sections;
  sections.t = reporttest::pairsRound(TournamentKind::skupinovka, 3);
  sections.publishAsItIs();
  expectValidPages(sections.onDisk("sections"));
}

TEST(PublishedPages, ABrowserShowsTheRankingAndABoard) {
  SamplePublication p;
  p.publish();
  const std::filesystem::path dir = p.onDisk("browser");
  const std::filesystem::path profile = dir / ".profile";

  const CommandResult dom =
      chromium(profile, {"--dump-dom", "file://" + (dir / "kolo-1.html").string()});
  ASSERT_EQ(dom.exitCode, 0) << "chromium did not run (scripts/install-deps installs it)";
  const auto rows = publishtest::tableRows(dom.out, "ranking field-EW");
  ASSERT_EQ(rows.size(), 5u) << dom.out;
  EXPECT_EQ(rows[0][0], "Poř.");
  EXPECT_EQ(rows[1][1], "8");
  EXPECT_EQ(rows[1][2], "Kral - Ruzicka");
  EXPECT_EQ(rows[1][3], "63.89");
  EXPECT_EQ(publishtest::tableRows(dom.out, "ranking field-NS").size(), 5u);

  // A board page against an empty one of the same size: a page drawn with its deal and its
  // traveller takes far more than a blank one.
  std::ofstream(dir / "blank.html") << "<!DOCTYPE html><html><body></body></html>";
  for (const char* name : {"blank", "kolo-1-rozdani-01"}) {
    const std::filesystem::path page = dir / (std::string(name) + ".html");
    const std::filesystem::path shot = dir / (std::string(name) + ".png");
    const CommandResult ran = chromium(
        profile,
        {"--window-size=480,900", "--screenshot=" + shot.string(), "file://" + page.string()});
    ASSERT_EQ(ran.exitCode, 0) << name;
    ASSERT_TRUE(std::filesystem::exists(shot)) << name;
  }
  const auto blank = std::filesystem::file_size(dir / "blank.png");
  const auto board = std::filesystem::file_size(dir / "kolo-1-rozdani-01.png");
  EXPECT_GT(board, 4 * blank) << "the board page's screenshot is as empty as a blank page's";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace turnaj
