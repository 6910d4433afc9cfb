/*
 * Turns the text typed into a result field into scores and kinds for both sides. parseResultText
 * looks for the split form first, then the percentage, then a plain integer, because either part
 * of a split entry may itself hold a percent sign. It works on a copy of the current result, so a
 * refusal at any point hands back an unaccepted outcome and one beep.
 */
#include "scoring/result_text.h"

#include <optional>

#include "platform/number_parse.h"

namespace turnaj {

namespace {

// The text without its first "%", read as 40, 50 or 60.
std::optional<int> percentOf(std::string text) {
  // The callers have already found a percent sign; without one, erase would get npos as its
  // position and throw.
  text.erase(text.find('%'), 1);
  long v = 0;
  if (!parseInteger(text, v) || (v != 40 && v != 50 && v != 60)) return std::nullopt;
  return static_cast<int>(v);
}

ScoreKind kindOfPercent(int percent) {
  return percent == 60   ? ScoreKind::adjusted60
         : percent == 50 ? ScoreKind::adjusted50
                         : ScoreKind::adjusted40;
}

std::optional<std::int16_t> scoreOf(const std::string& text) {
  long v = 0;
  // The limit is symmetric, so negating an accepted value still fits 16 bits: 3276 passes, 3277 is
  // refused.
  if (!parseInteger(text, v) || v < -kMaxTypedScore || v > kMaxTypedScore) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

// One part of a split entry sets its own side only.
bool parseSideResult(const std::string& part, int side, ResultPart& r) {
  std::size_t s = static_cast<std::size_t>(side);
  if (part.find('%') != std::string::npos) {
    std::optional<int> p = percentOf(part);
    if (!p) return false;
    r.scoreKind[s] = kindOfPercent(*p);
    return true;
  }
  std::optional<std::int16_t> v = scoreOf(part);
  if (!v) return false;
  r.scoreKind[s] = ScoreKind::points;
  r.score[s] = *v;
  return true;
}

ResultText refused() { return {false, {}, 1}; }

}  // namespace

ResultPart resultOf(const TravellerLine& line) { return {line.score, line.scoreKind}; }

void setResult(TravellerLine& line, const ResultPart& part) {
  line.score = part.score;
  line.scoreKind = part.scoreKind;
}

ResultText parseResultText(const std::string& text, bool permanentMinus,
                           const ResultPart& current) {
  ResultPart r = current;
  if (std::size_t slash = text.find('/'); slash != std::string::npos) {
    // A refused part leaves the whole line as it was: a typing slip must not erase a result.
    if (!parseSideResult(text.substr(0, slash), kNS, r) ||
        !parseSideResult(text.substr(slash + 1, 8), kEW, r))
      return refused();
    return {true, r, 0};
  }
  if (text.find('%') != std::string::npos) {
    std::optional<int> p = percentOf(text);
    if (!p) return refused();
    // The sides share 100 percent: 60 gives North-South 60 and East-West 40, while 50 gives both
    // 50. Only the kinds change, the scores keep their former values.
    r.scoreKind = {kindOfPercent(*p), kindOfPercent(100 - *p)};
    return {true, r, 0};
  }
  std::optional<std::int16_t> v = scoreOf(text);
  if (!v) return refused();
  // With permanentMinus a typed 42 is stored as -42 for North-South and 42 for East-West.
  std::int16_t value = permanentMinus ? static_cast<std::int16_t>(-*v) : *v;
  r.score = {value, static_cast<std::int16_t>(-value)};
  r.scoreKind = {ScoreKind::points, ScoreKind::points};
  return {true, r, 0, true};
}

}  // namespace turnaj
