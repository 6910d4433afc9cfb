#include "deals/pbn.h"

#include <gtest/gtest.h>

#include "core/text_fields.h"
#include "deals/deal_file.h"
#include "deals/deals_fixture.h"
#include "platform/memory_files.h"

namespace turnaj {
namespace {

using dealtest::dealFile;

// The suits of one seat as the diagram shows them, without the padding.
std::string shown(const DealRecord& r, Seat seat) {
  std::string out;
  for (int suit = 0; suit < 4; ++suit) {
    std::string s = r.suitText[suitTextIndex(seat, suit)];
    out += (suit ? "." : "") + s.substr(0, s.find_last_not_of(' ') + 1);
  }
  return out;
}

std::string game(const std::string& deal, const std::string& more = "") {
  return "[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n[Deal \"" + deal + "\"]\n" + more;
}

TEST(PbnDeal, HandsGoClockwiseFromTheFirstSeat) {
  // North AKQJ of every suit and so on, written from each seat in turn.
  const char* const kHands[] = {"AKQJ.AKQ.AKQ.AKQ", "T98.JT98.JT9.JT9", "765.765.8765.876",
                                "432.432.432.5432"};
  const std::string kFirst = "NESW";
  for (int first = 0; first < 4; ++first) {
    std::string deal = std::string(1, kFirst[static_cast<std::size_t>(first)]) + ":";
    for (int k = 0; k < 4; ++k) deal += std::string(k ? " " : "") + kHands[(first + k) % 4];
    auto records = parsePbnDeals(game(deal));
    ASSERT_EQ(records.count(1), 1u) << deal;
    const DealRecord& r = records.at(1);
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(shown(r, static_cast<Seat>(seat)), kHands[seat]) << deal << " seat " << seat;
    EXPECT_TRUE(r.cards.has_value());
  }
}

TEST(PbnDeal, WholeDealsAndDealsThatAreNot) {
  struct Case {
    const char* deal;
    bool whole;
    const char* what;
  };
  const Case cases[] = {
      {"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", true, "voids"},
      {"N:AKQJT98765432.-.-.- -.AKQJT98765432.-.- -.-.AKQJT98765432.- -.-.-.AKQJT98765432", true,
       "\"-\" voids"},
      {"n:akqjt98765432... .akqjt98765432.. ..akqjt98765432. ...akqjt98765432", true, "lower case"},
      {"N:AKQJ.AKQ.AKQ.AKQ  T98.JT98.JT9.JT9   765.765.8765.876 432.432.432.5432 ", true,
       "more blanks between hands"},
      {"N:AKQJ.AKQ.AKQ.AK T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432", false, "12 cards"},
      {"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.543Q", false,
       "a card twice"},
      {"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876", false, "three hands"},
      {"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 - ", false, "a hand not given"},
      {"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432 A...", false,
       "five hands"},
      {"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.54x2", false,
       "an unknown card"},
      {"N:AKQJ.AKQ.AKQAKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432", false,
       "three suits"},
      {"AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432", false,
       "no first seat"},
      {"X:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432", false,
       "no such seat"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parsePbnDeals(game(c.deal)).count(1), c.whole ? 1u : 0u) << c.what;
}

TEST(PbnDeal, TagsFillTheDiagram) {
  struct Case {
    const char* vulnerable;
    const char* dealer;
    char vulnerability;
    char dealerShown;
  };
  const Case cases[] = {
      {"None", "N", '-', 'N'},   {"Love", "E", '-', 'E'},   {"-", "S", '-', 'S'},
      {"NS", "W", 'N', 'W'},     {"EW", "n", 'E', 'N'},     {"All", "N", 'B', 'N'},
      {"Both", "N", 'B', 'N'},   {"nobody", "N", '?', 'N'}, {"", "", '?', '?'},
      {"NS", "North", 'N', '?'},
  };
  for (const Case& c : cases) {
    std::string text = std::string("[Board \"7\"][Dealer \"") + c.dealer + "\"][Vulnerable \"" +
                       c.vulnerable + "\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 " +
                       "765.765.8765.876 432.432.432.5432\"]\n";
    auto records = parsePbnDeals(text);
    ASSERT_EQ(records.count(7), 1u) << c.vulnerable;
    EXPECT_EQ(records.at(7).numberText, " 7");
    EXPECT_EQ(records.at(7).vulnerability, c.vulnerability) << c.vulnerable;
    EXPECT_EQ(records.at(7).dealer, c.dealerShown) << c.dealer;
  }
}

TEST(PbnDeal, ALongSuitIsCutButTheRestOfItsHandIsShown) {
  auto records =
      parsePbnDeals(game("N:AKQJT98765.2.3.4 432.AKQJT9876..5 .543.AKQJT9876.3 ..542.AKQJT98762"));
  ASSERT_EQ(records.count(1), 1u);
  const DealRecord& r = records.at(1);
  // Ten cards: eight shown and "+"; nine still fit.
  EXPECT_EQ(r.suitText[suitTextIndex(Seat::north, 0)], "AKQJT987+");
  EXPECT_EQ(shown(r, Seat::north), "AKQJT987+.2.3.4");
  EXPECT_EQ(shown(r, Seat::east), "432.AKQJT9876.-.5");
  EXPECT_EQ(shown(r, Seat::west), "-.-.542.AKQJT987+");
  EXPECT_TRUE(r.cards.has_value()) << "the cut is the diagram's, the deal is whole";
}

TEST(PbnFile, EverythingElseIsPassedOver) {
  // An export with a byte-order mark, CR LF, escape lines, comments of both kinds (one of them
  // over an empty line and holding a tag), other tags, an auction, the play, a table section,
  // a second game of board 1 and a board written in another game order.
  const std::string text =
      "\xEF\xBB\xBF% PBN 2.1\r\n"
      "% EXPORT\r\n"
      "[Event \"Klub\"]\r\n"
      "{ an opening comment\r\n"
      "\r\n"
      "[Board \"9\"] }\r\n"
      "[Site \"Praha; sal 2\"] ; the [Board \"8\"] of a comment\r\n"
      "[Board \"2\"]\r\n"
      "[Dealer \"E\"]\r\n"
      "[Vulnerable \"NS\"]\r\n"
      "[Deal \"E:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432\"]\r\n"
      "[Auction \"E\"]\r\n"
      "1C Pass 1NT =1= Pass\r\n"
      "3NT AP\r\n"
      "[Note \"1:6-9, \\\"balanced\\\"\"]\r\n"
      "[Play \"S\"]\r\n"
      "ST H2 DJ C2\r\n"
      "* \r\n"
      "[OptimumResultTable \"Declarer;2R\\\"Denomination\\\"\"]\r\n"
      "N NT 9\r\n"
      "   \r\n"
      "[Board \"2\"]\r\n"
      "[Dealer \"W\"]\r\n"
      "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
      "\r\n"
      "[Board \"1\"]\r\n"
      "[Deal \"S:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
      "[Vulnerable \"EW\"][Dealer \"S\"]\r\n"
      "\x1a";
  auto records = parsePbnDeals(text);
  ASSERT_EQ(records.size(), 2u);
  const DealRecord& two = records.at(2);
  EXPECT_EQ(shown(two, Seat::east), "AKQJ.AKQ.AKQ.AKQ") << "the first game of board 2";
  EXPECT_EQ(two.dealer, 'E');
  EXPECT_EQ(two.vulnerability, 'N');
  const DealRecord& one = records.at(1);
  EXPECT_EQ(shown(one, Seat::south), "AKQJT987+.-.-.-");
  EXPECT_EQ(one.dealer, 'S');
  EXPECT_EQ(one.vulnerability, 'E');
  // The games themselves: the escaped quotes of the note, the tags on one line.
  auto games = parsePbnGames(text);
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].tag("Note"), "1:6-9, \"balanced\"");
  EXPECT_EQ(games[0].tag("site"), "Praha; sal 2");
  EXPECT_EQ(games[2].tag("Dealer"), "S");
}

TEST(PbnFile, GamesWithoutAnEmptyLineBetweenThemAreStillTwo) {
  const std::string text =
      game("N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 432.432.432.5432") +
      "[Board \"2\"]\n[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. "
      "...AKQJT98765432\"]\n";
  auto records = parsePbnDeals(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records.at(2).dealer, '?') << "board 2 has no dealer of its own";
}

TEST(PbnFile, BadOrMissingDealsLeaveTheirBoardOutAndNothingElse) {
  const std::string text =
      "[Board \"1\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876\"]\n\n"
      "[Board \"1\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 "
      "432.432.432.5432\"]\n\n"
      "[Board \"2\"]\n[Dealer \"N\"]\n\n"
      "[Board \"x\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 "
      "432.432.432.5432\"]\n\n"
      "[Board \"3\"\n"
      "[Board \"4\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 "
      "432.432.432.5432\"]\n";
  auto records = parsePbnDeals(text);
  EXPECT_EQ(records.count(1), 0u) << "the first game of board 1 decides, and its deal is bad";
  EXPECT_EQ(records.count(2), 0u) << "no deal";
  EXPECT_EQ(records.count(3), 0u) << "a broken tag";
  ASSERT_EQ(records.count(4), 1u);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_TRUE(parsePbnDeals("").empty());
  EXPECT_TRUE(parsePbnDeals("[Board \"1\"] [Deal \"N:").empty());
}

TEST(PbnFile, WrittenByADealingProgram) {
  // Written by Debian's dealer (printpbn) over 40 boards; see the file's first tag.
  auto records = parsePbnDeals(dealFile("dealer40.pbn"));
  ASSERT_EQ(records.size(), 40u);
  for (const auto& [board, r] : records) {
    EXPECT_TRUE(r.cards.has_value()) << board;
    EXPECT_EQ(r.numberText, text::rightInt(board, 2));
    EXPECT_EQ(r.dealer, "NESW"[(board - 1) % 4]) << board;
  }
  const DealRecord& one = records.at(1);
  EXPECT_EQ(shown(one, Seat::north), "Q743.Q32.9754.T2");
  EXPECT_EQ(shown(one, Seat::east), "6.9754.AK83.AQ86");
  EXPECT_EQ(shown(one, Seat::south), "K9.KJT6.QJT6.J94");
  EXPECT_EQ(shown(one, Seat::west), "AJT852.A8.2.K753");
  EXPECT_EQ(one.vulnerability, '-');
  // Dealer's rotation of the vulnerability: boards 2, 3 and 4 are NS, EW and All.
  EXPECT_EQ(records.at(2).vulnerability, 'N');
  EXPECT_EQ(records.at(3).vulnerability, 'E');
  EXPECT_EQ(records.at(4).vulnerability, 'B');
}

TEST(PbnFile, ReaderFindsBoardsByTheirTag) {
  EXPECT_TRUE(isPbnFileName("DEMO1.PBN"));
  EXPECT_TRUE(isPbnFileName("demo1.pbn"));
  EXPECT_TRUE(isPbnFileName("x/Demo.Pbn"));
  EXPECT_FALSE(isPbnFileName("DEMO1.ROZ"));
  EXPECT_FALSE(isPbnFileName("PBN"));
  EXPECT_FALSE(isPbnFileName("DEMO.PBN.ROZ"));

  MemoryFiles files;
  // Boards 3 and 1 only, in that order.
  files.data["kolo2.pbn"] =
      "[Board \"3\"]\n[Deal \"N:AKQJ.AKQ.AKQ.AKQ T98.JT98.JT9.JT9 765.765.8765.876 "
      "432.432.432.5432\"]\n\n[Board \"1\"]\n[Deal \"N:AKQJT98765432... .AKQJT98765432.. "
      "..AKQJT98765432. ...AKQJT98765432\"]\n";
  DealFileReader reader;
  auto read = [&](int board) { return reader.read(files, "KOLO#.PBN", 2, "T.LIS", board, 1); };
  ASSERT_EQ(read(3).size(), 1u);
  EXPECT_EQ(read(3)[0].numberText, " 3");
  EXPECT_TRUE(read(2).empty()) << "a board the file does not hold";
  ASSERT_EQ(read(1).size(), 1u);
  EXPECT_EQ(read(1)[0].suitText[0], "AKQJT987+");
  EXPECT_TRUE(reader.read(files, "KOLO#.PBN", 2, "T.LIS", 1, 2).empty())
      << "board 2 of the two missing";
  EXPECT_EQ(reader.peek(3)->numberText, " 3");
  EXPECT_FALSE(reader.peek(2).has_value());
  EXPECT_EQ(reader.name(), "kolo2.pbn");
}

}  // namespace
}  // namespace turnaj
