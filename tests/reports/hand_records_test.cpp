#include "reports/hand_records.h"

#include <gtest/gtest.h>

#include "platform/memory_files.h"
#include "reports/board_reports_fixture.h"
#include "support/files.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::string dealFileText() { return testing::readFile(goldenPath("deals.roz")); }

// Line b of the 20-line deal file.
std::string dealLine(int board) {
  return splitLines(dealFileText())[static_cast<std::size_t>(board - 1)];
}

TEST(HandRecords, DiagramsMatchGolden) {
  struct Case {
    int board;
    int width;
    const char* golden;
  };
  // Board 5: a void in North's hearts, North's 11 spades, East's line ending without ";".
  for (const Case& c : {Case{1, 40, "hand_board1_w40.txt"}, Case{5, 70, "hand_board5_w70.txt"}})
    expectGolden(formatHandRecords({parseDealLine(dealLine(c.board))}, c.width), c.golden);
}

TEST(HandRecords, ElevenCardSuitIsCutAndTheRestOfTheHandIsVoid) {
  DealRecord r = parseDealLine(dealLine(5));
  EXPECT_EQ(r.suitText[0], "AKQJT987+");
  for (int s = 1; s < 4; ++s) EXPECT_EQ(r.suitText[static_cast<std::size_t>(s)], "-        ");
  EXPECT_EQ(r.suitText[4], "-        ") << "South's spade void";
  EXPECT_EQ(r.suitText[5], "AKQJT98  ");
  EXPECT_EQ(r.suitText[15], "98765432 ") << "East's clubs, the line's end read as \";\"";
  DealRecord nine = parseDealLine(" 9 - E 987654321;");
  EXPECT_EQ(nine.suitText[0], "987654321") << "nine cards still fit";
}

TEST(HandRecords, LineWithoutHandsGivesVoidsEverywhere) {
  DealRecord r = parseDealLine(" 7 B S");
  for (const auto& s : r.suitText) EXPECT_EQ(s, "-        ");
  auto lines = formatDealDiagram(r);
  EXPECT_EQ(lines[1], "| DEAL 7     -               S/ALL|");
  for (const auto& l : lines) EXPECT_EQ(l.size(), 35u);
}

TEST(HandRecords, VulnerabilityTexts) {
  const std::pair<char, const char*> cases[] = {{'N', "NS |"}, {'E', "EW |"}, {'-', "-- |"},
                                                {'B', "ALL|"}, {'b', "???|"}, {'X', "???|"}};
  for (auto [letter, text] : cases) {
    std::string line = " 3 ? W ";
    line[3] = letter;
    EXPECT_EQ(formatDealDiagram(parseDealLine(line))[1].substr(31), text) << letter;
  }
}

TEST(HandRecords, MarginsCentreTheDiagram) {
  DealRecord r = parseDealLine(dealLine(2));
  const std::tuple<int, std::size_t, std::size_t> cases[] = {
      {40, 2, 3}, {70, 17, 18}, {35, 0, 0}, {10, 0, 0}};
  for (auto [width, left, right] : cases) {
    std::string text = formatHandRecords({r}, width);
    std::string first = text.substr(0, text.find("\r\n"));
    EXPECT_EQ(first,
              std::string(left, ' ') + "+" + std::string(33, '-') + "+" + std::string(right, ' '))
        << width;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11) << width;
  }
  std::string pair = formatHandRecords({r, parseDealLine(dealLine(3))}, 70);
  EXPECT_EQ(pair.find("\r\n"), 17u + 70 + 18) << "two diagrams side by side";
}

TEST(HandRecords, FileNameReplacesEveryHash) {
  EXPECT_EQ(dealFileNameFor("DEMO#.ROZ", 3), "DEMO3.ROZ");
  EXPECT_EQ(dealFileNameFor("K#/T#.ROZ", 12), "K12/T12.ROZ");
  // No limit on the length once the round is put in.
  std::string many(40, '#');
  EXPECT_EQ(dealFileNameFor(many, 10).size(), 80u);
  EXPECT_EQ(dealFileNameFor("T.ROZ", 5), "T.ROZ");
}

class DealReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { files.data["KOLO2.ROZ"] = dealFileText(); }
  std::vector<DealRecord> read(int board, int count = 1) {
    return reader.read(files, "KOLO#.ROZ", 2, board, count);
  }
  MemoryFiles files;
  DealFileReader reader;
};

TEST_F(DealReaderTest, AscendingBoardsReadTheFileOnce) {
  for (int b = 1; b <= 20; ++b) {
    auto records = read(b);
    ASSERT_EQ(records.size(), 1u) << b;
    EXPECT_EQ(std::stoi(records[0].numberText), b);
  }
  EXPECT_EQ(reader.linesVisited(), 20);
  EXPECT_EQ(reader.rewinds(), 0);
}

TEST_F(DealReaderTest, LowerBoardRewinds) {
  ASSERT_EQ(read(12).size(), 1u);
  EXPECT_EQ(reader.position(), 13);
  auto records = read(5);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].numberText, " 5");
  EXPECT_EQ(reader.rewinds(), 1);
  ASSERT_EQ(read(5).size(), 1u) << "the same board again";
  EXPECT_EQ(reader.rewinds(), 2);
}

TEST_F(DealReaderTest, ShortFileGivesNothingAndLaterBoardsStillWork) {
  EXPECT_TRUE(read(22).empty());
  EXPECT_EQ(reader.position(), 21);
  ASSERT_EQ(read(3).size(), 1u);
  EXPECT_EQ(read(3)[0].numberText, " 3");
  // The line just after the last: the position is pushed out so that the next call rewinds.
  EXPECT_TRUE(read(21).empty());
  EXPECT_EQ(reader.position(), 1000);
  ASSERT_EQ(read(20).size(), 1u);
  // Two deals asked, one left: nothing at all.
  EXPECT_TRUE(read(20, 2).empty());
  EXPECT_EQ(read(19, 2).size(), 2u);
}

TEST_F(DealReaderTest, MissingFileOrSettingGivesNothingAndIsTriedAgain) {
  EXPECT_TRUE(reader.read(files, "", 2, 1, 1).empty());
  EXPECT_EQ(reader.position(), 0);
  EXPECT_TRUE(reader.read(files, "KOLO#.ROZ", 3, 1, 1).empty()) << "no file for round 3";
  EXPECT_FALSE(reader.isOpen());
  files.data["KOLO3.ROZ"] = dealFileText();
  EXPECT_EQ(reader.read(files, "KOLO#.ROZ", 3, 1, 1).size(), 1u);
  EXPECT_TRUE(reader.isOpen());
}

TEST_F(DealReaderTest, CloseStartsAgainFromTheFirstLine) {
  ASSERT_EQ(read(4).size(), 1u);
  reader.close();
  EXPECT_EQ(reader.position(), 0);
  files.data["KOLO2.ROZ"] = " 1 B N\r\n 2 B E\r\n";  // the file has changed meanwhile
  auto records = read(2);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].dealer, 'E');
}

TEST_F(DealReaderTest, NameInAnotherLetterCaseIsFound) {
  files.data.clear();
  files.data["kolo2.roz"] = dealFileText();
  EXPECT_EQ(read(1).size(), 1u);
  EXPECT_EQ(reader.name(), "kolo2.roz");
}

}  // namespace
}  // namespace turnaj
