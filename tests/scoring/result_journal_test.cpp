// The tables' journal: its lines read back as written, the lines that are not entries, and
// which traveller lines still hold the result an entry recorded.
#include "scoring/result_journal.h"

#include <gtest/gtest.h>

namespace turnaj {
namespace {

TEST(ResultJournal, ALineReadsBackAsWrittenAndABrokenOneIsNoEntry) {
  const JournalEntry e{"2027-01-05 19:42:07",        2,   {"B", 3}, 5, 12,
                       {7, "3N", "X", "S", "ST", 8}, -50, "p-9"};
  const std::string line = formatJournalLine(e);
  EXPECT_EQ(line, "2027-01-05 19:42:07\t2\tB\t3\t7\t5\t12\t3N\tX\tS\tST\t8\t-500\tp-9\r\n");
  EXPECT_EQ(parseJournalLine(line.substr(0, line.size() - 2)), e);
  for (const char* broken : {
           "2027-01-05 19:42:07\t2\tB\t3\t7\t5\t12\t3N\tX\tS\tST\t8\t-500",      // torn
           "2027-01-05 19:42:07\t2\tB\t3\t7\t5\t12\t3N\tX\tS\tST\t8\t-505\tp",   // not tens
           "2027-01-05 19:42:07\t2\t\t3\t7\t5\t12\t3N\tX\tS\tST\t8\t-500\tp",    // no section
           "2027-01-05 19:42:07\tII\tB\t3\t7\t5\t12\t3N\tX\tS\tST\t8\t-500\tp",  // no round
       })
    EXPECT_FALSE(parseJournalLine(broken)) << broken;
}

TEST(ResultJournal, ALineShowsItsEntryOnlyWhileItHoldsTheEntrysResult) {
  JournalIndex journal;
  journal.add({"19:40", 1, {"A", 1}, 1, 3, {4, "4S", "", "N", "HK", 10}, 42, "a"});
  // The same line entered again later (the director cleared it, the table sent it anew).
  journal.add({"19:50", 1, {"A", 1}, 1, 3, {4, "4S", "", "N", "HK", 11}, 45, "b"});
  auto line = [](int ns, int ew, int nsTens, int ewTens, ScoreKind ewKind) {
    TravellerLine l;
    l.numbers = {static_cast<std::int16_t>(ns), 0, static_cast<std::int16_t>(ew), 0};
    l.score = {static_cast<std::int16_t>(nsTens), static_cast<std::int16_t>(ewTens)};
    l.scoreKind = {ScoreKind::points, ewKind};
    return l;
  };
  const struct {
    const char* what;
    int section, board;
    TravellerLine line;
    const char* id;  // the entry shown, or none
  } cases[] = {
      {"as entered last", 1, 4, line(1, 3, 45, -45, ScoreKind::points), "b"},
      {"the earlier entry's score", 1, 4, line(1, 3, 42, -42, ScoreKind::points), nullptr},
      {"typed over", 1, 4, line(1, 3, 62, -62, ScoreKind::points), nullptr},
      {"a split score", 1, 4, line(1, 3, 45, -40, ScoreKind::points), nullptr},
      {"EW adjusted", 1, 4, line(1, 3, 45, -45, ScoreKind::adjusted60), nullptr},
      {"other pairs", 1, 4, line(2, 3, 45, -45, ScoreKind::points), nullptr},
      {"another section", 2, 4, line(1, 3, 45, -45, ScoreKind::points), nullptr},
      {"another board", 1, 5, line(1, 3, 45, -45, ScoreKind::points), nullptr},
  };
  for (const auto& c : cases) {
    const JournalEntry* e = journal.forLine(c.section, c.board, c.line);
    EXPECT_EQ(e == nullptr ? std::string("none") : e->id, c.id == nullptr ? "none" : c.id)
        << c.what;
  }
}

TEST(ResultJournal, TheIndexTakesTheRoundAskedForAndItsSubmissions) {
  const std::string text =
      "t\t1\tA\t1\t4\t1\t3\t4S\t\tN\tHK\t10\t420\tx\r\n"
      "t\t2\tA\t1\t4\t1\t3\t2S\t\tN\tHK\t8\t110\ty\r\n"
      "t\t1\tA\t1\t4\t1\t3\t4S\t\tN\tHK\t10";  // a torn last line
  const JournalIndex one = indexJournal(text, 1);
  EXPECT_NE(one.submission({"A", 1}, "x"), nullptr);
  EXPECT_EQ(one.submission({"A", 1}, "y"), nullptr);
  EXPECT_EQ(indexJournal(text, 2).submission({"A", 1}, "y")->nsTens, 11);
}

}  // namespace
}  // namespace turnaj
