// The federation's results file read back as the register reads it, Windows-1250 through
// iconv: its places (a tie takes the best place), its results, its names and the IDs of
// IDCBS.TXT; and IDCBS.TXT itself.
#include "publish/federation_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "publish/publish_fixture.h"
#include "reports/board_reports_fixture.h"
#include "support/files.h"
#include "support/process.h"

namespace turnaj {
namespace {

// A results file of one session: the header lines, then number, total, result, boards and
// the seats N, E, S, W.
std::string resultsFile(const std::vector<std::string>& lines) {
  std::string out =
      "Zima\r\n24.12.2026    21:30\r\n  1   sekci\r\n  1   kol  \r\n  1.   kolo  \r\n"
      " 12   rozdani\r\nCislo    TPSbody     TPSProc  rozd.  N   E   S   W\r\n";
  for (const std::string& l : lines) out += l + "\r\n";
  return out + "    0     240              0     0\r\n";
}

PublishedRound roundOf(TournamentKind kind, const std::vector<std::string>& lines) {
  PublishedRound r;
  r.tournament = reporttest::makeRound(kind, 1, 12);
  r.tournament.fileName = "club/ZIMA.LIS";
  r.results = parseResultsFile(resultsFile(lines));
  r.names = NamesFile(
      "1 Dvo\u0159\u00e1k - \u010cern\u00fd\r\n2 Nov\u00fd; \u0160\u0165astn\u00fd\r\n"
      "3 R\u016f\u017ei\u010dka - \u00c5se\r\n");
  r.federationIds = parseFederationIds("1 12345 67890\r\n3 111\r\n", false);
  return r;
}

// The file's bytes as UTF-8, converted by iconv as a reader of Windows-1250 does.
std::string readBack(const std::string& bytes) {
  testing::TempDir dir("turnaj-cbs");
  const std::string path = dir.path().string() + "/cbs.csv";
  testing::writeFile(path, bytes);
  const testing::CommandResult iconv = testing::runCommand(
      {"iconv", "-f", "WINDOWS-1250", "-t", "UTF-8", path}, testing::Output::captured);
  EXPECT_EQ(iconv.exitCode, 0) << "iconv could not read it as Windows-1250";
  return iconv.out;
}

TEST(FederationFile, PlacesResultsNamesAndIdsReadBackAsWindows1250) {
  // Pairs 2 and 3 tie for second; pair 4 has no name and no IDs; everyone changed directions.
  const PublishedRound r =
      roundOf(TournamentKind::pairs, {"    1      70        58.3400    12   6   6   0   0",
                                      "    2      60        50.0000    12   6   6   0   0",
                                      "    3      60        50.0000    12   6   6   0   0",
                                      "    4      50        41.6600    12   6   6   0   0"});
  const std::vector<FederationFile> files = federationFiles(r);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "ZIMA-1-cbs.csv");
  EXPECT_EQ(readBack(files[0].bytes),
            "1;58,34 %;Dvo\u0159\u00e1k - \u010cern\u00fd;12345;67890\r\n"
            "2;50,00 %;R\u016f\u017ei\u010dka - Ase;111\r\n"   // read later, listed first
            "2;50,00 %;Nov\u00fd, \u0160\u0165astn\u00fd\r\n"  // its ";" cannot end a field
            "4;41,66 %;\r\n");
}

TEST(FederationFile, ImpsAsTheirTotalAndEachDirectionInAFileOfItsOwn) {
  PublishedRound r =
      roundOf(TournamentKind::skupinovka, {"    1      12         1.0000    12  12   0   0   0",
                                           "    2      -3        -0.2500    12   0  12   0   0",
                                           "    3       0         0.0000    12  12   0   0   0",
                                           "    4       3         0.2500    12   0  12   0   0"});
  std::vector<FederationFile> files = federationFiles(r);  // a Mitchell: each direction apart
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].name, "ZIMA-1-cbs-NS.csv");
  EXPECT_EQ(files[1].name, "ZIMA-1-cbs-EW.csv");
  EXPECT_EQ(readBack(files[0].bytes),
            "1;+12 IMP;Dvo\u0159\u00e1k - \u010cern\u00fd;12345;67890\r\n"
            "2;0 IMP;R\u016f\u017ei\u010dka - Ase;111\r\n");
  EXPECT_EQ(readBack(files[1].bytes),
            "1;+3 IMP;\r\n2;-3 IMP;Nov\u00fd, \u0160\u0165astn\u00fd\r\n");
  r.choices.fields = FieldChoice::oneField;
  files = federationFiles(r);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "ZIMA-1-cbs.csv");
}

TEST(FederationFile, TheCombinedRankingHasItsFileOnceTwoSessionsHaveResults) {
  publishtest::SamplePublication p;
  p.publish(1);
  EXPECT_FALSE(p.files.data.contains("DEMO_web/DEMO-cbs-NS.csv"));
  p.publish(1, [](Tournament& t) { t.currentRound = 2; });
  for (const char* name : {"DEMO-1-cbs-NS.csv", "DEMO-1-cbs-EW.csv", "DEMO-2-cbs-NS.csv",
                           "DEMO-cbs-NS.csv", "DEMO-cbs-EW.csv"})
    EXPECT_TRUE(p.files.data.contains(std::string("DEMO_web/") + name)) << name;
  // Pair 8 won both sessions alike: first of EW overall, with the same per cent.
  EXPECT_EQ(p.page("DEMO-cbs-EW.csv").substr(0, 30), "1;63,89 %;Kral - Ruzicka\r\n2;45");
}

TEST(FederationFile, IdsFileLinesThatCannotBeReadGiveNoIds) {
  const FederationIds pairs = parseFederationIds(
      "  1 12345 67890\r\nx 1\r\n2 1 2 3\r\n600 1\r\n3 12;4\r\n\r\n4 55\r\n5\r\n", false);
  EXPECT_EQ(pairs.ids,
            (std::map<int, std::vector<std::string>>{{1, {"12345", "67890"}}, {4, {"55"}}}));
  EXPECT_EQ(pairs.badLines, (std::vector<int>{2, 3, 4, 5, 8}));
  const FederationIds players = parseFederationIds("1 5 6\r\n2 7\r\n", true);
  EXPECT_EQ(players.ids, (std::map<int, std::vector<std::string>>{{2, {"7"}}}));
  EXPECT_EQ(players.badLines, std::vector<int>{1});

  // In a publication: the IDs in the file, its bad lines said.
  publishtest::SamplePublication p;
  p.files.data["IDCBS.TXT"] = "8 111 222\r\n9 x y z\r\nspatne\r\n";
  p.publish();
  EXPECT_EQ(p.page("DEMO-1-cbs-EW.csv").substr(0, 34), "1;63,89 %;Kral - Ruzicka;111;222\r\n");
  EXPECT_EQ(p.round.warnings,
            std::vector<std::string>{"Bez ID: IDCBS.TXT, radky 2, 3 nelze precist"});
}

}  // namespace
}  // namespace turnaj
