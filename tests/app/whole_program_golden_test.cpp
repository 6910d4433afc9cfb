// Every file the program writes, over a whole visit of the director: the sample tournament and
// large generated rounds of each kind are opened, scored and printed through every report,
// and the tournament, results, corrections and print files are compared with what an earlier
// build wrote. Each case is a folder under testdata/golden/: the director's keys in keys.txt
// (sample/keys.txt; large/keys.txt for every large round) and the expected files as they are
// (sample/, large/<CASE>/). A difference is written under the build tree (support/golden.h).
//
// After a change that is meant to alter what the program writes, run
//   TURNAJ_UPDATE_GOLDEN=1 build/app_tests --gtest_filter='WholeProgram.*'
// and look at the difference before committing it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "core/tournament.h"
#include "platform/files.h"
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

namespace fs = std::filesystem;

// A key script of the golden cases: the scripted console's notation, "#" to the line's end a
// comment, blanks and line ends left out.
std::string readKeyScript(const fs::path& path) {
  EXPECT_TRUE(fs::exists(path)) << path;
  std::string keys;
  for (const std::string& line : splitLines(readFile(path))) {
    for (char c : line.substr(0, line.find('#')))
      if (c != ' ' && c != '\t') keys += c;
  }
  return keys;
}

// The files the program wrote against the expected files of the folder, each through
// support/golden.h: none differs, none is missing, none is new. keys.txt is the script.
void expectFolder(const std::map<std::string, std::string>& written, const fs::path& dir) {
  const std::string kKeys = "keys.txt";
  std::vector<fs::path> expected;
  if (fs::exists(dir))
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file() && entry.path().filename() != kKeys)
        expected.push_back(entry.path());
  for (const fs::path& file : expected) {
    if (written.contains(file.filename().string())) continue;
    if (updatingGolden()) {
      fs::remove(file);
    } else {
      ADD_FAILURE() << file.string() << " was not written";
    }
  }
  for (const auto& [name, bytes] : written) {
    EXPECT_NE(name, kKeys) << "the program wrote a file named as the key script";
    const bool tournament = fs::path(name).extension() == ".LIS";
    testing::expectGoldenFile(bytes, dir / name,
                              tournament ? testing::ByteWhere(testing::tournamentByte) : nullptr);
  }
}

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
  // Round 1 through every report, then the empty round 2 through every report again, the
  // settings untouched.
  const fs::path dir = kGolden + "sample/";
  f.run({"DEMO.LIS"}, readKeyScript(dir / "keys.txt"));
  if (f.ranOut) dumpScreen(f);
  ASSERT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  expectFolder(f.files.data, dir);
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
  const std::string keys = readKeyScript(kGolden + "large/keys.txt");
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
    f.run({file}, keys);
    if (f.ranOut) dumpScreen(f);
    ASSERT_FALSE(f.ranOut) << c.name;
    expectFolder(f.files.data, kGolden + "large/" + c.name);
  }
}

}  // namespace
}  // namespace turnaj
