// The player-twice and completeness checks. Both visit sections in ascending order and lines
// 1..19 within a section, all sections of the board together, and stop at the first fault.
#include "scoring/checks.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text_fields.h"
#include "ui/geometry.h"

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

// The scored lines of the board in the order the checks visit them.
std::vector<Place> scoredPlaces(const Tournament& t, int board) {
  std::vector<Place> scored;
  for (int s = 1; s <= sectionsOf(t); ++s) {
    for (int j = 1; j <= kLinesPerTraveller; ++j) {
      const TravellerLine& l = t.traveller(board, s).line(j);
      if (isScored(l)) scored.push_back({s, j, &l});
    }
  }
  return scored;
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

}  // namespace

std::optional<CheckFault> findDuplicatePlayer(const Tournament& t, int board) {
  const std::vector<Place> scored = scoredPlaces(t, board);
  const int n = static_cast<int>(scored.size());
  // For every scored line, the first later scored line sharing one of its numbers, and the
  // number shared (the first index k of the line that matches there). Found by walking the
  // lines backwards with the nearest later occurrence of every number, so a full board costs
  // a few hundred map look-ups instead of all pairs.
  std::vector<int> laterLine(static_cast<std::size_t>(n), -1);
  std::vector<int> laterNumber(static_cast<std::size_t>(n), 0);
  std::unordered_map<int, int> nextOccurrence;
  for (int i = n - 1; i >= 0; --i) {
    const TravellerLine& l = *scored[static_cast<std::size_t>(i)].l;
    for (int k = 0; k < 4; ++k) {
      if (l.numbers[k] == 0) continue;
      auto it = nextOccurrence.find(l.numbers[k]);
      if (it == nextOccurrence.end()) continue;
      int& best = laterLine[static_cast<std::size_t>(i)];
      if (best < 0 || it->second < best) {  // equal: the earlier k stays
        best = it->second;
        laterNumber[static_cast<std::size_t>(i)] = l.numbers[k];
      }
    }
    for (int k = 0; k < 4; ++k) {
      if (l.numbers[k] != 0) nextOccurrence[l.numbers[k]] = i;
    }
  }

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

void showCheckFault(Ui& ui, const CheckFault& fault) {
  // The player-twice message takes two lines, the completeness messages one.
  Rect box = kUpperMessageBox;
  if (fault.kind != CheckFaultKind::duplicatePlayer) box.y2 = kUpperMessageBox.y2 - 1;
  ui.messageBox(box, "", fault.message, kEscOnly);
}

namespace {
bool showFault(Ui& ui, const std::optional<CheckFault>& f, int& section, int& line) {
  if (!f) return true;
  showCheckFault(ui, *f);
  section = f->section;
  line = f->line;
  return false;
}
}  // namespace

bool checkDuplicatePlayers(Ui& ui, const Tournament& t, int board, int& section, int& line) {
  return showFault(ui, findDuplicatePlayer(t, board), section, line);
}

bool checkCompleteness(Ui& ui, const Tournament& t, int board, int& section, int& line) {
  return showFault(ui, findIncompleteLine(t, board), section, line);
}

}  // namespace turnaj
