#include "deals/deal_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/memory_files.h"

namespace turnaj {
namespace {

std::string dealFileText() {
  std::ifstream in(std::string(TURNAJ_TESTDATA) + "/deals/deals.roz", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Line b of the 20-line deal file.
std::string dealLine(int board) {
  return splitLines(dealFileText())[static_cast<std::size_t>(board - 1)];
}

TEST(DealLine, ElevenCardSuitIsCutAndTheRestOfTheHandIsVoid) {
  DealRecord r = parseDealLine(dealLine(5));
  EXPECT_EQ(r.suitText[0], "AKQJT987+");
  for (int s = 1; s < 4; ++s) EXPECT_EQ(r.suitText[static_cast<std::size_t>(s)], "-        ");
  EXPECT_EQ(r.suitText[4], "-        ") << "South's spade void";
  EXPECT_EQ(r.suitText[5], "AKQJT98  ");
  EXPECT_EQ(r.suitText[15], "98765432 ") << "East's clubs, the line's end read as \";\"";
  DealRecord nine = parseDealLine(" 9 - E 987654321;");
  EXPECT_EQ(nine.suitText[0], "987654321") << "nine cards still fit";
}

TEST(DealFile, FileNameReplacesEveryHash) {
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
    return reader.read(files, "KOLO#.ROZ", 2, "T.LIS", board, count);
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
  EXPECT_TRUE(reader.read(files, "", 2, "T.LIS", 1, 1).empty());
  EXPECT_EQ(reader.position(), 0);
  EXPECT_TRUE(reader.read(files, "KOLO#.ROZ", 3, "T.LIS", 1, 1).empty()) << "no file for round 3";
  EXPECT_FALSE(reader.isOpen());
  files.data["KOLO3.ROZ"] = dealFileText();
  EXPECT_EQ(reader.read(files, "KOLO#.ROZ", 3, "T.LIS", 1, 1).size(), 1u);
  EXPECT_TRUE(reader.isOpen());
  // Not in the current directory: beside the tournament file.
  files.data["club/kolo4.roz"] = dealFileText();
  EXPECT_TRUE(reader.open(files, "KOLO#.ROZ", 4, "club/T.LIS"));
  EXPECT_EQ(reader.name(), "club/kolo4.roz");
  EXPECT_FALSE(reader.open(files, "KOLO#.ROZ", 4, "T.LIS"));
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

// A deal file saved by a UTF-8 editor, a byte-order mark first and a note with Czech letters
// in the positions the reading passes over (3 and 5, after 79): positions count letters, so
// the deal reads as the plain file does.
TEST_F(DealReaderTest, Utf8FileReadsByItsPositions) {
  std::string line = dealLine(2);  // " 2 N E AK862;..."
  line.resize(79, ' ');
  std::string noted = line.substr(0, 2) + "\u010D" + line.substr(3) + " \u0158. \u010Dern\u00FD";
  files.data["KOLO2.ROZ"] = "\xEF\xBB\xBF" + dealLine(1) + "\r\n" + noted + "\r\n";
  auto records = read(2);
  ASSERT_EQ(records.size(), 1u);
  const DealRecord plain = parseDealLine(line);
  EXPECT_EQ(records[0].suitText, plain.suitText);
  EXPECT_EQ(records[0].numberText, " 2");
  EXPECT_EQ(records[0].vulnerability, 'N');
  EXPECT_EQ(records[0].dealer, 'E');
  EXPECT_EQ(read(1)[0].numberText, " 1");  // the mark is not part of the first line
}

TEST_F(DealReaderTest, NameInAnotherLetterCaseIsFound) {
  files.data.clear();
  files.data["kolo2.roz"] = dealFileText();
  EXPECT_EQ(read(1).size(), 1u);
  EXPECT_EQ(reader.name(), "kolo2.roz");
}

}  // namespace
}  // namespace turnaj
