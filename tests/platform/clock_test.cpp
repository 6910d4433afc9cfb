#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace turnaj {

TEST(Clock, SystemClockGivesTheLocalDate) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  DateTime now = SystemClock().now();
  EXPECT_EQ(now.year, tm.tm_year + 1900);  // a run across New Year's midnight is not a worry
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
  EXPECT_LE(now.minute, 59);
}

TEST(Clock, FixedClockIsSettable) {
  FixedClock c({24, 12, 2026, 18, 5});
  EXPECT_EQ(c.now().day, 24);
  c.set({1, 1, 2027, 0, 0});
  EXPECT_EQ(c.now().year, 2027);
  EXPECT_EQ(c.now().hour, 0);
}

}  // namespace turnaj
