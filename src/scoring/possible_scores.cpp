#include "scoring/possible_scores.h"

#include <array>

#include "core/tournament.h"

namespace turnaj {

namespace {

enum class Strain : std::uint8_t { minor, major, notrump };
constexpr std::array<Strain, 3> kStrains{Strain::minor, Strain::major, Strain::notrump};
constexpr int kGameTrickScore = 100;
constexpr int kBookTricks = 6;

// The trick score of n tricks bid and made, undoubled.
int trickScore(Strain s, int n) {
  switch (s) {
    case Strain::minor:
      return 20 * n;
    case Strain::major:
      return 30 * n;
    case Strain::notrump:
      return 40 + 30 * (n - 1);
  }
  return 0;
}

// doubling: 0 undoubled, 1 doubled, 2 redoubled.
int madeScore(Strain s, int level, int doubling, int overtricks, bool vul) {
  const int factor = 1 << doubling;
  const int contract = trickScore(s, level) * factor;
  int score = contract + (contract >= kGameTrickScore ? (vul ? 500 : 300) : 50);
  if (level == 6) score += vul ? 750 : 500;
  if (level == 7) score += vul ? 1500 : 1000;
  score += 50 * doubling;  // for the insult
  const int overtrick = doubling == 0 ? (s == Strain::minor ? 20 : 30) : (vul ? 100 : 50) * factor;
  return score + overtricks * overtrick;
}

int undertrickPenalty(int down, int doubling, bool vul) {
  if (doubling == 0) return down * (vul ? 100 : 50);
  int doubled = 0;
  for (int n = 1; n <= down; ++n) {
    if (vul)
      doubled += n == 1 ? 200 : 300;
    else
      doubled += n == 1 ? 100 : n <= 3 ? 200 : 300;
  }
  return doubled * (doubling == 2 ? 2 : 1);
}

std::set<int> scoresAt(bool vul) {
  std::set<int> out;
  for (int level = 1; level <= 7; ++level) {
    for (int doubling = 0; doubling <= 2; ++doubling) {
      for (Strain s : kStrains)
        for (int over = 0; level + over <= 7; ++over)
          out.insert(madeScore(s, level, doubling, over, vul));
      for (int down = 1; down <= level + kBookTricks; ++down)
        out.insert(-undertrickPenalty(down, doubling, vul));
    }
  }
  return out;
}

}  // namespace

Vulnerability boardVulnerability(int board) {
  static constexpr std::array<Vulnerability, 16> kCycle{
      Vulnerability::none, Vulnerability::ns,   Vulnerability::ew,   Vulnerability::both,
      Vulnerability::ns,   Vulnerability::ew,   Vulnerability::both, Vulnerability::none,
      Vulnerability::ew,   Vulnerability::both, Vulnerability::none, Vulnerability::ns,
      Vulnerability::both, Vulnerability::none, Vulnerability::ns,   Vulnerability::ew};
  const int index = ((board - 1) % 16 + 16) % 16;
  return kCycle[static_cast<std::size_t>(index)];
}

bool isVulnerable(Vulnerability v, int side) {
  return v == Vulnerability::both ||
         (side == kNS ? v == Vulnerability::ns : v == Vulnerability::ew);
}

const std::set<int>& declarerScores(bool vulnerable) {
  static const std::set<int> kNotVulnerable = scoresAt(false), kVulnerable = scoresAt(true);
  return vulnerable ? kVulnerable : kNotVulnerable;
}

bool isPossibleScore(int nsPoints, int board) {
  if (nsPoints == 0) return true;
  const Vulnerability v = boardVulnerability(board);
  return declarerScores(isVulnerable(v, kNS)).contains(nsPoints) ||
         declarerScores(isVulnerable(v, kEW)).contains(-nsPoints);
}

}  // namespace turnaj
