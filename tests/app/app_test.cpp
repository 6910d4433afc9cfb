#include "app/app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/app_fixture.h"
#include "core/tournament_lock.h"
#include "platform/process.h"
#include "support/records.h"
#include "support/screen_rows.h"

namespace turnaj {

using testing::AppFixture;
using testing::glyphAt;
using testing::glyphRow;
using testing::trimmed;

namespace {

std::string frameRow(const TextScreen& s, int y) { return trimmed(s.rowText(y, 2, 78)); }

// The create dialog answered all the way: name, kind key, rounds, sections, round.
std::string createKeys(const std::string& name, const std::string& kind, int rounds, int sections,
                       int round) {
  return "a" + name + "{Enter}" + kind + std::to_string(rounds) + "{Enter}" +
         std::to_string(sections) + "{Enter}" + std::to_string(round) + "{Enter}";
}

const std::string kQuit = "{Esc}a";
const char* const kHeading = "Pair Sess  Board Points TScore %       Reason\r\n";

namespace header = layout::header;

// The NS number of line 19 of board 40 in a one-section tournament file: the last line of the
// first round, record 40.
constexpr std::uint64_t kLastLineOfRound1 =
    layout::recordOffset(40) + layout::lineField(19, layout::line::kNumbers);

}  // namespace

TEST(StartUp, TournamentFileNameFromTheArgumentOrTyped) {
  struct Case {
    std::vector<std::string> args;
    std::string typed;
    std::string fileName;
  };
  const std::string longName = "a-rather-long-directory-name/and-a-long-file-name.LIS";
  const Case cases[] = {
      {{}, "ABC{Enter}", "ABC.LIS"},
      {{}, "ABC.DAT{Enter}", "ABC.DAT"},
      {{}, "ABCDEFGHI{Enter}", "ABCDEFGH.LIS"},  // eight characters at most
      {{"T1"}, "", "T1.LIS"},
      {{"../t/T1"}, "", "../t/T1.LIS"},
      {{"dir.x/T1"}, "", "dir.x/T1.LIS"},
      {{"../t/T1.LIS"}, "", "../t/T1.LIS"},
      {{longName}, "", longName},  // not cut
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.run(c.args, c.typed);  // the keys run out at the create question
    EXPECT_TRUE(f.ranOut);
    EXPECT_EQ(f.app.tournament.fileName, c.fileName) << c.typed;
    ASSERT_FALSE(f.boxTexts().empty());
    EXPECT_EQ(f.boxTexts().back(), "Soubor neexistuje, zalozit ?");
  }
}

TEST(StartUp, TournamentFileNameTypedInAnotherCaseOpensTheFileThere) {
  struct Case {
    std::vector<std::string> args;
    std::string typed;
  };
  const Case cases[] = {{{}, "demo{Enter}"}, {{"demo.lis"}, ""}, {{"t/Demo"}, ""}};
  for (const Case& c : cases) {
    AppFixture f;
    const std::string dir = c.args.empty() || c.args[0].find('/') == std::string::npos ? "" : "t/";
    f.makeTournament(dir + "DEMO.LIS", 2, 1, 0, "Demo");
    f.run(c.args, c.typed + "{Enter}" + kQuit);
    EXPECT_FALSE(f.ranOut) << c.typed;
    EXPECT_EQ(f.app.tournament.fileName, dir + "DEMO.LIS");
    EXPECT_TRUE(f.app.tournament.loaded);
    EXPECT_EQ(f.files.data.size(), 1u);  // no second tournament beside it
  }
}

TEST(StartUp, PromptForTheFileNameInTheMainFrame) {
  AppFixture f;
  f.run({}, "AB");
  EXPECT_EQ(frameRow(f.app.screen, 6), "Nazev souboru                  : AB");
  EXPECT_EQ(glyphAt(f.app.screen, 1, 5), "╔");  // the frame's corner
  EXPECT_EQ(glyphAt(f.app.screen, 79, 24), "╝");
  EXPECT_EQ(f.app.screen.cell(2, 6).attr, 0x1E);  // yellow on blue
}

TEST(StartUp, ANameWithoutAFilePartIsNoFile) {
  // Enter on nothing, on blanks, or a name that is a folder only: the prompt stays, in its
  // place, until a name is typed; Esc there ends the run with nothing made.
  const struct {
    std::vector<std::string> args;
    const char* keys;
  } cases[] = {{{}, "{Enter}   {Enter}T"}, {{"sub/"}, "{Enter}T"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    AppFixture f;
    f.run(c.args, c.keys);
    EXPECT_TRUE(f.ranOut);
    EXPECT_EQ(frameRow(f.app.screen, 6), "Nazev souboru                  : T");
    EXPECT_EQ(frameRow(f.app.screen, 7), "");
    EXPECT_TRUE(f.boxTexts().empty());
    EXPECT_TRUE(f.files.data.empty());
  }
  AppFixture f;
  f.run({}, "{Enter}{Esc}");
  EXPECT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_TRUE(f.boxTexts().empty());
  EXPECT_TRUE(f.files.data.empty());
}

TEST(StartUp, MissingFileNotCreatedEndsTheRun) {
  AppFixture f;
  // Esc and Enter are no answer to the question, nor Enter to the message.
  f.run({"T1"}, "{Esc}{Enter}n{Enter}{Esc}");
  EXPECT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_EQ(f.console.pendingKeys(), 0u);
  EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"Soubor neexistuje, zalozit ?",
                                                    "Soubor T1.LIS nebyl nacten. Stisknete ESC."}));
  EXPECT_TRUE(f.files.data.empty());
}

TEST(CreateDialog, CreatesTheTournamentAndShowsTheMainScreen) {
  AppFixture f;
  f.run({"T1"}, createKeys("Zimni turnaj", "p", 3, 2, 2));
  ASSERT_TRUE(f.ranOut);  // waiting in the main menu
  EXPECT_TRUE(f.saw(6, "Nazev turnaje                  : Zimni turnaj"));
  EXPECT_TRUE(f.saw(7, "Individual (I), Parak (P) ?    : Parak"));
  EXPECT_TRUE(f.saw(8, "Pocet kol                      : 3"));
  EXPECT_TRUE(f.saw(9, "Pocet sekci (max 20)           : 2"));
  EXPECT_TRUE(f.saw(10, "Cislo kola                     : 1"));
  const TextScreen& s = f.app.screen;
  EXPECT_EQ(trimmed(glyphRow(s, 2, 2, 79)),
            "Kolo  Stridani  Zapisovani  Korekce  Tisk  Nastaveni║");
  EXPECT_EQ(frameRow(s, 6), "Nazev turnaje : Zimni turnaj");
  EXPECT_EQ(frameRow(s, 7), "Druh turnaje  : Parak");
  EXPECT_EQ(frameRow(s, 8), "Pocet kol     : 3");
  EXPECT_EQ(frameRow(s, 9), "Pocet sekci   : 2");
  EXPECT_EQ(frameRow(s, 10), "Cislo kola    : 2");
  EXPECT_EQ(s.cell(2, 2).attr, 0x0F);  // "Kolo" highlighted

  const Tournament& t = f.app.tournament;
  EXPECT_TRUE(t.loaded);
  EXPECT_EQ(t.currentRound, 2);
  EXPECT_EQ(t.header.boardCount, 40);
  ASSERT_EQ(f.files.data.at("T1.LIS").size(), kRecordSize * (1 + 3 * 40 * 2));
  TournamentHeader stored = decodeHeader(encodeHeader(t.header));
  const Record r0 = testing::recordAt(f.files.data.at("T1.LIS"), 0);
  EXPECT_EQ(decodeHeader(r0), stored);
  EXPECT_EQ(r0[header::kKind.offset], 0);
  const layout::Field tag = header::kSettingsTag;
  EXPECT_EQ(std::string(r0.begin() + tag.offset, r0.begin() + tag.offset + tag.width), "BLA");
  EXPECT_EQ(r0[header::kOutputTarget.offset], 2);  // default settings went into the new file
  EXPECT_EQ(f.app.scoring.corrections.fileName, "T1.kor");
}

TEST(CreateDialog, KindKeys) {
  const std::pair<std::string, std::string> cases[] = {
      {"p", "Parak"}, {"I", "Individual"}, {"s", "Skupinovka"}, {"T", "Instant"}};
  for (const auto& [k, label] : cases) {
    AppFixture f;
    f.run({"T1"}, createKeys("X", k, 1, 1, 1));
    EXPECT_EQ(frameRow(f.app.screen, 7), "Druh turnaje  : " + label) << k;
  }
}

TEST(CreateDialog, AWrongKindKeyIsToldAndTheQuestionAskedAgain) {
  // The name typed stays: after the message (closed by Esc) the question waits for its answer.
  AppFixture f;
  f.run({"T1"}, "aVecerni{Enter}q{Esc}x{Esc}" + std::string("s1{Enter}1{Enter}1{Enter}"));
  EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"Soubor neexistuje, zalozit ?",
                                                    "Neznamy druh turnaje. Stisknete ESC."}));
  EXPECT_TRUE(f.app.tournament.loaded);
  EXPECT_EQ(f.app.tournament.header.name, "Vecerni");
  EXPECT_EQ(f.app.tournament.header.kind, static_cast<std::uint8_t>(TournamentKind::skupinovka));
  EXPECT_EQ(frameRow(f.app.screen, 7), "Druh turnaje  : Skupinovka");
}

TEST(CreateDialog, RefusedAnswersWriteNothing) {
  struct Case {
    std::string keys;
    std::string message;
  };
  const Case cases[] = {
      {"aX{Enter}{Esc}", "Neznamy druh turnaje. Stisknete ESC."},
      {"aX{Enter}p1{Enter}0{Enter}", "Nespraveny pocet sekci. Stisknete ESC."},
      {"aX{Enter}p1{Enter}21{Enter}", "Nespraveny pocet sekci. Stisknete ESC."},
      {"aX{Enter}p0{Enter}1{Enter}1{Enter}", "Nespravene cislo kola. Stisknete ESC."},
      {"aX{Enter}p3{Enter}1{Enter}4{Enter}", "Nespravene cislo kola. Stisknete ESC."},
      {"aX{Enter}p3{Enter}1{Enter}0{Enter}", "Nespravene cislo kola. Stisknete ESC."},
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.run({"T1"}, c.keys + "{Enter}{Esc}{Esc}");
    EXPECT_EQ(f.exitCode, 0) << c.keys;
    EXPECT_EQ(f.console.pendingKeys(), 0u) << c.keys;
    EXPECT_EQ(f.boxTexts(),
              (std::vector<std::string>{"Soubor neexistuje, zalozit ?", c.message,
                                        "Soubor T1.LIS nebyl nacten. Stisknete ESC."}))
        << c.keys;
    EXPECT_TRUE(f.files.data.empty()) << c.keys;
  }
}

TEST(CreateDialog, WriteFailureIsShownAndNothingLoaded) {
  AppFixture f;
  f.files.failWrites.insert("T1.LIS");
  f.run({"T1"}, createKeys("X", "p", 1, 1, 1) + "{Esc}{Esc}");
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_EQ(f.boxTexts(),
            (std::vector<std::string>{"Soubor neexistuje, zalozit ?",
                                      "Chyba pri zapisu souboru T1.LIS. Stisknete ESC.",
                                      "Soubor T1.LIS nebyl nacten. Stisknete ESC."}));
  EXPECT_FALSE(f.app.tournament.loaded);
}

TEST(OpenDialog, OpensAtTheChosenRoundAndKeepsTheKind) {
  AppFixture f;
  f.makeTournament("T.LIS", 3, 2, 3, "Instantni");
  const std::string before = f.files.data["T.LIS"];
  f.run({"T.LIS"}, "2{Enter}");
  ASSERT_TRUE(f.ranOut);
  EXPECT_TRUE(f.saw(10, "Cislo kola    : 1"));
  EXPECT_EQ(frameRow(f.app.screen, 7), "Druh turnaje  : Instant");
  EXPECT_EQ(frameRow(f.app.screen, 10), "Cislo kola    : 2");
  EXPECT_EQ(f.app.tournament.header.kind, 3);
  EXPECT_EQ(f.app.tournament.currentRound, 2);
  EXPECT_EQ(f.app.tournament.travellers.size(), 80u);
  EXPECT_EQ(f.files.data["T.LIS"], before);  // nothing written on open
}

TEST(OpenDialog, FileThatCannotBeATournamentIsRefused) {
  const std::pair<const char*, void (*)(std::string&)> cases[] = {
      {"no sections", [](std::string& d) { d[header::kSectionCount.offset] = 0; }},
      // A text file given by mistake holds less than a header.
      {"too short for a header", [](std::string& d) { d = "  1 Novak - Svoboda\r\n"; }},
  };
  for (const auto& [what, spoil] : cases) {
    AppFixture f;
    f.makeTournament("T.LIS", 2, 1, 0);
    spoil(f.files.data["T.LIS"]);
    const std::string before = f.files.data["T.LIS"];
    f.run({"T.LIS"}, "{Esc}{Esc}");
    EXPECT_EQ(f.exitCode, 0) << what;
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{" Chybny format souboru. Stisknete ESC",
                                                      "Soubor T.LIS nebyl nacten. Stisknete ESC."}))
        << what;
    EXPECT_EQ(f.files.data["T.LIS"], before) << what;
  }
}

TEST(OpenDialog, FileThatCannotBeChangedIsNeverOfferedForCreationNorOpened) {
  struct Case {
    const char* what;
    void (*make)(AppFixture&, TournamentLock& otherProgram);
    const char* box;
  } cases[] = {
      {"unreadable", [](AppFixture& f, TournamentLock&) { f.files.failReads.insert("T.LIS"); },
       "Chyba pri cteni souboru T.LIS. Stisknete ESC."},
      {"read-only", [](AppFixture& f, TournamentLock&) { f.files.readOnly.insert("T.LIS"); },
       "Soubor T.LIS je jen pro cteni. Stisknete ESC."},
      // What the second program stored would overwrite the first's results, and back. Its
      // message has a wider box of its own.
      {"open in another program",
       [](AppFixture& f, TournamentLock& other) { ASSERT_TRUE(other.take(f.files, "T.LIS").ok()); },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture f;
    f.makeTournament("T.LIS", 2, 1, 0);
    const std::string before = f.files.data["T.LIS"];
    TournamentLock otherProgram;
    c.make(f, otherProgram);
    f.run({"T.LIS"}, "a{Esc}{Esc}");
    EXPECT_EQ(f.exitCode, 0);
    std::vector<std::string> boxes{"Soubor T.LIS nebyl nacten. Stisknete ESC."};
    if (c.box != nullptr) {
      boxes.insert(boxes.begin(), c.box);
    } else {
      EXPECT_TRUE(f.saw(11, " Soubor T.LIS uz ma otevreny jiny program. Stisknete ESC.", 5, 75));
    }
    EXPECT_EQ(f.boxTexts(), boxes);
    EXPECT_EQ(f.files.data["T.LIS"], before);
    EXPECT_FALSE(f.app.tournament.loaded);
  }
}

TEST(OpenDialog, TheProgramHoldsTheLockOfItsFileFromOpeningOrCreationOn) {
  for (const bool create : {false, true}) {
    SCOPED_TRACE(create ? "created" : "opened");
    AppFixture f;
    if (!create) f.makeTournament("T.LIS", 2, 1, 0);
    TournamentLock otherProgram;
    // Opened (or created), then "Kolo" opens it again: the lock stays this program's.
    f.run({"T.LIS"}, (create ? createKeys("T", "p", 2, 1, 1) : "{Enter}") + "{Enter}{Enter}");
    ASSERT_TRUE(f.ranOut);
    ASSERT_TRUE(f.app.tournament.loaded);
    EXPECT_EQ(otherProgram.take(f.files, "T.LIS").failure, StorageFailure::heldElsewhere);
  }
}

TEST(OpenDialog, RoundThatCannotBeReadIsToldOverTheReadingCaption) {
  AppFixture f;
  f.makeTournament("T.LIS", 2, 1, 0);
  f.console.before[0] = [&f] { f.files.failReads.insert("T.LIS"); };  // after the header
  f.run({"T.LIS"}, "{Enter}{Esc}{Esc}");
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"Chyba pri cteni souboru T.LIS. Stisknete ESC.",
                                                    "Soubor T.LIS nebyl nacten. Stisknete ESC."}));
  ASSERT_GE(f.console.seen.size(), 2u);
  const TextScreen& underBox = f.console.seen[1];
  EXPECT_EQ(frameRow(underBox, 6), "Ctu udaje z disku");
  EXPECT_EQ(frameRow(underBox, 7), "");
}

TEST(MainMenu, KoloSwitchesRoundOfferingTheCurrentOne) {
  AppFixture f;
  f.makeTournament("T.LIS", 3, 1, 0);
  f.run({"T.LIS"}, "2{Enter}k3{Enter}");
  ASSERT_TRUE(f.ranOut);
  EXPECT_TRUE(f.saw(10, "Cislo kola    : 1"));
  EXPECT_TRUE(f.saw(10, "Cislo kola    : 2"));
  EXPECT_EQ(frameRow(f.app.screen, 10), "Cislo kola    : 3");
  EXPECT_EQ(f.app.tournament.currentRound, 3);
}

TEST(MainMenu, KoloWithAWrongRoundKeepsTheRoundInMemory) {
  AppFixture f;
  f.makeTournament("T.LIS", 3, 1, 0);
  f.run({"T.LIS"}, "2{Enter}k9{Enter}{Enter}{Esc}");
  ASSERT_TRUE(f.ranOut);
  EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"Nespravene cislo kola. Stisknete ESC."}));
  EXPECT_EQ(f.app.tournament.currentRound, 2);
  EXPECT_TRUE(f.app.tournament.loaded);
  EXPECT_EQ(f.app.tournament.travellers.size(), 40u);
  EXPECT_EQ(frameRow(f.app.screen, 10), "Cislo kola    : 2");
}

TEST(MainMenu, KoloWhenTheFileHasVanishedOffersToCreateIt) {
  struct Case {
    std::string answer;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"n", {"Soubor neexistuje, zalozit ?"}},
      // A create dialog that fails half-way leaves the loaded round and its header alone.
      {"aNovy{Enter}p2{Enter}3{Enter}5{Enter}{Esc}",
       {"Soubor neexistuje, zalozit ?", "Nespravene cislo kola. Stisknete ESC."}},
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.makeTournament("T.LIS", 1, 1, 0);
    f.console.before[1] = [&f] { f.files.data.clear(); };  // gone while the menu waits
    f.run({"T.LIS"}, "{Enter}k" + c.answer);
    ASSERT_TRUE(f.ranOut);
    EXPECT_EQ(f.boxTexts(), c.boxes) << c.answer;
    EXPECT_TRUE(f.app.tournament.loaded);
    EXPECT_EQ(f.app.tournament.travellers.size(), 40u);
    EXPECT_EQ(frameRow(f.app.screen, 6), "Nazev turnaje : Turnaj");
    EXPECT_EQ(frameRow(f.app.screen, 9), "Pocet sekci   : 1");
    EXPECT_TRUE(f.files.data.empty());
  }
}

TEST(MainMenu, InstantKindLastsForTheRunAndTheFile) {
  AppFixture f;
  f.run({"T1"}, createKeys("X", "t", 2, 1, 1) + "k{Enter}");
  ASSERT_TRUE(f.ranOut);
  EXPECT_TRUE(f.saw(7, "Druh turnaje  : Instant"));
  EXPECT_EQ(frameRow(f.app.screen, 7), "Druh turnaje  : Instant");
  EXPECT_EQ(f.fileByte("T1.LIS", header::kKind.offset), 3);
}

TEST(MainMenu, QuitQuestion) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  // N keeps the run going with "Kolo" highlighted again, even after another item was chosen.
  f.run({"T.LIS"}, "{Enter}{Right}{Right}{Right}{Right}{Right}{Enter}{Esc}{Esc}n");
  ASSERT_TRUE(f.ranOut);
  EXPECT_TRUE(f.saw(12, "        Konec prace ?", 20, 50));
  EXPECT_EQ(f.app.screen.cell(2, 2).attr, 0x0F);
  EXPECT_EQ(f.app.mainMenuChoice, 1);

  AppFixture g;
  g.makeTournament("T.LIS", 1, 1, 0);
  g.run({"T.LIS"}, "{Enter}{Esc}{Enter}y");  // Enter is no answer
  EXPECT_FALSE(g.ranOut);
  EXPECT_EQ(g.exitCode, 0);
  EXPECT_EQ(g.console.pendingKeys(), 0u);
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(g.row(y), "") << y;
  EXPECT_EQ(g.app.screen.window(), (Window{1, 1, 80, 25}));
}

TEST(MainMenu, EveryItemOpensItsOwnScreen) {
  struct Case {
    const char* keys;  // after the round is chosen
    int row, x1, x2;
    const char* text;  // what that screen shows there
  };
  const Case cases[] = {
      {"k2{Enter}", 10, 2, 78, "Cislo kola    : 2"},
      {"s", 6, 2, 78, "Nazev souboru stridani : T.PNU"},
      {"z", 1, 3, 80, "Rozdani  1  Sekce A  Kolo 1"},
      {"{Right}{Right}{Right}{Enter}", 6, 9, 78, "Hrac Rozd  Body   Top  % topu    Duvod"},
      {"t", 4, 49, 65, "Jmena soutezicich"},
      {"n", 6, 2, 50, "Stridani            : Automaticke"},
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.makeTournament("T.LIS", 2, 1, 0);
    f.run({"T.LIS"}, std::string("{Enter}") + c.keys);
    ASSERT_TRUE(f.ranOut) << c.keys;
    EXPECT_EQ(trimmed(f.app.screen.rowText(c.row, c.x1, c.x2)), c.text) << c.keys;
  }
}

TEST(MainMenu, SettingsAreSavedWhenTheDialogCloses) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.run({"T.LIS"}, "{Enter}n{Down}{Down}{Down}{Enter}{Esc}");
  ASSERT_TRUE(f.ranOut);
  EXPECT_EQ(f.fileByte("T.LIS", header::kOutputTarget.offset),
            0);  // "Vystup" switched to the printer and saved
  EXPECT_EQ(frameRow(f.app.screen, 10), "Cislo kola    : 1");  // back in the main screen
}

TEST(MainMenu, UnstoredTravellersAreStoredBeforeAnotherRoundIsRead) {
  AppFixture f;
  f.makeTournament("T.LIS", 2, 1, 0);
  auto changeBoard3 = [&f] {
    Traveller& tr = f.app.tournament.traveller(3, 1);
    tr.line(1).score = {42, -42};
    tr.line(1).scoreKind = {ScoreKind::points, ScoreKind::points};
    tr.saved = 0;  // its store failed earlier
    f.files.failWrites.insert("T.LIS");
  };
  f.console.before[1] = changeBoard3;
  f.console.before[3] = [&f] { f.files.failWrites.clear(); };
  // Kolo while the disk refuses: the message, and round 1 stays with the result in memory.
  // Kolo again when the disk takes it: stored, then round 2 read.
  f.run({"T.LIS"}, "{Enter}k{Esc}k2{Enter}");
  ASSERT_TRUE(f.ranOut);
  EXPECT_EQ(f.boxTexts(),
            (std::vector<std::string>{"Chyba pri zapisu souboru T.LIS. Stisknete ESC."}));
  EXPECT_EQ(f.app.tournament.currentRound, 2);
  EXPECT_EQ(decodeTraveller(testing::recordAt(f.files.data.at("T.LIS"), 3)).line(1).score[0], 42);
}

TEST(MainMenu, UnstoredTravellersGetOneMoreTryAtTheEnd) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.console.before[1] = [&f] {
    f.app.tournament.traveller(40, 1).line(19).numbers[0] = 7;
    f.app.tournament.traveller(40, 1).saved = 0;
  };
  f.run({"T.LIS"}, "{Enter}{Esc}a");
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_EQ(f.fileByte("T.LIS", kLastLineOfRound1), 7);
}

TEST(MainMenu, EndWhoseStoreFailsGoesBackToTheMenuUntilTheStoreSucceeds) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.console.before[1] = [&f] {
    f.app.tournament.traveller(40, 1).line(19).numbers[0] = 7;
    f.app.tournament.traveller(40, 1).saved = 0;
    f.files.failWrites.insert("T.LIS");
  };
  // Round; quit, yes, the write error; not leaving without it; the disk is mended; quit, yes.
  f.console.before[5] = [&f] { f.files.failWrites.clear(); };
  f.run({"T.LIS"}, "{Enter}{Esc}a{Esc}n{Esc}a");
  EXPECT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_EQ(f.boxTexts(),
            (std::vector<std::string>{"Chyba pri zapisu souboru T.LIS. Stisknete ESC."}));
  EXPECT_TRUE(f.saw(12, "Vysledky nejsou ulozeny na disk. Presto skoncit ?", 11, 69));
  EXPECT_EQ(f.fileByte("T.LIS", kLastLineOfRound1), 7);
}

TEST(MainMenu, EndWhoseStoreFailsCanStillBeChosen) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.console.before[1] = [&f] {
    f.app.tournament.traveller(40, 1).saved = 0;
    f.files.failWrites.insert("T.LIS");
  };
  f.run({"T.LIS"}, "{Enter}{Esc}a{Esc}a");
  EXPECT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
}

// Round 1, "Korekce", a new correction kept with its defaults, the editor left: its save fails.
const std::string kCorrectionNotSaved =
    "{Enter}{Right}{Right}{Right}{Enter}P{Enter}{Esc}{Esc}{Esc}";

TEST(MainMenu, CorrectionsWhoseSaveFailedGetOneMoreTryAndTheQuestionAtTheEnd) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.files.failWrites.insert("T.kor");
  // Quit, yes: the save fails again; not leaving without it; the disk is mended; quit, yes.
  f.console.before[14] = [&f] { f.files.failWrites.clear(); };
  f.run({"T.LIS"}, kCorrectionNotSaved + "{Esc}a{Esc}n{Esc}a");
  EXPECT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_EQ(f.boxTexts(),
            (std::vector<std::string>{"Chyba pri zapisu souboru T.kor. Stisknete ESC."}));
  EXPECT_TRUE(f.saw(12, "Vysledky nejsou ulozeny na disk. Presto skoncit ?", 11, 69));
  EXPECT_NE(f.files.data["T.kor"].find("Nedovolene vypujcovani krabic"), std::string::npos);
}

TEST(MainMenu, CorrectionsWhoseSaveFailedAskBeforeAnotherRoundDropsThem) {
  AppFixture f;
  f.makeTournament("T.LIS", 2, 1, 0);
  f.files.failWrites.insert("T.kor");
  // Kolo: the save fails again, and "no" keeps round 1 with its correction. Kolo again, "yes":
  // round 2 is read and the correction is given up.
  int roundAfterNo = 0;
  std::size_t correctionsAfterNo = 0;
  f.console.before[13] = [&] {
    roundAfterNo = f.app.tournament.currentRound;
    correctionsAfterNo = f.app.scoring.corrections.round(1).size();
  };
  f.run({"T.LIS"}, kCorrectionNotSaved + "k{Esc}n" + "k{Esc}a2{Enter}");
  ASSERT_TRUE(f.ranOut);
  EXPECT_TRUE(f.saw(12, "Vysledky nejsou ulozeny na disk. Presto skoncit ?", 11, 69));
  EXPECT_EQ(roundAfterNo, 1);
  EXPECT_EQ(correctionsAfterNo, 1u);
  EXPECT_EQ(f.app.tournament.currentRound, 2);
  EXPECT_FALSE(f.app.scoring.corrections.unsaved);
}

TEST(MainMenu, CorrectionsLeftUnchangedAskNothingAtTheEnd) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.files.failWrites.insert("T.kor");
  // The editor opened and left: its save fails, but nothing of the director's is lost.
  f.run({"T.LIS"}, "{Enter}{Right}{Right}{Right}{Enter}{Esc}{Esc}{Esc}a");
  EXPECT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_FALSE(f.saw(12, "Vysledky nejsou ulozeny na disk. Presto skoncit ?", 11, 69));
}

TEST(MainMenu, ProgramEndedFromDeepInsideGivesItsCode) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.console.before[1] = [] { endProgram(0); };  // as the memory message or scoring would
  f.run({"T.LIS"}, "{Enter}k");
  EXPECT_FALSE(f.ranOut);
  EXPECT_EQ(f.exitCode, 0);
  AppFixture g;
  g.makeTournament("T.LIS", 1, 1, 0);
  g.console.before[1] = [] { endProgram(3); };
  g.run({"T.LIS"}, "{Enter}k");
  EXPECT_EQ(g.exitCode, 3);
}

TEST(MainMenu, ResultTypedBeforeAHangupIsStored) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  // Round, "Zapisovani", 4, 2, Enter; the terminal goes away at the next key.
  f.console.before[5] = [] { endProgram(129); };
  f.run({"T.LIS"}, "{Enter}z42{Enter}");
  EXPECT_EQ(f.exitCode, 129);
  EXPECT_EQ(decodeTraveller(testing::recordAt(f.files.data.at("T.LIS"), 1)).line(1).score[0], 42);
}

// The keys of a script as the console reads them: "{Enter}" is one.
std::size_t keyCount(const std::string& keys) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < keys.size(); ++i, ++n) {
    if (keys[i] == '{') i = keys.find('}', i);
  }
  return n;
}

TEST(MainMenu, CorrectionsTypedInTheOpenEditorAreStoredAtAHangup) {
  const std::string korekce = "{Enter}{Right}{Right}{Right}{Enter}";
  const std::string twelve = "P{Enter}12{Enter}5{Enter}-3{Enter}24{Enter}";
  const struct {
    const char* what;
    std::string keys;  // the terminal goes away at the next key
    const char* kept;  // in the file after the run
  } cases[] = {
      {"a correction added", korekce + twelve + "{Enter}Pozde{Enter}",
       " 12     1     5    -3    24   -12.50  Pozde\r\n"},
      // Every field left so far is in the list; the one being typed is not.
      {"half-way through a new one", korekce + twelve + "1",
       " 12     1     5    -3    24     0.00  Nedovolene vypujcovani krabic\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture f;
    f.makeTournament("T.LIS", 1, 1, 0);
    f.console.before[keyCount(c.keys)] = [] { endProgram(129); };
    f.run({"T.LIS"}, c.keys);
    EXPECT_EQ(f.exitCode, 129);
    EXPECT_EQ(f.files.data["T.kor"], std::string(kHeading) + c.kept);
  }
  // A deletion too: the file had one correction, the open editor deleted it.
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.files.data["T.kor"] = std::string(kHeading) + "  7     1     2     3    24    12.50  Pozde\r\n";
  const std::string keys = korekce + "S{Enter}";
  f.console.before[keyCount(keys)] = [] { endProgram(129); };
  f.run({"T.LIS"}, keys);
  EXPECT_EQ(f.exitCode, 129);
  EXPECT_EQ(f.files.data["T.kor"], kHeading);
}

TEST(MainMenu, CorrectionsWhoseSaveFailedAreSavedWhenAHangupEndsTheRun) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.files.failWrites.insert("T.kor");
  f.console.before[10] = [&f] {
    f.files.failWrites.clear();
    endProgram(129);
  };
  f.run({"T.LIS"}, kCorrectionNotSaved + "{Esc}");
  EXPECT_EQ(f.exitCode, 129);
  EXPECT_NE(f.files.data["T.kor"].find("Nedovolene vypujcovani krabic"), std::string::npos);
}

TEST(Reports, ControlCharactersFromDataNeverReachThePrintFile) {
  // The sample with control characters in the tournament name, a name, a deal and a reason.
  AppFixture f;
  const std::string examples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "JMENA.TXT"}) {
    std::ifstream in(examples + name, std::ios::binary);
    f.files.data[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  const std::string title = "Jarni\r\nturnaj\x1b[2J\x07\x7f";
  std::string& lis = f.files.data["DEMO.LIS"];
  lis[0] = static_cast<char>(title.size());
  lis.replace(1, title.size(), title);
  f.files.data["JMENA.TXT"].insert(0, "  1 Novak\x1b]0;x\x07 - Svoboda\r\n");
  f.files.data["DEMO1.ROZ"].replace(6, 1, "\x0c");
  f.files.data["DEMO.kor"] =
      std::string(kHeading) + "  1     1     0     1     0     0.00  Po\rzde\r\n";
  // Names; travellers and frequencies with the deals; results; corrections; score cards.
  const std::string boards = "{Enter}12{Enter}";
  f.run({"DEMO.LIS"}, "{Enter}tj{Enter}z{Enter}a" + boards + "f{Enter}a" + boards +
                          "v{Enter}nk{Enter}s{Enter}{Enter}3{Enter}{Enter}{Esc}" + kQuit);
  ASSERT_FALSE(f.ranOut);
  const std::string& printed = f.files.data["TISK.TXT"];
  for (const char* seen : {"Jarni??turnaj?[2J??", "Novak?]0;x? - Svoboda", "Po?zde"})
    EXPECT_NE(printed.find(seen), std::string::npos) << seen;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const auto b = static_cast<unsigned char>(printed[i]);
    const bool lineEnd = (b == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n') ||
                         (b == '\n' && i > 0 && printed[i - 1] == '\r');
    ASSERT_TRUE(lineEnd || (b >= 32 && b != 127)) << "byte " << int{b} << " at " << i;
  }
}

TEST(StartUp, DefaultsForAFileWithoutSettingsStayInMemory) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  for (std::size_t i = 35; i < 172; ++i) f.files.data["T.LIS"][i] = 0;
  const std::string before = f.files.data["T.LIS"];
  f.run({"T.LIS"}, "{Enter}");
  ASSERT_TRUE(f.ranOut);
  const TournamentHeader& h = f.app.tournament.header;
  EXPECT_EQ(h.movementMode, MovementMode::automatic);
  EXPECT_EQ(h.outputTarget, OutputTarget::file);
  EXPECT_EQ(h.skipFirstLineup, 1);
  EXPECT_EQ(h.beepOnRelay, 1);
  EXPECT_EQ(f.files.data["T.LIS"], before);
  // Choosing the round again through "Kolo" keeps them.
  f.console.type("{Enter}");
  try {
    f.app.openOrCreateTournament();
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(f.app.tournament.header.movementMode, MovementMode::automatic);
  EXPECT_EQ(f.app.tournament.header.outputTarget, OutputTarget::file);
  EXPECT_EQ(f.files.data["T.LIS"], before);
}

}  // namespace turnaj

namespace turnaj {
namespace {

// A path too long for the box: the director read only its tail, "n. Stisknete ESC.".
TEST(CreateDialog, WriteFailureOfALongPathShowsTheWholeMessage) {
  AppFixture f;
  const std::string path = "/srv/turnaje/klub/2026/jaro/pondeli/vecerni/T.LIS";
  f.files.failWrites.insert(path);
  f.run({path}, createKeys("X", "p", 1, 1, 1) + "{Esc}{Esc}");
  EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{
                              "Soubor neexistuje, zalozit ?",
                              "Chyba pri zapisu souboru ...i/vecerni/T.LIS. Stisknete ESC.",
                              "Soubor ...ondeli/vecerni/T.LIS nebyl nacten. Stisknete ESC."}));
}

TEST(MainMenu, MovementLoadIsToldOnTheFeedbackLineUntilTheNextItem) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.files.data["T.PNU"] =
      "000000000000000000000000000\r\nA\r\n1\r\n             1    0    5    0    0          "
      " 1\r\n             2    0    6    0    0           2\r\n000000000000000000000000000\r\n"
      "A\r\n2\r\n             1    0    6    0    0           2\r\n";
  // Settings: "Bez 1. sestavy" is on by default, so the row of line-up 1 is passed over.
  f.run({"T.LIS"}, "{Enter}s{Enter}k");
  ASSERT_TRUE(f.ranOut);
  const std::size_t menu = f.console.seen.size() - 2;  // the main menu after the load
  EXPECT_EQ(frameRow(f.console.seen[menu], 23),
            "Nacteno 2 krabice, 1 stul v 1 sekci; vynechan 1 radek 1. sestavy");
  EXPECT_EQ(frameRow(f.console.seen[menu], 10), "Cislo kola    : 1");
  // The next item clears it: no key was asked for it.
  EXPECT_EQ(frameRow(f.console.seen.back(), 23), "");
}

}  // namespace
}  // namespace turnaj
