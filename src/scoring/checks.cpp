// The player-twice and completeness checks. Both visit sections in ascending order and lines
// 1..19 within a section, all sections of the board together, and stop at the first fault.
#include "scoring/checks.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text_fields.h"
#include "scoring/possible_scores.h"

namespace turnaj {

using namespace text;

namespace {

struct Place {
  int section;
  int line;
  const TravellerLine* l;
};

bool isScored(const TravellerLine& l) {
  return l.scoreKind[0] != ScoreKind::none && l.scoreKind[1] != ScoreKind::none;
}

int sectionsOf(const Tournament& t) { return std::min<int>(t.sections(), kMaxSections); }

std::string duplicateHead(int board, int number, const char* colon) {
  return "Chyba - na krabici " + rightInt(board, 3) + " je hrac cislo " + rightInt(number, 3) +
         colon + "\r\n";
}

std::string placeText(const Place& p) {
  return " sekce " + rightInt(p.section, 3) + " radek " + rightInt(p.line, 3);
}

CheckFault duplicateFault(const Place& p, std::string message) {
  CheckFault f;
  f.kind = CheckFaultKind::duplicatePlayer;
  f.section = p.section;
  f.line = p.line;
  f.message = std::move(message);
  return f;
}

// The first number that stands twice in the line itself; 0 when none does.
int numberTwiceInLine(const TravellerLine& l) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (l.numbers[k] == 0) continue;
    for (std::size_t m = k + 1; m < 4; ++m) {
      if (l.numbers[k] == l.numbers[m]) return l.numbers[k];
    }
  }
  return 0;
}

// A seated line without both scores misses its result, and a side scored without all its
// players misses a player; when both hold, the result is told first if North is seated.
std::optional<CheckFaultKind> incompleteness(const TravellerLine& l, bool individual) {
  const bool eitherNone = l.scoreKind[0] == ScoreKind::none || l.scoreKind[1] == ScoreKind::none;
  const bool playerMissing = (l.scoreKind[0] != ScoreKind::none &&
                              (l.numbers[0] == 0 || (individual && l.numbers[1] == 0))) ||
                             (l.scoreKind[1] != ScoreKind::none &&
                              (l.numbers[2] == 0 || (individual && l.numbers[3] == 0)));
  const bool othersSeated = l.numbers[1] != 0 || l.numbers[2] != 0 || l.numbers[3] != 0;
  if (eitherNone && (l.numbers[0] != 0 || (othersSeated && !playerMissing))) {
    return CheckFaultKind::missingResult;
  }
  if (playerMissing) return CheckFaultKind::missingPlayer;
  return std::nullopt;
}

// A board holds at most this many lines; the check runs for every board of every scoring run,
// so it works in fixed arrays rather than allocating.
constexpr std::size_t kMaxLines = static_cast<std::size_t>(kMaxSections) * kLinesPerTraveller;

// The nearest later occurrence of every number while the lines are walked backwards: a table
// by number, and a map beside it for a number outside 1..500 (a damaged file).
class NextOccurrence {
 public:
  NextOccurrence() { byNumber_.fill(-1); }
  int& operator[](int number) {
    if (number >= 1 && number <= kMaxContestant) return byNumber_[static_cast<std::size_t>(number)];
    return other_.try_emplace(number, -1).first->second;
  }

 private:
  std::array<int, kMaxContestant + 1> byNumber_;
  std::unordered_map<int, int> other_;
};

// For every scored line, the first later scored line sharing one of its numbers (-1 if none),
// and the number shared (the first index k of the line that matches there).
void findLaterSharing(const std::array<Place, kMaxLines>& scored, int n,
                      std::array<int, kMaxLines>& laterLine,
                      std::array<int, kMaxLines>& laterNumber) {
  NextOccurrence next;
  for (int i = n - 1; i >= 0; --i) {
    const auto at = static_cast<std::size_t>(i);
    const TravellerLine& l = *scored[at].l;
    laterLine[at] = -1;
    laterNumber[at] = 0;
    for (int k = 0; k < 4; ++k) {
      const int later = l.numbers[k] == 0 ? -1 : next[l.numbers[k]];
      if (later >= 0 && (laterLine[at] < 0 || later < laterLine[at])) {  // equal: earlier k
        laterLine[at] = later;
        laterNumber[at] = l.numbers[k];
      }
    }
    for (int k = 0; k < 4; ++k) {
      if (l.numbers[k] != 0) next[l.numbers[k]] = i;
    }
  }
}

}  // namespace

std::optional<CheckFault> findDuplicatePlayer(const Tournament& t, int board) {
  std::array<Place, kMaxLines> scored;
  int n = 0;
  for (int s = 1; s <= sectionsOf(t); ++s) {
    for (int j = 1; j <= kLinesPerTraveller; ++j) {
      const TravellerLine& l = t.traveller(board, s).line(j);
      if (isScored(l)) scored[static_cast<std::size_t>(n++)] = {s, j, &l};
    }
  }
  std::array<int, kMaxLines> laterLine;
  std::array<int, kMaxLines> laterNumber;
  findLaterSharing(scored, n, laterLine, laterNumber);

  for (int i = 0; i < n; ++i) {
    const Place& p = scored[static_cast<std::size_t>(i)];
    if (const int twice = numberTwiceInLine(*p.l); twice != 0) {
      return duplicateFault(
          p, duplicateHead(board, twice, " dvakrat: ") + placeText(p) + "  Stisknete ESC.");
    }
    const int later = laterLine[static_cast<std::size_t>(i)];
    if (later >= 0) {
      const Place& q = scored[static_cast<std::size_t>(later)];
      return duplicateFault(
          p, duplicateHead(board, laterNumber[static_cast<std::size_t>(i)], " dvakrat : ") +
                 placeText(p) + " a" + placeText(q) + "  Stisknete ESC.");
    }
  }
  return std::nullopt;
}

std::optional<CheckFault> findIncompleteLine(const Tournament& t, int board) {
  const bool individual = t.header.isIndividual();
  for (int s = 1; s <= sectionsOf(t); ++s) {
    for (int j = 1; j <= kLinesPerTraveller; ++j) {
      const std::optional<CheckFaultKind> kind =
          incompleteness(t.traveller(board, s).line(j), individual);
      if (kind) {
        CheckFault f;
        f.kind = *kind;
        f.section = s;
        f.line = j;
        f.message = *kind == CheckFaultKind::missingResult ? "Chybi vysledek.  Stiskente ESC "
                                                           : "Chybi hrac.  Stisknete ESC ";
        return f;
      }
    }
  }
  return std::nullopt;
}

UnusualScores findUnusualScores(const Tournament& t) {
  UnusualScores u;
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  for (int b = 1; b <= boards; ++b) {
    for (int s = 1; s <= sectionsOf(t); ++s) {
      for (int k = 1; k <= kLinesPerTraveller; ++k) {
        const TravellerLine& l = t.traveller(b, s).line(k);
        // A plain score, as typed: the same points for both sides, of opposite sign.
        const bool plain = l.scoreKind[0] == ScoreKind::points &&
                           l.scoreKind[1] == ScoreKind::points && l.score[1] == -l.score[0];
        if (!plain || isPossibleScore(l.score[0] * 10, b)) continue;
        if (u.count == 0) u = {0, b, s, k};
        ++u.count;
      }
    }
  }
  return u;
}

std::string unusualScoresText(const UnusualScores& u, int sections) {
  if (u.count == 0) return {};
  std::string where = "krabice " + std::to_string(u.board);
  if (sections > 1) where += ", sekce " + std::string(1, static_cast<char>('A' + u.section - 1));
  where += ", radek " + std::to_string(u.line);
  if (u.count == 1) return "1 neobvykly vysledek: " + where;
  return std::to_string(u.count) +
         (u.count <= 4 ? " neobvykle vysledky" : " neobvyklych vysledku") + ", prvni: " + where;
}

}  // namespace turnaj
