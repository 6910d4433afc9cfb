// turnaj --cards without a terminal: the page of the round's cards, each table's way in kept
// with the tournament from one run to the next, its lines and its exit codes.
#include "app/cards_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/options.h"
#include "platform/memory_files.h"
#include "support/files.h"

namespace turnaj {

namespace {

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
const std::string kAddress = "http://10.1.2.3:8080/";

struct Command {
  MemoryFiles files;
  std::ostringstream out, err;
  int codesMade = 0;
  Command() {
    for (const char* name : {"DEMO.LIS", "DEMO.PNU", "JMENA.TXT"})
      files.data[name] = testing::readFile(kExamples + name);
  }
  int run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::cards) << o.error;
    return runCardsCommand(
        files, o.cards, kAddress, [this] { return std::to_string(100001 + codesMade++); }, out,
        err);
  }
  const std::string& page(int round) {
    return files.data["WEB/karty-" + std::to_string(round) + ".html"];
  }
};

std::string link(int table, int code) {
  return kAddress + "#s=A&amp;t=" + std::to_string(table) + "&amp;c=" + std::to_string(code);
}

}  // namespace

TEST(CardsCommand, WritesTheRoundsCardsAndTheCodesStayFromOneRunToTheNext) {
  Command c;
  // The sample's round 1 is the last with a movement seated; its four tables get codes.
  EXPECT_EQ(c.run({"--cards", "WEB", "DEMO"}), 0) << c.err.str();
  EXPECT_EQ(c.out.str(), "Zapsano DEMO.KOD\nZapsano WEB/karty-1.html\n");
  EXPECT_EQ(c.err.str(), "");
  EXPECT_EQ(c.files.data["DEMO.KOD"],
            "1 A 1 100001\r\n1 A 2 100002\r\n1 A 3 100003\r\n1 A 4 100004\r\n");
  for (int table = 1; table <= 4; ++table)
    EXPECT_NE(c.page(1).find(link(table, 100000 + table)), std::string::npos) << table;
  EXPECT_NE(c.page(1).find("Novak - Svoboda"), std::string::npos);  // JMENA.TXT's names

  // Printed again (a card lost): the same codes, none made, the codes file as it was.
  const std::string first = c.page(1);
  c.files.data.erase("WEB/karty-1.html");
  EXPECT_EQ(c.run({"--cards", "WEB", "demo.lis", "1"}), 0);
  EXPECT_EQ(c.out.str(), "Zapsano WEB/karty-1.html\n");
  EXPECT_EQ(c.page(1), first);
  EXPECT_EQ(c.codesMade, 4);

  // Round 2 has no movement: nothing written.
  EXPECT_EQ(c.run({"--cards", "WEB", "DEMO", "2"}), kNoMovementExit);
  EXPECT_EQ(c.out.str(), "");
  EXPECT_EQ(c.err.str(), "turnaj: kolo 2 nema nactene stridani\n");
  EXPECT_FALSE(c.files.data.contains("WEB/karty-2.html"));
}

TEST(CardsCommand, AFileThatCannotBeReadOrWrittenIsOneLineAndExit1) {
  const struct {
    const char* what;
    const char* failingWrite;
    const char* failingRead;
    const char* out;
    const char* err;
  } cases[] = {
      {"codes file", "DEMO.KOD", "", "", "turnaj: Chyba pri zapisu souboru DEMO.KOD.\n"},
      // The codes are kept although the page is not: the next run prints the same.
      {"page", "WEB/karty-1.html", "", "Zapsano DEMO.KOD\n",
       "turnaj: Chyba pri zapisu souboru WEB/karty-1.html.\n"},
      {"folder", "WEB", "", "Zapsano DEMO.KOD\n", "turnaj: Chyba pri zapisu souboru WEB.\n"},
      // Codes that cannot be read are not written over: the cards on the tables hold them.
      {"unreadable codes", "", "DEMO.KOD", "", "turnaj: Chyba pri cteni souboru DEMO.KOD.\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Command c;
    if (*k.failingRead != 0) c.files.data[k.failingRead] = "1 A 1 999999\r\n";
    c.files.failWrites.insert(k.failingWrite);
    c.files.failReads.insert(k.failingRead);
    const std::string codesBefore = c.files.data["DEMO.KOD"];
    EXPECT_EQ(c.run({"--cards", "WEB", "DEMO"}), 1);
    EXPECT_EQ(c.out.str(), k.out);
    EXPECT_EQ(c.err.str(), k.err);
    EXPECT_FALSE(c.files.data.contains("WEB/karty-1.html"));
    if (*k.failingRead != 0) {
      EXPECT_EQ(c.files.data["DEMO.KOD"], codesBefore);
    }
  }
  Command c;
  EXPECT_EQ(c.run({"--cards", "WEB", "NENI.LIS"}), 1);
  EXPECT_EQ(c.err.str(), "turnaj: Soubor NENI.LIS nelze otevrit.\n");
  EXPECT_EQ(c.run({"--cards", "WEB", "DEMO", "3"}), kBadArgumentsExit);
  EXPECT_EQ(c.err.str(), "turnaj: kolo 3: DEMO.LIS ma jen 2 kol\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--cards"},
                                               {"--cards", "WEB"},
                                               {"--cards", "WEB", "DEMO", "0"},
                                               {"--cards", "WEB", "DEMO", "1", "2"}}) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::badArguments) << args.size();
    EXPECT_NE(o.error.find("turnaj --cards SLOZKA SOUBOR.LIS [KOLO]"), std::string::npos)
        << o.error;
  }
}

}  // namespace turnaj
