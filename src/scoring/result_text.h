#pragma once
// What a typed result means: the plain, split and percentage forms of the result field, in
// tens of points from North-South's point of view. Pure; the entry screen applies the outcome.
#include <array>
#include <cstdint>
#include <string>

#include "core/tournament.h"

namespace turnaj {

// The result part of a traveller line: both scores and both kinds.
struct ResultPart {
  std::array<std::int16_t, 2> score{};
  std::array<ScoreKind, 2> scoreKind{};
  bool operator==(const ResultPart&) const = default;
};

ResultPart resultOf(const TravellerLine& line);
void setResult(TravellerLine& line, const ResultPart& part);

struct ResultText {
  bool accepted = false;
  ResultPart result;   // the line's new result part when accepted
  int beeps = 0;       // error beeps to give
  bool plain = false;  // a plain entry: one integer, no split and no percentage
};

// The largest score whose tenfold fits the 16 bits the screen and the reports show it in.
constexpr int kMaxTypedScore = 3276;

// A non-empty text of the result field against the line's current result part. A refused text
// leaves the line as it was and costs one beep.
ResultText parseResultText(const std::string& text, bool permanentMinus, const ResultPart& current);

}  // namespace turnaj
