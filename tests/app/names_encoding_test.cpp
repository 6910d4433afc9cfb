// The names file in either encoding through the reports that show it: the sample round with
// a names file of accented names, its names list, results listing and score cards printed to
// the print file, which is compared with testdata/names/<encoding>/TISK.TXT. A UTF-8 names
// file makes the reports that show its names UTF-8 and aligned by letters; one in the PC
// character set prints byte for byte as it always has; the score cards, which show no name,
// stay in the PC character set either way.
//
// After a change meant to alter these reports, run
//   TURNAJ_UPDATE_GOLDEN=1 build/app_tests --gtest_filter='NamesFile*'
// and look at the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "core/tournament_file.h"
#include "platform/text_encoding.h"
#include "support/golden.h"
#include "support/records.h"

namespace turnaj {
namespace {

using testing::AppFixture;

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
const std::string kNames = std::string(TURNAJ_TESTDATA) + "/names/";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The sample tournament, its name typed with letters of the PC character set, and the names
// file of the case; the names list, the results of round 1 and the score cards, three to a
// row, to the print file.
std::string printedWithNames(const std::string& encodingDir) {
  AppFixture f;
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ"})
    f.files.data[name] = readFile(kExamples + name);
  f.files.data["JMENA.TXT"] = readFile(kNames + encodingDir + "/JMENA.TXT");
  std::string& lis = f.files.data.at("DEMO.LIS");
  TournamentHeader h = decodeHeader(testing::recordAt(lis, 0));
  h.name = "Podzimn\xA1 poh\xA0r Brno 2026";
  testing::putRecordAt(lis, 0, encodeHeader(h));
  f.clock = FixedClock{DateTime{2026, 12, 24, 21, 30}};
  f.run({"DEMO.LIS"},
        "{Enter}t"
        "j{Enter}"                        // names list
        "v{Enter}n"                       // results, the whole round
        "s{Enter}{Enter}3{Enter}{Enter}"  // score cards
        "{Esc}{Esc}a");
  EXPECT_FALSE(f.ranOut);
  return f.files.data["TISK.TXT"];
}

void expectAsBefore(const std::string& printed, const std::string& encodingDir) {
  testing::expectGoldenText(printed, kNames + encodingDir + "/TISK.TXT");
}

TEST(NamesFileInUtf8, ReportsWithNamesAreUtf8AndAlignedByLetters) {
  const std::string printed = printedWithNames("utf8");
  expectAsBefore(printed, "utf8");
  const std::vector<std::string> lines = splitLines(printed);

  // The names list copies the file without its byte-order mark.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "  1 Bene\u0161 \u0160\u016Fra");
  // The listing's title is the tournament's name, converted.
  const auto title = std::find(lines.begin(), lines.end(),
                               "     Podzimn\u00ED poh\u00E1r Brno 2026    Session No 1");
  ASSERT_NE(title, lines.end());
  EXPECT_EQ(title[1], "     " + std::string(24, '='));
  // Every row of the listing is as wide in letters: 10, 39, 40 and 45 letters alike.
  int rows = 0;
  for (const std::string& line : lines) {
    if (line.size() < 3 || line.substr(line.size() - 2) != " %") continue;
    ++rows;
    EXPECT_EQ(characterCount(line, TextEncoding::utf8), 4 + 5 + 2 + 40 + 9 + 2) << line;
  }
  EXPECT_EQ(rows, 8);
  // The 40-letter name field of a contestant's row.
  const auto field = [&](int number) {
    const std::string start = "    " + std::to_string(number) + "  ";
    for (const std::string& line : lines) {
      if (line.size() < 60 || line.compare(4, start.size(), start) != 0) continue;
      const std::string rest = line.substr(4 + start.size());
      return rest.substr(0, characterPrefix(rest, 40, TextEncoding::utf8));
    }
    return std::string();
  };
  EXPECT_EQ(field(1), "Bene\u0161 \u0160\u016Fra" + std::string(30, ' '));
  // 39 letters fill the field to its last blank; 40 and 45 are cut to 39, never in a letter.
  EXPECT_EQ(field(3),
            "Proch\u00E1zkov\u00E1 Ku\u010Derov\u00E1 - \u0160\u0165astn\u00E1 "
            "Kov\u00E1\u0159ov\u00E1 ");
  EXPECT_EQ(field(4),
            "Proch\u00E1zkov\u00E1 Ku\u010Derov\u00E1 - \u0160\u0165astn\u00E1 "
            "Dvo\u0159\u00E1kov ");
  EXPECT_EQ(field(5),
            "Nov\u00E1\u010Dkov\u00E1 \u0158eh\u00E1kov\u00E1 - \u010Euri\u0161ov\u00E1 "
            "\u0160\u0165astn\u00E1 \u017D ");
  // A letter written as c and a combining caron is one letter.
  EXPECT_EQ(field(7), "Ha\u0301jek - C\u030Cerny\u0301" + std::string(27, ' '));
  // The score cards show no name: the PC character set, as ever, after the UTF-8 reports.
  const std::size_t cards = printed.find("Podzimn\xA1 poh\xA0r Brno 20 | ");
  ASSERT_NE(cards, std::string::npos);
  EXPECT_TRUE(isValidUtf8(printed.substr(0, cards)));
}

TEST(NamesFileInCp437, PrintsByteForByteAsBefore) {
  const std::string printed = printedWithNames("cp437");
  expectAsBefore(printed, "cp437");
  EXPECT_NE(printed.find("  1 Andr\x82 - M\x81ller\r\n"), std::string::npos);
  EXPECT_NE(printed.find("     Podzimn\xA1 poh\xA0r Brno 2026    Session No 1\r\n"),
            std::string::npos);
  EXPECT_NE(printed.find("Podzimn\xA1 poh\xA0r Brno 20 | "), std::string::npos);
}

}  // namespace
}  // namespace turnaj
