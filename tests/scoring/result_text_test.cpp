/*
 * Runs typed result text through parseResultText together with a minus flag and the result already
 * stored, and checks the new result or the refusal. Points and percentages are separate parts of a
 * result, so a side given a percentage keeps its old score word. A single entry sets both sides,
 * while one with a slash sets each side by itself.
 */
#include "scoring/result_text.h"

#include <gtest/gtest.h>

namespace turnaj {

TEST(ResultText, TypedTextAgainstStoredResult) {
  // Nonzero on both sides, so the percentage rows can show that 7 and -7 stay in place.
  const ResultPart before{{7, -7}, {ScoreKind::points, ScoreKind::points}};
  struct Case {
    const char* text;
    // Negates a single points entry on top of any typed sign, so -42 with minus gives 42.
    // Percentages and split entries ignore it.
    bool minus;
    bool accepted;
    // The limit is 3276 either way, as ten times that, 32760, still fits a signed 16-bit number
    // and 32770 does not. A single percentage gives the other side the rest of 100, so 40% leaves
    // 60% for East-West.
    ResultPart result;  // when accepted
  } cases[] = {
      {"42", false, true, {{42, -42}, {ScoreKind::points, ScoreKind::points}}},
      {"42", true, true, {{-42, 42}, {ScoreKind::points, ScoreKind::points}}},
      {"-42", false, true, {{-42, 42}, {ScoreKind::points, ScoreKind::points}}},
      {"-42", true, true, {{42, -42}, {ScoreKind::points, ScoreKind::points}}},
      {"0", false, true, {{0, 0}, {ScoreKind::points, ScoreKind::points}}},
      {"  +5", false, true, {{5, -5}, {ScoreKind::points, ScoreKind::points}}},
      {"3276", false, true, {{3276, -3276}, {ScoreKind::points, ScoreKind::points}}},
      {"-3276", false, true, {{-3276, 3276}, {ScoreKind::points, ScoreKind::points}}},
      {"3277", false, false, {}},
      {"-3277", false, false, {}},
      {"32767", false, false, {}},
      {"99999999", false, false, {}},
      {"42 ", false, false, {}},
      {"4x", false, false, {}},
      {"-", false, false, {}},
      {"   ", false, false, {}},
      // percentages leave both score words
      {"40%", false, true, {{7, -7}, {ScoreKind::adjusted40, ScoreKind::adjusted60}}},
      {"50%", true, true, {{7, -7}, {ScoreKind::adjusted50, ScoreKind::adjusted50}}},
      {"60%", false, true, {{7, -7}, {ScoreKind::adjusted60, ScoreKind::adjusted40}}},
      {"%40", false, true, {{7, -7}, {ScoreKind::adjusted40, ScoreKind::adjusted60}}},
      {"4%0", false, true, {{7, -7}, {ScoreKind::adjusted40, ScoreKind::adjusted60}}},
      {"45%", false, false, {}},
      {"60%%", false, false, {}},
      {"%", false, false, {}},
      // split entries: each side as typed, never negated
      {"42/-45", false, true, {{42, -45}, {ScoreKind::points, ScoreKind::points}}},
      {"-42/45", true, true, {{-42, 45}, {ScoreKind::points, ScoreKind::points}}},
      {"60%/50%", false, true, {{7, -7}, {ScoreKind::adjusted60, ScoreKind::adjusted50}}},
      {"42/40%", false, true, {{42, -7}, {ScoreKind::points, ScoreKind::adjusted40}}},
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
    // A refusal beeps exactly once, even when both halves of a split entry might be wrong.
    EXPECT_EQ(r.beeps, c.accepted ? 0 : 1);
    // Refused rows carry only an empty result as filler, so there is nothing to compare.
    if (c.accepted) {
      EXPECT_EQ(r.result, c.result);
    }
  }
}

}  // namespace turnaj
