/*
 * Turns the system time into local calendar numbers: tm_mon 0 becomes month 1, tm_year 100 becomes
 * 2000.
 */
#include "platform/clock.h"

#include <ctime>

namespace turnaj {

DateTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min};
}

}  // namespace turnaj
