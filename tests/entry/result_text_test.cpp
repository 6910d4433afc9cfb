#include "entry/result_text.h"

#include <gtest/gtest.h>

namespace turnaj {

TEST(ResultText, TypedTextAgainstStoredResult) {
  const ResultPart before{{7, -7}, {points, points}};
  struct Case {
    const char* text;
    bool minus;
    bool accepted;
    ResultPart result;  // when accepted
  } cases[] = {
      {"42", false, true, {{42, -42}, {points, points}}},
      {"42", true, true, {{-42, 42}, {points, points}}},
      {"-42", false, true, {{-42, 42}, {points, points}}},
      {"-42", true, true, {{42, -42}, {points, points}}},
      {"0", false, true, {{0, 0}, {points, points}}},
      {"  +5", false, true, {{5, -5}, {points, points}}},
      {"3276", false, true, {{3276, -3276}, {points, points}}},
      {"-3276", false, true, {{-3276, 3276}, {points, points}}},
      {"3277", false, false, {}},
      {"-3277", false, false, {}},
      {"32767", false, false, {}},
      {"99999999", false, false, {}},
      {"42 ", false, false, {}},
      {"4x", false, false, {}},
      {"-", false, false, {}},
      {"   ", false, false, {}},
      // percentages leave both score words
      {"40%", false, true, {{7, -7}, {adjusted40, adjusted60}}},
      {"50%", true, true, {{7, -7}, {adjusted50, adjusted50}}},
      {"60%", false, true, {{7, -7}, {adjusted60, adjusted40}}},
      {"%40", false, true, {{7, -7}, {adjusted40, adjusted60}}},
      {"4%0", false, true, {{7, -7}, {adjusted40, adjusted60}}},
      {"45%", false, false, {}},
      {"60%%", false, false, {}},
      {"%", false, false, {}},
      // split entries: each side as typed, never negated
      {"42/-45", false, true, {{42, -45}, {points, points}}},
      {"-42/45", true, true, {{-42, 45}, {points, points}}},
      {"60%/50%", false, true, {{7, -7}, {adjusted60, adjusted50}}},
      {"42/40%", false, true, {{42, -7}, {points, adjusted40}}},
      {"60%/x", false, false, {}},
      {"/42", false, false, {}},
      {"42/", false, false, {}},
      {"45%/42", false, false, {}},
      {"3277/0", false, false, {}},
      {"0/-3277", false, false, {}},
      {"1/2/3", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.minus ? " with minus" : ""));
    ResultText r = parseResultText(c.text, c.minus, before);
    EXPECT_EQ(r.accepted, c.accepted);
    EXPECT_EQ(r.beeps, c.accepted ? 0 : 1);
    if (c.accepted) {
      EXPECT_EQ(r.result, c.result);
    }
  }
}

}  // namespace turnaj
