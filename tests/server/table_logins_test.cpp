/*
 * Checks the parts a table login is built from, without a socket or a desk: tokens and their text
 * form, the comparison of codes, the store of tokens, and the count of wrong codes by address. The
 * guard is handed the time with each call, so its minute is tested without waiting.
 */
#include "server/table_logins.h"

#include <gtest/gtest.h>

#include <set>

namespace turnaj::server {
namespace {

TEST(Tokens, RandomHexAndBackWithoutLoss) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const auto token = randomToken();
    ASSERT_TRUE(token);
    const std::string text = tokenText(*token);
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(parseToken(text), token);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 100u);
  // Reading accepts capital hex digits as well, although tokenText is not asked for them here.
  EXPECT_EQ(parseToken("00112233445566778899AABBCCDDEEFF"),
            parseToken("00112233445566778899aabbccddeeff"));
  for (const char* bad : {"", "0011", "00112233445566778899aabbccddeefg",
                          "00112233445566778899aabbccddeeff0", " 0112233445566778899aabbccddeeff"})
    EXPECT_FALSE(parseToken(bad)) << bad;
}

TEST(Tokens, ConstantTimeEqualityIsEquality) {
  // The pairs include texts of unequal length, where one is the beginning of the other.
  const std::pair<const char*, const char*> pairs[] = {
      {"", ""},  {"123456", "123456"}, {"123456", "123457"}, {"123456", "12345"},
      {"1", ""}, {"12345", "123456"},  {"abc", "abd"}};
  for (const auto& [a, b] : pairs)
    EXPECT_EQ(equalInConstantTime(a, b), std::string(a) == b) << a << " " << b;
}

TEST(TokenBook, FindsItsTokensAndKeepsAFewPerTable) {
  TokenBook book;
  std::vector<Token> tokens;
  for (int i = 0; i < 10; ++i) {
    tokens.push_back(*randomToken());
    book.add(tokens.back(), Login{{"A", 1}, 1, 1});
  }
  const Token other = *randomToken();
  book.add(other, Login{{"A", 2}, 1, 3});
  // Ten tokens were added for table 1 and the oldest two are gone, so eight stay, and table 2's
  // makes nine.
  EXPECT_EQ(book.size(), TokenBook::kTokensPerTable + 1);
  EXPECT_FALSE(book.find(tokens[0]));  // the oldest two of table 1 pushed out
  EXPECT_FALSE(book.find(tokens[1]));
  EXPECT_TRUE(book.find(tokens[2]));
  const auto login = book.find(other);
  ASSERT_TRUE(login);
  EXPECT_EQ(login->table, (TableRef{"A", 2}));
  EXPECT_EQ(login->generation, 3);
  book.remove(other);
  EXPECT_FALSE(book.find(other));
  EXPECT_FALSE(book.find(*randomToken()));
}

TEST(WrongCodeGuard, CountsEachAddressApart) {
  WrongCodeGuard guard;
  auto t = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(guard.countWrongCode("10.0.0.1", t));
  EXPECT_FALSE(guard.countWrongCode("10.0.0.2", t));
  EXPECT_TRUE(guard.countWrongCode("10.0.0.1", t));
  EXPECT_TRUE(guard.isLockedOut("10.0.0.1", t + std::chrono::seconds(59)));
  EXPECT_FALSE(guard.isLockedOut("10.0.0.2", t));
  EXPECT_FALSE(guard.isLockedOut("10.0.0.1", t + std::chrono::seconds(60)));
  // Once the lockout and the window have passed, nothing of the address is kept.
  EXPECT_EQ(guard.addressesHeld(), 0u);
  EXPECT_FALSE(guard.countWrongCode("10.0.0.1", t + std::chrono::seconds(61)));
}

}  // namespace
}  // namespace turnaj::server
