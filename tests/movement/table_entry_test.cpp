// The way a table in: the address the phones open, and the codes kept with the tournament
// (read back whatever else the file holds, a new session's added beside the old ones).
#include "movement/table_entry.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/memory_files.h"
#include "platform/network.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

TEST(TableEntry, TheAddressIsTheMachinesOwnWhenTheServerListensOnEveryAddress) {
  const std::vector<std::string> mine = {"192.168.1.10", "10.0.0.7"};
  const struct {
    const char* host;
    int port;
    std::vector<std::string> machine;
    const char* address;
  } cases[] = {
      {"", 8080, mine, "http://192.168.1.10:8080/"},
      {"0.0.0.0", 9000, mine, "http://192.168.1.10:9000/"},
      {"10.0.0.7", 8080, mine, "http://10.0.0.7:8080/"},
      {"", 8080, {}, "http://127.0.0.1:8080/"},  // no network: this machine alone
  };
  for (const auto& c : cases)
    EXPECT_EQ(tableEntryAddress(c.host, c.port, c.machine), c.address) << c.host;
  for (const std::string& a : machineIpv4Addresses()) EXPECT_NE(a.rfind("127.", 0), 0U) << a;
}

TEST(TableEntry, CodesAreSixRandomDigits) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string code = randomDigits(kTableCodeDigits);
    ASSERT_EQ(code.size(), 6U);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
    seen.insert(code);
  }
  EXPECT_GT(seen.size(), 15U);
}

TEST(TableEntry, TheCodesFileReadsBackWhatItCanAndPassesOverTheRest) {
  const TableCodes codes = parseTableCodes(
      "1 A 1 123456\r\n"
      "1 B 12 000042\n"
      "2 A 1 654321\r\n"
      "1 A 2 12345\r\n"     // five digits
      "1 a 3 123456\r\n"    // a small letter
      "0 A 4 123456\r\n"    // no session 0
      "1 A 5 123456 x\r\n"  // more than a code
      "kody stolu\r\n\r\n\x1a");
  const TableCodes expected = {
      {{1, 1, 1}, "123456"}, {{1, 2, 12}, "000042"}, {{2, 1, 1}, "654321"}};
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(parseTableCodes(formatTableCodes(codes)), codes);
}

TEST(TableEntry, ANewSessionGetsNewCodesAndTheOldOnesStay) {
  testing::SeatedRound round = testing::seatMovement(
      testing::standardMovementFile({MovementKind::howell, EvenTables::skip, 6, 2}),
      {.boards = 40, .fileName = "KLUB/SOUTEZ.LIS"});
  const RoundPlan plan = planTables(round.t, &round.movement);
  MemoryFiles files;
  files.data["KLUB/soutez.kod"] = "1 A 1 111111\r\n1 A 2 222222\r\n";  // any letter case
  int made = 0;
  const auto newCode = [&made] { return std::to_string(900000 + ++made); };

  const SessionCodes first = sessionTableCodes(files, round.t, 1, plan, newCode);
  EXPECT_TRUE(first.storage.ok());
  EXPECT_TRUE(first.written);
  EXPECT_EQ(first.code(1, 1), "111111");
  EXPECT_EQ(first.code(1, 3), "900001");  // the one table without a code
  EXPECT_EQ(first.code(1, 4), "");        // no such table

  const SessionCodes second = sessionTableCodes(files, round.t, 2, plan, newCode);
  EXPECT_TRUE(second.written);
  EXPECT_EQ(second.code(1, 1), "900002");
  EXPECT_EQ(files.data["KLUB/soutez.kod"],
            "1 A 1 111111\r\n1 A 2 222222\r\n1 A 3 900001\r\n"
            "2 A 1 900002\r\n2 A 2 900003\r\n2 A 3 900004\r\n");
  const SessionCodes again = sessionTableCodes(files, round.t, 2, plan, newCode);
  EXPECT_FALSE(again.written);
  EXPECT_EQ(again.codes, second.codes);

  // No random source: no code is handed out, nothing is written.
  const SessionCodes none = sessionTableCodes(files, round.t, 3, plan, [] { return ""; });
  EXPECT_FALSE(none.storage.ok());
  EXPECT_EQ(none.code(1, 1), "");
  EXPECT_EQ(files.data["KLUB/soutez.kod"].find("3 A"), std::string::npos);
}

}  // namespace
}  // namespace turnaj
