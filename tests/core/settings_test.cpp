#include "core/settings.h"

#include <gtest/gtest.h>

namespace turnaj {
namespace {

TEST(ProposedDealFileName, BaseNameWithRoundMarkForSeveralRounds) {
  struct Case {
    const char* file;
    int rounds;
    const char* proposal;
  };
  const Case cases[] = {
      {"T1.LIS", 3, "T1#.ROZ"},
      {"TURNAJ12.LIS", 2, "TURNAJ#.ROZ"},
      {"T1.LIS", 1, "T1.ROZ"},
      {"TURNAJ12.LIS", 1, "TURNAJ12.ROZ"},
      {"SEVEN77.LIS", 2, "SEVEN77#.ROZ"},
      {"../t/TURNAJ12.LIS", 2, "../t/TURNAJ#.ROZ"},
      {"../t/T1", 1, "../t/T1.ROZ"},
  };
  for (const Case& c : cases) {
    Tournament t;
    t.fileName = c.file;
    t.header.roundCount = static_cast<std::uint8_t>(c.rounds);
    EXPECT_EQ(proposedDealFileName(t), c.proposal) << c.file << " " << c.rounds;
  }
}

}  // namespace
}  // namespace turnaj
