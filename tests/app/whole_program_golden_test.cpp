// Every file the program writes, over a whole visit of the director: the sample tournament and
// large generated rounds of each kind are opened, scored and printed through every report,
// and the tournament, results, corrections and print files are compared with what an earlier
// build wrote. The sample's files lie under testdata/golden/sample/ as they are; the large
// rounds' files are held as sizes and hashes in testdata/golden/large.txt.
//
// After a change that is meant to alter what the program writes, run
//   TURNAJ_UPDATE_GOLDEN=1 build/app_tests --gtest_filter='WholeProgram.*'
// and look at the difference before committing it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "app/app_fixture.h"
#include "core/tournament.h"
#include "support/files.h"
#include "support/golden.h"
#include "support/records.h"
#include "support/screen_rows.h"
#include "support/tournaments.h"

namespace turnaj {
namespace {

using testing::AppFixture;
using testing::readFile;
using testing::updatingGolden;

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
const std::string kGolden = std::string(TURNAJ_TESTDATA) + "/golden/";

std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

// Every report of the print menu over the current round, each to the print file: names,
// travellers and frequencies with the deals, the results listing line by line, the dense
// listing four to a row, the corrections, the score cards three to a row, the table and guide
// cards.
// With two rounds scored the results are listed twice: combined, then the current round.
std::string everyReport(int lastBoard, bool combinedQuestion, bool seated = true) {
  const std::string boards = "{Enter}" + std::to_string(lastBoard) + "{Enter}";
  std::string keys = "t";
  keys += "j{Enter}";                         // names list
  keys += "z{Enter}a" + boards;               // travellers with deals
  keys += "f{Enter}a" + boards;               // frequencies with deals
  if (combinedQuestion) keys += "v{Enter}a";  // results of both rounds
  keys += "v{Enter}";                         // results: scoring run, print file
  if (combinedQuestion) keys += "n{Enter}";
  keys += "a";                               // line by line
  keys += "h" + boards + "4{Enter}{Enter}";  // dense listing
  keys += "k{Enter}";                        // corrections
  keys += "s{Enter}{Enter}3{Enter}{Enter}";  // score cards
  // Table and guide cards, past "Publikovat"; a round without a movement says so.
  keys += std::string("{Down}{Down}{Enter}o") + (seated ? "{Enter}" : "{Esc}");
  keys += "{Esc}";
  return keys;
}

const std::string kQuit = "{Esc}a";

// When the keys run out early, every screen that waited for a key, to see where it went.
void dumpScreen(const AppFixture& f) {
  if (!std::getenv("TURNAJ_DUMP_SCREENS")) return;
  int n = 0;
  for (const TextScreen& s : f.console.seen) {
    std::cerr << "--- key " << n++ << "\n";
    for (int y = 1; y <= kScreenHeight; ++y) {
      std::string row = s.rowText(y);
      for (char& ch : row)
        if (static_cast<unsigned char>(ch) > 127) ch = '#';
      std::cerr << testing::trimmed(row) << "\n";
    }
  }
}

// --- the sample

TEST(WholeProgram, SampleTournamentFilesAsBefore) {
  AppFixture f;
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"})
    f.files.data[name] = readFile(kExamples + name);
  f.clock = FixedClock{DateTime{2026, 12, 24, 21, 30}};
  // Round 1 through every report, then the empty round 2 through every report again (its
  // results file beside round 1's brings the combined listing's question), the settings
  // untouched.
  std::string keys = "{Enter}" + everyReport(12, false);
  keys += "k2{Enter}";
  keys += everyReport(12, true, false);  // the sample's round 2 has no movement loaded
  keys += kQuit;
  f.run({"DEMO.LIS"}, keys);
  if (f.ranOut) dumpScreen(f);
  ASSERT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);

  const std::string dir = kGolden + "sample/";
  if (updatingGolden()) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [name, bytes] : f.files.data) testing::writeFile(dir + name, bytes);
    return;
  }
  std::map<std::string, std::string> expected;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    expected[entry.path().filename().string()] = readFile(entry.path().string());
  for (const auto& [name, bytes] : expected) {
    ASSERT_TRUE(f.files.data.count(name)) << name << " was not written";
    EXPECT_TRUE(f.files.data.at(name) == bytes) << name << " differs from testdata/golden/sample/";
  }
  for (const auto& [name, bytes] : f.files.data)
    EXPECT_TRUE(expected.count(name)) << name << " is new";
}

// --- large generated rounds

// A deterministic stream of numbers, the same on every machine.
struct Lcg {
  std::uint64_t state;
  int next(int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
  }
};

struct LargeCase {
  const char* name;
  TournamentKind kind;
  int sections;
  int tables;  // per section
};

std::int16_t n16(int v) { return static_cast<std::int16_t>(v); }

// Every board of the round played at every table: in section s, table k, NS pair (or North
// and South) stays, EW moves with the board. Mostly plain results, some split and adjusted.
void fillRound(Tournament& t, const LargeCase& c, std::uint64_t seed) {
  static const int kScores[] = {42, 45, 17,  -5, -10, 62, 65,  14, 11,  -11, -42, -62, 0,
                                9,  12, -20, 20, 50,  52, -50, 43, -43, 30,  66,  -66, 99};
  Lcg rnd{seed};
  const bool individual = c.kind == TournamentKind::individual;
  const int perSection = individual ? 4 * c.tables : 2 * c.tables;
  for (int b = 1; b <= t.boards(); ++b)
    for (int s = 1; s <= c.sections; ++s) {
      Traveller& tr = t.traveller(b, s);
      const int base = (s - 1) * perSection;
      for (int k = 1; k <= c.tables; ++k) {
        TravellerLine& l = tr.line(k);
        const int moved = (k - 1 + b) % c.tables;
        if (individual) {
          l.numbers = {n16(base + 4 * k - 3), n16(base + 4 * k - 2), n16(base + 4 * moved + 3),
                       n16(base + 4 * moved + 4)};
        } else {
          l.numbers = {n16(base + k), 0, n16(base + c.tables + moved + 1), 0};
        }
        const int roll = rnd.next(100);
        const int score = kScores[rnd.next(static_cast<int>(std::size(kScores)))];
        l.score = {n16(score), n16(-score)};
        l.scoreKind = {ScoreKind::points, ScoreKind::points};
        if (roll < 3) {
          l.score = {n16(score), n16(-score - 3)};
        } else if (roll < 5) {
          l.scoreKind = {ScoreKind::adjusted60, ScoreKind::adjusted40};
        } else if (roll < 6) {
          l.scoreKind = {ScoreKind::adjusted50, ScoreKind::adjusted50};
        }
      }
      tr.saved = 0;
    }
}

TEST(WholeProgram, LargeRoundsFilesAsBefore) {
  const LargeCase cases[] = {
      {"PARY", TournamentKind::pairs, 13, 19},
      {"SKUP", TournamentKind::skupinovka, 20, 12},
      {"INST", TournamentKind::instant, 4, 19},
      {"INDI", TournamentKind::individual, 6, 19},
  };
  std::ostringstream seen;
  for (const LargeCase& c : cases) {
    AppFixture f;
    f.clock = FixedClock{DateTime{2026, 12, 24, 21, 30}};
    const std::string file = std::string(c.name) + ".LIS";
    f.makeTournament(file, 2, c.sections, static_cast<int>(c.kind), std::string("Velky ") + c.name);
    Tournament t;
    {
      // The travellers of round 1, stored as the entry screen stores them.
      t.header = decodeHeader(testing::recordAt(f.files.data.at(file), 0));
      t.fileName = file;
      t.currentRound = 1;
      testing::emptyTravellers(t);
    }
    fillRound(t, c, 17);
    std::string& bytes = f.files.data.at(file);
    for (int b = 1; b <= t.boards(); ++b)
      for (int s = 1; s <= t.sections(); ++s)
        testing::putRecordAt(bytes, recordIndex(t.header, 1, b, s),
                             encodeTraveller(t.traveller(b, s)));
    f.files.data["JMENA.TXT"] = "  1 Prvni - Druhy\r\n 77 Sedmdesaty sedmy\r\n";
    // A corrections file of the kind the editor writes, two of them for round 1.
    f.files.data[std::string(c.name) + ".kor"] =
        "  3     1     5     3    10     2.50 Pozde\r\n"
        " 12     1     0    -2     0    -1.00 Telefon\r\n";
    f.run({file}, "{Enter}" + everyReport(40, false) + kQuit);
    if (f.ranOut) dumpScreen(f);
    ASSERT_FALSE(f.ranOut) << c.name;
    for (const auto& [name, data] : f.files.data)
      seen << name << " " << data.size() << " " << std::hex << fnv1a(data) << std::dec << "\n";
  }
  testing::expectGoldenText(seen.str(), kGolden + "large.txt");
}

}  // namespace
}  // namespace turnaj
