#include "scoring/checks.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "scoring_fixture.h"

namespace turnaj {
namespace {

using testing::adjusted;
using testing::individualLine;
using testing::makeTournament;
using testing::plain;
using testing::split;

TEST(UnusualScores, PlainScoresNoContractBringsAreCountedFromTheFirst) {
  // Board 2 is NS vulnerable: 420 is EW's game, 620 NS's; 330 no contract brings anywhere.
  Tournament t = makeTournament(2, 5);
  t.traveller(1, 1).line(1) = plain(1, 11, 42);
  t.traveller(2, 1).line(1) = plain(1, 11, -42);
  t.traveller(2, 1).line(2) = plain(2, 12, 62);
  t.traveller(1, 2).line(1) = split(3, 13, 33, 17);  // each side its own: no typing slip
  t.traveller(1, 2).line(2) = adjusted(4, 14, ScoreKind::adjusted60, ScoreKind::adjusted40);
  EXPECT_EQ(findUnusualScores(t).count, 0);
  t.traveller(5, 1).line(7) = plain(5, 15, -33);
  t.traveller(4, 2).line(3) = plain(6, 16, 33);
  t.traveller(2, 1).line(3) = plain(7, 17, 42);  // NS's 420 at their vulnerability
  const UnusualScores u = findUnusualScores(t);
  EXPECT_EQ(u.count, 3);
  EXPECT_EQ((std::array{u.board, u.section, u.line}), (std::array{2, 1, 3}));
}

TEST(UnusualScores, TheCountInItsCzechFormAndThePlaceOfTheFirst) {
  const struct {
    UnusualScores u;
    int sections;
    const char* text;
  } cases[] = {
      {{0, 0, 0, 0}, 1, ""},
      {{1, 5, 1, 3}, 1, "1 neobvykly vysledek: krabice 5, radek 3"},
      {{2, 5, 1, 3}, 1, "2 neobvykle vysledky, prvni: krabice 5, radek 3"},
      {{4, 12, 2, 19}, 3, "4 neobvykle vysledky, prvni: krabice 12, sekce B, radek 19"},
      {{5, 1, 1, 1}, 1, "5 neobvyklych vysledku, prvni: krabice 1, radek 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(unusualScoresText(c.u, c.sections), c.text);
}

TEST(DuplicatePlayers, SamePairNsAndEwInOneSection) {
  Tournament t = makeTournament(1, 3);
  t.traveller(3, 1).line(2) = plain(7, 11, 42);
  t.traveller(3, 1).line(5) = plain(12, 7, 42);
  auto f = findDuplicatePlayer(t, 3);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->section, 1);
  EXPECT_EQ(f->line, 2);
  EXPECT_EQ(f->message,
            "Chyba - na krabici   3 je hrac cislo   7 dvakrat : \r\n sekce   1 radek   2 a sekce "
            "  1 radek   5  Stisknete ESC.");
  EXPECT_EQ(f->kind, CheckFaultKind::duplicatePlayer);
}

TEST(DuplicatePlayers, AcrossSections) {
  Tournament t = makeTournament(2);
  t.traveller(1, 1).line(19) = plain(7, 11, 42);
  t.traveller(1, 2).line(1) = plain(7, 12, 42);
  auto f = findDuplicatePlayer(t, 1);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->section, 1);
  EXPECT_EQ(f->line, 19);
  EXPECT_EQ(f->message,
            "Chyba - na krabici   1 je hrac cislo   7 dvakrat : \r\n sekce   1 radek  19 a sekce "
            "  2 radek   1  Stisknete ESC.");
}

TEST(DuplicatePlayers, WithinOneLine) {
  Tournament t = makeTournament(1, 1, TournamentKind::individual);
  t.traveller(1, 1).line(4) = individualLine(5, 6, 7, 6, 42);
  auto f = findDuplicatePlayer(t, 1);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->line, 4);
  EXPECT_EQ(f->kind, CheckFaultKind::duplicatePlayer);
  EXPECT_EQ(f->message,
            "Chyba - na krabici   1 je hrac cislo   6 dvakrat: \r\n sekce   1 radek   4  Stisknete "
            "ESC.");
}

TEST(DuplicatePlayers, FirstFaultInVisitingOrderWins) {
  Tournament t = makeTournament(2);
  // Pair 3 twice from section 1 line 4; pair 5 twice from section 1 line 2 (reported), with
  // its nearest repeat in section 2 line 1 although another one follows on section 1 line 15.
  t.traveller(1, 1).line(2) = plain(5, 20, 1);
  t.traveller(1, 1).line(4) = plain(3, 21, 1);
  t.traveller(1, 1).line(10) = plain(22, 3, 1);
  t.traveller(1, 1).line(15) = plain(23, 5, 1);
  t.traveller(1, 2).line(1) = plain(5, 24, 1);
  t.traveller(1, 1).line(15).clearResult();  // unscored lines take no part
  auto f = findDuplicatePlayer(t, 1);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->line, 2);
  EXPECT_NE(f->message.find("cislo   5"), std::string::npos);
  EXPECT_NE(f->message.find("a sekce   2 radek   1"), std::string::npos);
}

TEST(DuplicatePlayers, ZerosAndUnscoredLinesNeverMatch) {
  Tournament t = makeTournament(1);
  t.traveller(1, 1).line(1) = plain(1, 2, 10);
  t.traveller(1, 1).line(2) = plain(3, 4, 10);
  t.traveller(1, 1).line(3) = plain(1, 5, 10);
  t.traveller(1, 1).line(3).scoreKind = {ScoreKind::none, ScoreKind::none};
  EXPECT_FALSE(findDuplicatePlayer(t, 1));
}

// Plain reference: every scored line against itself and every later scored line.
struct NaivePlace {
  int s, j;
  const TravellerLine* l;
};

std::optional<int> naiveTwiceInLine(const TravellerLine& l) {
  const auto& n = l.numbers;
  for (int k = 0; k < 3; ++k) {
    for (int m = k + 1; m < 4; ++m) {
      if (n[k] != 0 && n[k] == n[m]) return n[k];
    }
  }
  return std::nullopt;
}

std::optional<int> naiveShared(const TravellerLine& a, const TravellerLine& b) {
  for (int k = 0; k < 4; ++k) {
    for (int m = 0; m < 4; ++m) {
      if (a.numbers[k] != 0 && a.numbers[k] == b.numbers[m]) return a.numbers[k];
    }
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> naiveDuplicate(const Tournament& t, int board,
                                                  std::string& detail) {
  std::vector<NaivePlace> v;
  for (int s = 1; s <= t.sections(); ++s) {
    for (int j = 1; j <= 19; ++j) {
      const TravellerLine& l = t.traveller(board, s).line(j);
      if (l.scoreKind[0] != ScoreKind::none && l.scoreKind[1] != ScoreKind::none)
        v.push_back({s, j, &l});
    }
  }
  for (std::size_t a = 0; a < v.size(); ++a) {
    if (const std::optional<int> twice = naiveTwiceInLine(*v[a].l)) {
      detail = "in " + std::to_string(*twice);
      return std::pair{v[a].s, v[a].j};
    }
    for (std::size_t b = a + 1; b < v.size(); ++b) {
      if (const std::optional<int> shared = naiveShared(*v[a].l, *v[b].l)) {
        detail =
            std::to_string(*shared) + " " + std::to_string(v[b].s) + "/" + std::to_string(v[b].j);
        return std::pair{v[a].s, v[a].j};
      }
    }
  }
  return std::nullopt;
}

TEST(DuplicatePlayers, AgreesWithPairwiseSearchOnRandomBoards) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 300; ++round) {
    const bool individual = round % 3 == 0;
    Tournament t =
        makeTournament(3, 1, individual ? TournamentKind::individual : TournamentKind::pairs);
    const int range = 40 + static_cast<int>(rng() % 200);
    for (int s = 1; s <= 3; ++s) {
      for (int j = 1; j <= 19; ++j) {
        if (rng() % 5 == 0) continue;
        auto num = [&] { return static_cast<int>(rng() % static_cast<unsigned>(range)); };
        TravellerLine l =
            individual ? individualLine(num(), num(), num(), num(), 0) : plain(num(), num(), 0);
        if (rng() % 8 == 0) l.clearResult();
        t.traveller(1, s).line(j) = l;
      }
    }
    std::string detail;
    auto expected = naiveDuplicate(t, 1, detail);
    auto f = findDuplicatePlayer(t, 1);
    ASSERT_EQ(f.has_value(), expected.has_value()) << round;
    if (!f) continue;
    EXPECT_EQ(f->section, expected->first) << round;
    EXPECT_EQ(f->line, expected->second) << round;
    if (detail.rfind("in ", 0) == 0) {
      EXPECT_NE(f->message.find("dvakrat: "), std::string::npos) << round;
    } else {
      const auto sp = detail.find(' ');
      const int number = std::stoi(detail.substr(0, sp));
      const auto slash = detail.find('/');
      const int s2 = std::stoi(detail.substr(sp + 1, slash - sp - 1));
      const int j2 = std::stoi(detail.substr(slash + 1));
      char tail[64];
      std::snprintf(tail, sizeof tail, "a sekce %3d radek %3d", s2, j2);
      char head[64];
      std::snprintf(head, sizeof head, "cislo %3d dvakrat : ", number);
      EXPECT_NE(f->message.find(head), std::string::npos) << round << " " << f->message;
      EXPECT_NE(f->message.find(tail), std::string::npos) << round << " " << f->message;
    }
  }
}

TEST(Completeness, FaultsAndTheirMessages) {
  const std::string kMissingResult = "Chybi vysledek.  Stiskente ESC ";
  const std::string kMissingPlayer = "Chybi hrac.  Stisknete ESC ";
  struct Case {
    const char* what;
    TournamentKind kind;
    TravellerLine line;
    std::string message;  // empty: complete
  };
  auto kindOf = [&](const std::string& message) {
    return message == kMissingResult ? CheckFaultKind::missingResult
                                     : CheckFaultKind::missingPlayer;
  };
  TravellerLine seatedNoResult = plain(3, 4, 0);
  seatedNoResult.clearResult();
  TravellerLine resultNoNumbers = plain(0, 0, 42);
  TravellerLine ewMissing = plain(3, 0, 42);
  TravellerLine eastOnlyNoResult = plain(0, 4, 0);
  eastOnlyNoResult.clearResult();
  TravellerLine adjustedNoEw =
      testing::adjusted(3, 0, ScoreKind::adjusted50, ScoreKind::adjusted50);
  Case cases[] = {
      {"empty line", TournamentKind::pairs, TravellerLine{}, ""},
      {"plain pairs line", TournamentKind::pairs, plain(3, 4, 42), ""},
      {"numbers without result", TournamentKind::pairs, seatedNoResult, kMissingResult},
      {"result without numbers", TournamentKind::pairs, resultNoNumbers, kMissingPlayer},
      {"EW number missing", TournamentKind::pairs, ewMissing, kMissingPlayer},
      {"EW number only, no result", TournamentKind::pairs, eastOnlyNoResult, kMissingResult},
      {"adjusted without EW", TournamentKind::pairs, adjustedNoEw, kMissingPlayer},
      {"individual without South and West", TournamentKind::individual, plain(3, 4, 42),
       kMissingPlayer},
      {"individual complete", TournamentKind::individual, individualLine(1, 2, 3, 4, 42), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tournament t = makeTournament(1, 1, c.kind);
    t.traveller(1, 1).line(6) = c.line;
    auto f = findIncompleteLine(t, 1);
    if (c.message.empty()) {
      EXPECT_FALSE(f);
      continue;
    }
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, c.message);
    EXPECT_EQ(f->section, 1);
    EXPECT_EQ(f->line, 6);
    EXPECT_EQ(f->kind, kindOf(c.message));
  }
}

TEST(Completeness, VisitsSectionsThenLines) {
  Tournament t = makeTournament(2);
  TravellerLine seated = plain(3, 4, 0);
  seated.clearResult();
  t.traveller(1, 2).line(1) = seated;
  t.traveller(1, 1).line(18) = plain(0, 0, 10);
  t.traveller(1, 1).line(19) = seated;
  auto f = findIncompleteLine(t, 1);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->section, 1);
  EXPECT_EQ(f->line, 18);
  EXPECT_EQ(f->message, "Chybi hrac.  Stisknete ESC ");
}

}  // namespace
}  // namespace turnaj
