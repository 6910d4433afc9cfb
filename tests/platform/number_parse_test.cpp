#include "platform/number_parse.h"

#include <gtest/gtest.h>

namespace turnaj {

TEST(NumberParse, IntegerAndReal) {
  struct Case {
    const char* text;
    bool intOk;
    long intValue;
    bool realOk;
    double realValue;
  };
  const Case cases[] = {
      {"12", true, 12, true, 12},
      {"  -7", true, -7, true, -7},
      {"+3", true, 3, true, 3},
      {"7 ", false, 0, false, 0},
      {"", false, 0, false, 0},
      {"-", false, 0, false, 0},
      {"1.5", false, 0, true, 1.5},
      {"-0.25", false, 0, true, -0.25},
      {"1e3", false, 0, false, 0},
      {"1,5", false, 0, false, 0},
      {".5", false, 0, true, 0.5},
      {"1.2.3", false, 0, false, 0},
      {"99999999999999999999999", false, 0, true, 1e23},
  };
  for (const Case& c : cases) {
    long i = -999;
    double d = -999;
    EXPECT_EQ(parseInteger(c.text, i), c.intOk) << c.text;
    if (c.intOk) {
      EXPECT_EQ(i, c.intValue) << c.text;
    }
    EXPECT_EQ(parseReal(c.text, d), c.realOk) << c.text;
    if (c.realOk) {
      EXPECT_DOUBLE_EQ(d, c.realValue) << c.text;
    }
  }
}

}  // namespace turnaj
