#include "reports/hand_records.h"

#include <gtest/gtest.h>

#include "platform/memory_files.h"
#include "reports/board_reports_fixture.h"
#include "support/files.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::string dealFileText() {
  return testing::readFile(std::string(TURNAJ_TESTDATA) + "/deals/deals.roz");
}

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

}  // namespace
}  // namespace turnaj
