// Publishing a round: "Publikovat" in the print menu of the director's run, and turnaj
// --publish without a terminal, its files, its lines and its exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app_fixture.h"
#include "app/options.h"
#include "app/publish_command.h"
#include "core/tournament_lock.h"
#include "support/records.h"

namespace turnaj {

using testing::AppFixture;

namespace {

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void loadSample(MemoryFiles& files) {
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"})
    files.data[name] = readFile(kExamples + name);
}

// Changes a line of a traveller of the sample's round 1 in its file, as the entry screen
// would have stored it.
template <typename Change>
void changeLine(MemoryFiles& files, int board, int line, Change change) {
  std::string& lis = files.data.at("DEMO.LIS");
  const std::uint64_t index = recordIndex(decodeHeader(testing::recordAt(lis, 0)), 1, board, 1);
  Traveller t = decodeTraveller(testing::recordAt(lis, index));
  change(t.line(line));
  testing::putRecordAt(lis, index, encodeTraveller(t));
}

// Sets the sample's deal file setting in its header, as the settings dialog would store it.
void setDealFile(MemoryFiles& files, const std::string& setting) {
  std::string& lis = files.data.at("DEMO.LIS");
  Record r;
  std::copy_n(lis.begin(), kRecordSize, r.begin());
  TournamentHeader h = decodeHeader(r);
  h.dealFileName = setting;
  r = encodeHeader(h);
  std::copy(r.begin(), r.end(), lis.begin());
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct Command {
  MemoryFiles files;
  FixedClock clock{DateTime{24, 12, 2026, 22, 15}};
  DealAnalyzer analyzer{
      [](const std::vector<DealCards>& deals) { return std::vector<TableOutcome>(deals.size()); }};
  std::ostringstream out, err;
  Command() { loadSample(files); }
  int run(const std::vector<std::string>& args) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::publish) << o.error;
    return runPublishCommand(files, clock, analyzer, o.publish, out, err);
  }
};

}  // namespace

TEST(PublishFromTheMenu, WritesThePublicationAndSaysWhereOnTheFeedbackLine) {
  AppFixture f;
  loadSample(f.files);
  // Round 1; Tisk, Publikovat by its letter, the folder as proposed; out of both menus.
  f.run({"DEMO.LIS"}, "{Enter}tp{Enter}{Esc}{Esc}a");
  ASSERT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  bool asked = false;
  for (const TextScreen& s : f.console.seen)
    for (int y = 6; y <= 23 && !asked; ++y)
      asked = testing::trimmed(s.rowText(y, 2, 78)) == "Slozka pro web: DEMO_web";
  EXPECT_TRUE(asked);
  EXPECT_TRUE(f.files.data.contains("DEMO.VY1"));  // scored as for "Vysledky"
  for (const char* name : {"index.html", "kolo-1.html", "kolo-1-rozdani-12.html",
                           "kolo-1-par-008.html", "DEMO-1.pbn", "DEMO-1-cbs-NS.csv"})
    EXPECT_TRUE(f.files.data.contains(std::string("DEMO_web/") + name)) << name;
  EXPECT_TRUE(f.files.directories.contains("DEMO_web"));
  EXPECT_TRUE(f.saw(23, "Zapsano 22 stranek do DEMO_web/index.html, DEMO-1.pbn a CSV"));
}

TEST(PublishFromTheMenu, SaysWhatThePagesGoWithoutAndRefusesTheTournamentsOwnFolder) {
  AppFixture f;
  loadSample(f.files);
  f.files.data.erase("JMENA.TXT");
  f.run({"DEMO.LIS"}, "{Enter}tp{Enter}{Esc}{Esc}a");
  ASSERT_FALSE(f.ranOut);
  // What is missing first; the folder's name is what gives way on the line.
  EXPECT_TRUE(std::ranges::any_of(f.console.seen, [](const TextScreen& s) {
    const std::string row = testing::trimmed(s.rowText(23, 2, 78));
    return row.starts_with("Bez jmen: JMENA.TXT nenalezen. Zapsano 22 stranek do ") &&
           row.ends_with(", DEMO-1.pbn a CSV");
  }));
  EXPECT_TRUE(f.files.data.contains("DEMO_web/index.html"));

  // Into the folder of the tournament whose deal file the PBN export would replace.
  AppFixture here;
  loadSample(here.files);
  setDealFile(here.files, "DEMO-#.pbn");
  here.files.data["DEMO-1.pbn"] = here.files.data.at("DEMO1.ROZ");
  here.run({"DEMO.LIS"}, "{Enter}tp{C-Y}.{Enter}{Esc}{Esc}{Esc}a");
  ASSERT_FALSE(here.ranOut);
  bool told = false;
  for (const TextScreen& s : here.console.seen) {
    told = told || testing::screenHas(s, "Nelze prepsat DEMO-1.pbn, patri turnaji.");
  }
  EXPECT_TRUE(told);
  EXPECT_FALSE(here.files.data.contains("index.html"));
  EXPECT_EQ(here.files.data.at("DEMO-1.pbn"), here.files.data.at("DEMO1.ROZ"));

  // A page the disk does not take: its box (the name cut from the left), then the line says
  // the folder is as it was.
  AppFixture full;
  loadSample(full.files);
  full.files.failWrites.insert("DEMO_web/kolo-1-par-004.html");
  full.run({"DEMO.LIS"}, "{Enter}tp{Enter}{Esc}{Esc}{Esc}a");
  ASSERT_FALSE(full.ranOut);
  EXPECT_TRUE(std::ranges::any_of(full.console.seen, [](const TextScreen& s) {
    return testing::screenHas(s, "Chyba pri zapisu souboru ...-1-par-004.html. Stisknete ESC.");
  }));
  EXPECT_TRUE(full.saw(23, "Publikace v DEMO_web zustava, jak byla"));
  EXPECT_FALSE(full.files.data.contains("DEMO_web/index.html"));
}

TEST(PublishCommand, ScoresAndPublishesTheLastRoundWithResultsAndSaysEachFile) {
  Command c;
  EXPECT_EQ(c.run({"--publish", "WEB", "DEMO"}), 0);  // round 2 of the sample is empty
  EXPECT_EQ(c.err.str(), "");
  const std::vector<std::string> said = lines(c.out.str());
  ASSERT_EQ(said.size(), 2u + 1u + 2u + 22u);
  EXPECT_EQ(said[0], "Zapsano DEMO.VY1");
  EXPECT_EQ(said[1], "Zapsano DEMO.IV1");
  EXPECT_EQ(said[2], "Zapsano WEB/DEMO-1.pbn");
  EXPECT_EQ(said.back(), "Zapsano WEB/index.html");
  for (std::size_t i = 2; i < said.size(); ++i)
    EXPECT_TRUE(c.files.data.contains(said[i].substr(8))) << said[i];
  EXPECT_NE(c.files.data.at("WEB/kolo-1.html").find("Vyhodnoceno 24.12.2026 22:15"),
            std::string::npos);
  EXPECT_NE(c.files.data.at("WEB/index.html").find("<html lang=\"cs\">"), std::string::npos);
  // A round named on the command line is the one published.
  Command second;
  EXPECT_EQ(second.run({"--publish", "WEB", "DEMO.LIS", "2"}), 0);
  EXPECT_EQ(lines(second.out.str())[0], "Zapsano DEMO.VY2");
}

TEST(PublishCommand, TheOptionsChooseTheLanguageAndTheFields) {
  Command c;
  EXPECT_EQ(c.run({"--publish", "WEB", "DEMO", "--lang", "en", "--one-field"}), 0) << c.err.str();
  const std::string& page = c.files.data.at("WEB/kolo-1.html");
  EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(page.find("<table class=\"ranking\">"), std::string::npos);
  EXPECT_TRUE(c.files.data.contains("WEB/DEMO-1-cbs.csv"));
  EXPECT_FALSE(c.files.data.contains("WEB/DEMO-1-cbs-NS.csv"));
}

// Started in another folder: the names and the deals beside the tournament file.
TEST(PublishCommand, FindsTheNamesAndDealsBesideTheTournamentAndSaysWhatIsMissing) {
  Command c;
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "JMENA.TXT"}) {
    c.files.data[std::string("club/") + name] = c.files.data.at(name);
    c.files.data.erase(name);
  }
  EXPECT_EQ(c.run({"--publish", "WEB", "club/DEMO.LIS"}), 0) << c.err.str();
  EXPECT_EQ(c.err.str(), "");
  EXPECT_NE(c.files.data.at("WEB/kolo-1.html").find("Kral - Ruzicka"), std::string::npos);
  EXPECT_NE(c.files.data.at("WEB/kolo-1-rozdani-01.html").find("KJ5"), std::string::npos);
  EXPECT_TRUE(c.files.data.contains("club/DEMO.VY1"));

  // Neither here nor there: said on standard error, and the pages go on without them.
  Command bare;
  bare.files.data.erase("JMENA.TXT");
  bare.files.data.erase("DEMO1.ROZ");
  EXPECT_EQ(bare.run({"--publish", "WEB", "DEMO"}), 0);
  EXPECT_EQ(bare.err.str(),
            "turnaj: Bez jmen: JMENA.TXT nenalezen\n"
            "turnaj: Bez rozdani: soubor DEMO1.ROZ nelze precist\n");
  EXPECT_TRUE(bare.files.data.contains("WEB/index.html"));
}

TEST(PublishCommand, NeverWritesOverAFileTheTournamentReads) {
  Command c;
  setDealFile(c.files, "DEMO-#.pbn");
  c.files.data["DEMO-1.pbn"] = "% the director's deals, with commentary\r\n";
  const auto before = c.files.data;
  EXPECT_EQ(c.run({"--publish", ".", "DEMO.LIS", "1"}), kCheckFaultExit);
  EXPECT_EQ(c.err.str(), "turnaj: Nelze prepsat DEMO-1.pbn, patri turnaji\n");
  EXPECT_EQ(c.out.str(), "");
  EXPECT_TRUE(c.files.data == before) << "something was written";
}

TEST(PublishCommand, ACheckFaultIsToldWithItsPlaceAndNothingIsWritten) {
  struct Case {
    const char* what;
    int board, line;
    void (*change)(TravellerLine&);
    std::string told;
  } cases[] = {
      {"missing result", 3, 2, [](TravellerLine& l) { l.scoreKind[kEW] = ScoreKind::none; },
       "turnaj: Chybi vysledek. (krabice 3, sekce 1, radek 2)"},
      {"missing player", 2, 1, [](TravellerLine& l) { l.numbers[0] = 0; },
       "turnaj: Chybi hrac. (krabice 2, sekce 1, radek 1)"},
      {"player twice", 5, 2, [](TravellerLine& l) { l.numbers[2] = l.numbers[0]; },
       "turnaj: Chyba - na krabici   5 je hrac cislo"},
  };
  for (const Case& k : cases) {
    Command c;
    changeLine(c.files, k.board, k.line, k.change);
    const auto before = c.files.data;
    EXPECT_EQ(c.run({"--publish", "WEB", "DEMO.LIS"}), kCheckFaultExit) << k.what;
    EXPECT_EQ(c.err.str().rfind(k.told, 0), 0u) << c.err.str();
    EXPECT_EQ(c.err.str().back(), '\n');
    EXPECT_EQ(lines(c.err.str()).size(), 1u) << c.err.str();
    EXPECT_EQ(c.out.str(), "") << k.what;
    EXPECT_TRUE(c.files.data == before) << k.what << ": something was written";
  }
}

TEST(PublishCommand, PublishesAFileItMayOnlyReadOrThatAnotherProgramHasOpen) {
  // It writes no byte of the tournament file, so it needs neither the right to nor the lock.
  for (const bool locked : {false, true}) {
    Command c;
    TournamentLock director;
    if (locked) {
      ASSERT_TRUE(director.take(c.files, "DEMO.LIS").ok());
    } else {
      c.files.readOnly.insert("DEMO.LIS");
    }
    const std::string before = c.files.data.at("DEMO.LIS");
    EXPECT_EQ(c.run({"--publish", "WEB", "DEMO"}), 0) << c.err.str();
    EXPECT_EQ(c.err.str(), "");
    EXPECT_TRUE(c.files.data.contains("WEB/index.html"));
    EXPECT_TRUE(c.files.data.at("DEMO.LIS") == before);
  }
}

// A file that cannot be read or written is one line and exit 1; a publication that cannot be
// written also says that the one before it stands.
TEST(PublishCommand, AFileThatCannotBeReadOrWrittenIsSaidAndExit1) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* failing;  // a write that fails
    std::string told;
  } cases[] = {
      {"no tournament",
       {"--publish", "WEB", "NENI.LIS"},
       "",
       "turnaj: Soubor NENI.LIS nelze otevrit.\n"},
      {"results file",
       {"--publish", "WEB", "DEMO"},
       "DEMO.VY1",
       "turnaj: Chyba pri zapisu souboru DEMO.VY1.\n"},
      {"folder",
       {"--publish", "WEB", "DEMO"},
       "WEB",
       "turnaj: Chyba pri zapisu souboru WEB.\nturnaj: Publikace v WEB zustava, jak byla\n"},
      // A folder is wanted: where a file stands, or with no name at all.
      {"a file for the folder",
       {"--publish", "JMENA.TXT", "DEMO"},
       "",
       "turnaj: Soubor JMENA.TXT neni slozka, zadejte slozku.\n"},
      {"no folder", {"--publish", "", "DEMO"}, "", "turnaj: Zadejte slozku pro web.\n"},
      {"page",
       {"--publish", "WEB", "DEMO"},
       "WEB/kolo-1-par-004.html",
       "turnaj: Chyba pri zapisu souboru WEB/kolo-1-par-004.html.\n"
       "turnaj: Publikace v WEB zustava, jak byla\n"},
  };
  for (const Case& k : cases) {
    Command c;
    c.files.failWrites.insert(k.failing);
    EXPECT_EQ(c.run(k.args), 1) << k.what;
    EXPECT_EQ(c.err.str(), k.told) << k.what;
  }
  // A round the tournament does not have, and calls without their arguments.
  Command c;
  EXPECT_EQ(c.run({"--publish", "WEB", "DEMO", "3"}), kBadArgumentsExit);
  EXPECT_EQ(c.err.str(), "turnaj: kolo 3: DEMO.LIS ma jen 2 kol\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--publish"},
                                               {"--publish", "WEB"},
                                               {"--publish", "WEB", "DEMO", "x"},
                                               {"--publish", "WEB", "DEMO", "1", "2"}}) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::badArguments) << args.size();
    EXPECT_NE(o.error.find("--publish"), std::string::npos) << o.error;
  }
}

}  // namespace turnaj
