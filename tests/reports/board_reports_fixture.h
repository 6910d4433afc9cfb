#pragma once
// Small scored rounds for the board and player report tests, and golden files: the expected
// text lies under testdata/reports/ with LF line ends; the reports write CR LF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/output_channel.h"
#include "core/tournament.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "reports/report_env.h"
#include "scoring/board_scoring.h"
#include "scoring/scoring_fixture.h"
#include "scoring/totals.h"

namespace turnaj::reporttest {

inline Tournament makeRound(TournamentKind kind, int sections, int boards = 40) {
  Tournament t;
  t.fileName = "KLUB.LIS";
  t.loaded = true;
  t.currentRound = 1;
  t.header.name = "Klubovy turnaj 2026";
  t.header.sectionCount = static_cast<std::uint8_t>(sections);
  t.header.boardCount = static_cast<std::uint8_t>(boards);
  t.header.roundCount = 1;
  t.header.kind = static_cast<std::uint8_t>(kind);
  t.travellers.assign(static_cast<std::size_t>(sections * boards), Traveller{});
  return t;
}

inline std::int16_t n16(int v) { return static_cast<std::int16_t>(v); }

// The line builders of the scoring tests: plain, split and adjusted entries.
using testing::adjusted;
using testing::plain;
using testing::split;

inline TravellerLine players(TravellerLine l, int north, int south, int east, int west) {
  l.numbers = {n16(north), n16(south), n16(east), n16(west)};
  return l;
}
inline TravellerLine relay(TravellerLine l) {
  l.relay = 1;
  return l;
}

// Pairs 1-8 in two sections over boards 1-3; boards 4-40 unplayed. Board 1 holds plain,
// split and adjusted lines, board 2 results on both sides of zero, board 3 a relay table and
// an adjusted 50%.
inline Tournament pairsRound(TournamentKind kind = TournamentKind::pairs, int boards = 40) {
  Tournament t = makeRound(kind, 2, boards);
  t.traveller(1, 1).line(1) = plain(1, 2, 42);
  t.traveller(1, 1).line(2) = plain(3, 4, 42);
  t.traveller(1, 2).line(1) = split(5, 6, 42, -45);
  t.traveller(1, 2).line(2) = adjusted(7, 8, ScoreKind::adjusted60, ScoreKind::adjusted40);
  t.traveller(2, 1).line(1) = plain(1, 4, -42);
  t.traveller(2, 1).line(2) = plain(3, 2, 0);
  t.traveller(2, 2).line(1) = plain(5, 8, 62);
  t.traveller(2, 2).line(2) = plain(7, 6, -10);
  t.traveller(3, 1).line(1) = relay(plain(1, 2, 14));
  t.traveller(3, 1).line(2) = plain(3, 4, 14);
  t.traveller(3, 2).line(1) = adjusted(5, 6, ScoreKind::adjusted50, ScoreKind::adjusted50);
  t.traveller(3, 2).line(2) = plain(7, 8, 11);
  return t;
}

// Players 1-8 and 12, one section, boards 1-2.
inline Tournament individualRound() {
  Tournament t = makeRound(TournamentKind::individual, 1);
  t.traveller(1, 1).line(1) = players(plain(0, 0, 42), 1, 2, 3, 4);
  t.traveller(1, 1).line(2) = players(plain(0, 0, 45), 5, 6, 7, 8);
  t.traveller(2, 1).line(1) =
      players(adjusted(0, 0, ScoreKind::adjusted60, ScoreKind::adjusted40), 1, 3, 5, 2);
  t.traveller(2, 1).line(2) = players(split(0, 0, -10, 5), 12, 7, 6, 8);
  return t;
}

inline void scoreAll(Tournament& t) {
  for (int b = 1; b <= t.boards(); ++b) ASSERT_EQ(scoreBoardInPlace(t, b), ScoreOutcome::scored);
}

// Plain sums over the scored lines, enough for the cards: boards, percentages and IMPs.
inline ContestantTotals simpleTotals(const Tournament& t) {
  ContestantTotals totals{};
  std::array<double, kMaxContestant + 1> percentSum{};
  for (int b = 1; b <= t.boards(); ++b)
    for (int s = 1; s <= t.sections(); ++s)
      for (const TravellerLine& l : t.traveller(b, s).lines) {
        if (l.scoreKind[kNS] == ScoreKind::none) continue;
        for (int k = 0; k < 4; ++k) {
          int c = l.numbers[static_cast<std::size_t>(k)];
          if (c == 0) continue;
          int side = k < 2 ? kNS : kEW;
          auto& tot = totals[static_cast<std::size_t>(c)];
          ++tot.boardsPlayed;
          percentSum[static_cast<std::size_t>(c)] += l.percent[side];
          tot.impTotal += l.imps[side];
        }
      }
  for (std::size_t c = 1; c < totals.size(); ++c)
    if (totals[c].boardsPlayed > 0) {
      totals[c].percentResult = percentSum[c] / totals[c].boardsPlayed;
      totals[c].impAverage = static_cast<double>(totals[c].impTotal) / totals[c].boardsPlayed;
    }
  return totals;
}

inline std::string toLf(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
  return out;
}

inline std::string goldenPath(const std::string& name) {
  return std::string(TURNAJ_TESTDATA) + "/reports/" + name;
}

// Compares text written with CR LF against the golden file. With TURNAJ_UPDATE_GOLDEN set the
// file is rewritten instead (then read it through before committing it).
inline void expectGolden(const std::string& actual, const std::string& name) {
  std::string lf = toLf(actual);
  std::size_t crlf = 0;
  for (std::size_t p = actual.find("\r\n"); p != std::string::npos; p = actual.find("\r\n", p + 2))
    ++crlf;
  EXPECT_EQ(crlf, static_cast<std::size_t>(std::count(actual.begin(), actual.end(), '\n')))
      << "every line of " << name << " ends in CR LF";
  EXPECT_EQ(lf.find('\r'), std::string::npos) << "a stray CR in " << name;
  if (std::getenv("TURNAJ_UPDATE_GOLDEN")) {
    std::ofstream(goldenPath(name), std::ios::binary) << lf;
    return;
  }
  std::ifstream in(goldenPath(name), std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << name;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(lf, expected.str()) << "golden file " << name;
}

class CollectingPrinter : public Printer {
 public:
  bool print(const std::string& text) override {
    jobs.push_back(text);
    return true;
  }
  std::vector<std::string> jobs;
};

// A report's surroundings: the screen with the print menu's report window, scripted keys,
// files in memory and the printer as the output target (each report one job).
struct ReportBench {
  explicit ReportBench(Tournament tournament) : t(std::move(tournament)) {
    t.header.outputTarget = OutputTarget::printer;
    screen.setWindow(2, 6, 78, 23);
  }
  // The one job printed, without the empty line the printer starts with.
  std::string printed() const {
    EXPECT_EQ(printer.jobs.size(), 1u);
    if (printer.jobs.empty()) return "";
    EXPECT_EQ(printer.jobs[0].substr(0, 2), "\r\n");
    return printer.jobs[0].substr(2);
  }
  // Row y (1..18) of the report window.
  std::string windowRow(int y) const {
    std::string r = screen.rowText(5 + y, 2, 78);
    return r.substr(0, r.find_last_not_of(' ') + 1);
  }

  Tournament t;
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  FixedClock clock{DateTime{}};
  CollectingPrinter printer;
  OutputChannel output{files, printer};
  ScoringState scoring;
  DealFileReader deals;
  DealAnalyzer analyzer;
  ReportEnv env{ui, files, clock, t, scoring, output, deals, analyzer};
};

}  // namespace turnaj::reporttest
