#include "reports/corrections_listing.h"

#include <gtest/gtest.h>

#include "platform/memory_files.h"

namespace turnaj {
namespace {

const std::string kHeading = "Pair Sess  Board Points TScore %       Reason\r\n";

class CorrectionsListing : public ::testing::Test {
 protected:
  void SetUp() override {
    t.fileName = "T.LIS";
    t.loaded = true;
    t.header.roundCount = 3;
    files.data["T.kor"] = kHeading +
                          " 12     3     5    -3    24   -12.50  Nedovolene vypujcovani krabic\r\n"
                          "  4     1     0     2     0     5.00  #prumer plus\r\n"
                          "  7     3     0     0     0    10.00  Bonus\r\n";
    resetCorrections(c, files, t);
    ASSERT_TRUE(loadCorrections(files, c, t).ok());
  }
  MemoryFiles files;
  Tournament t;
  Corrections c;
};

TEST_F(CorrectionsListing, ListsTheRoundsPartOfTheFileUnderItsHeading) {
  EXPECT_EQ(correctionsListing(c, 3),
            kHeading +
                " 12     3     5    -3    24   -12.50  Nedovolene vypujcovani krabic\r\n"
                "  7     3     0     0     0    10.00  Bonus\r\n");
  // An automatic correction shows as it stands: board 0, top 0, "#" first.
  EXPECT_EQ(correctionsListing(c, 1),
            kHeading + "  4     1     0     2     0     5.00  #prumer plus\r\n");
}

TEST_F(CorrectionsListing, RoundWithoutCorrectionsPrintsTheHeadingOnly) {
  EXPECT_EQ(correctionsListing(c, 2), kHeading);
  EXPECT_EQ(correctionsListing(c, 11), kHeading);
}

}  // namespace
}  // namespace turnaj
