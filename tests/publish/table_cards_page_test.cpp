// The page of the cards: its links, what it escapes, and the page itself through the programs
// that read it: tidy; headless Chromium printing it at A4, poppler reading the PDF back (two
// cards a sheet), and zbarimg reading every QR code of the rendered sheets back to its link.
#include "publish/table_cards_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/memory_files.h"
#include "publish/publish_fixture.h"
#include "support/process.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

using testing::CommandResult;
using testing::Output;
using testing::runCommand;

TEST(CardsPage, TableLinksCarryTheSectionTableAndCodePercentEncoded) {
  const struct {
    const char* address;
    int section, table;
    const char* code;
    const char* link;
  } cases[] = {
      {"http://192.168.1.10:8080/", 1, 1, "123456", "http://192.168.1.10:8080/#s=A&t=1&c=123456"},
      {"http://10.0.0.5:8080", 2, 19, "000042", "http://10.0.0.5:8080/#s=B&t=19&c=000042"},
      {"https://klub.example/stoly/", 20, 3, "1", "https://klub.example/stoly/#s=T&t=3&c=1"},
      {"http://klub.example/a b\"<>\\", 1, 2, "12 3&4#",
       "http://klub.example/a%20b%22%3C%3E%5C/#s=A&t=2&c=12%203%264%23"},
      {"http://klub.example/\xc5\xa1", 1, 1, "1", "http://klub.example/%C5%A1/#s=A&t=1&c=1"},
      {"javascript:alert(1)", 1, 1, "1", ""},
      {"ftp://klub.example/", 1, 1, "1", ""},
      {"", 1, 1, "1", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tableLink(c.address, c.section, c.table, c.code), c.link) << c.address;
}

MovementCards cardsOf(const MovementRequest& request, int boards = 40) {
  const testing::SeatedRound seated = testing::seatMovement(
      testing::standardMovementFile(request), {.sections = request.sections, .boards = boards});
  return movementCards(planTables(seated.t, &seated.movement));
}

std::string codeOf(int section, int table) {
  return std::to_string(100000 + 100 * section + table);
}

TEST(CardsPage, EscapesWhatItShowsAndLinksOnlyWhereItHasAnAddress) {
  const MovementCards cards = cardsOf({MovementKind::howell, EvenTables::skip, 8, 2});
  const NamesFile names("1 <b>Novak</b> & \"Svoboda\"\r\n");
  const TableAccess access{"http://192.168.1.10:8080/", codeOf};
  const std::string page =
      cardsPage("Turnaj <script>'&'</script>", 2, cards, CardChoice::both, names, access);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("<b>Novak"), std::string::npos);
  EXPECT_NE(page.find("Turnaj &lt;script&gt;&#39;&amp;&#39;&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(page.find("&lt;b&gt;Novak&lt;/b&gt; &amp; &quot;Svoboda&quot;"), std::string::npos);
  EXPECT_NE(page.find("<title>Karty stolu - Turnaj &lt;script&gt;"), std::string::npos);
  EXPECT_NE(page.find("href=\"http://192.168.1.10:8080/#s=A&amp;t=3&amp;c=100103\""),
            std::string::npos);
  const std::regex svg("<svg ");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(page.begin(), page.end(), svg), std::sregex_iterator()),
      4);
  // Without an address (or a code) the table cards are the same, without a way in.
  for (const TableAccess& none : {TableAccess{}, TableAccess{"http://192.168.1.10:8080/", {}}}) {
    const std::string plain = cardsPage("Turnaj", 2, cards, CardChoice::tables, names, none);
    EXPECT_EQ(plain.find("<svg"), std::string::npos);
    EXPECT_EQ(plain.find("href"), std::string::npos);
    EXPECT_NE(plain.find("Karta stolu   Sekce A   Stul 4"), std::string::npos);
  }
}

TEST(CardsPage, WrittenIntoItsFolderOrTheFailureNamed) {
  MemoryFiles files;
  const CardsPageOutcome ok = writeCardsPage(files, "WEB", 3, "<p>x</p>");
  EXPECT_TRUE(ok.storage.ok());
  EXPECT_EQ(ok.written, "WEB/karty-3.html");
  EXPECT_EQ(files.data.at("WEB/karty-3.html"), "<p>x</p>");
  files.failWrites = {"WEB/karty-4.html", "RO"};
  const CardsPageOutcome failed = writeCardsPage(files, "WEB", 4, "<p>x</p>");
  EXPECT_EQ(failed.storage, (StorageOutcome{StorageFailure::writeFailed, "WEB/karty-4.html"}));
  EXPECT_EQ(failed.written, "");
  EXPECT_FALSE(files.data.contains("WEB/karty-4.html"));
  const CardsPageOutcome noFolder = writeCardsPage(files, "RO", 4, "<p>x</p>");
  EXPECT_EQ(noFolder.storage, (StorageOutcome{StorageFailure::writeFailed, "RO"}));
}

// A scratch directory of the disk for the page and what the programs make of it.
struct Scratch {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("turnaj-cards-" + std::to_string(getpid()));
  Scratch() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Scratch() { std::filesystem::remove_all(dir); }
};

std::string run(const std::vector<std::string>& command) {
  const CommandResult r = runCommand(command, Output::captured);
  EXPECT_EQ(r.exitCode, 0) << command.front() << " did not run (scripts/install-deps installs it)";
  return r.out;
}

// The largest standard movement a card holds: a Howell of 10 tables, 19 rounds, 20 pairs in
// each of two sections, every one of them named at length.
TEST(CardsPage, PrintsTwoCardsASheetOfA4AndEveryCodeReadsBackToItsTable) {
  const MovementCards cards = cardsOf({MovementKind::howell, EvenTables::skip, 20, 2, 2});
  std::string namesFile;
  for (int n = 1; n <= 40; ++n)
    namesFile += std::to_string(n) + " Nováčková Řeháková - Ďurišová Šťastná Žižková\r\n";
  const TableAccess access{"http://192.168.100.200:65535/", codeOf};
  const std::string page =
      cardsPage("Klubovy turnaj 2026", 1, cards, CardChoice::both, NamesFile(namesFile), access);
  Scratch scratch;
  const std::filesystem::path html = scratch.dir / cardsPageName(1);
  std::ofstream(html, std::ios::binary) << page;

  const CommandResult tidy =
      runCommand({"tidy", "-q", "-e", "-utf8", html.string()}, Output::capturedWithErrors);
  EXPECT_EQ(tidy.exitCode, 0) << tidy.out;

  const std::filesystem::path pdf = scratch.dir / "karty.pdf";
  const CommandResult printed = publishtest::chromium(
      scratch.dir / ".profile",
      {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string(), "file://" + html.string()});
  ASSERT_EQ(printed.exitCode, 0) << "chromium did not run (scripts/install-deps installs it)";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string info = run({"pdfinfo", pdf.string()});
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size:.*\\(A4\\)"))) << info;
  const std::size_t tableCards = 20, guideCards = 40;
  std::smatch pages;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages: +([0-9]+)")));
  ASSERT_EQ(std::stoul(pages[1]), (tableCards + guideCards) / 2);

  // The text of each sheet, form feeds between them.
  const std::string text = run({"pdftotext", pdf.string(), "-"});
  std::vector<std::string> sheets;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\f', at), text.size());
    sheets.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_GE(sheets.size(), (tableCards + guideCards) / 2);
  // Two cards on each, nothing of them cut off: every card names all its pairs at its foot.
  std::vector<std::size_t> named;  // per card, in the order of the page
  for (const SectionCards& sc : cards.sections)
    for (const TableCard& card : sc.tables) named.push_back(contestantsOn(card).size());
  for (const SectionCards& sc : cards.sections)
    for (const GuideCard& card : sc.guides) named.push_back(contestantsOn(card).size());
  ASSERT_EQ(named.size(), tableCards + guideCards);
  auto count = [](const std::string& text, const std::string& what) {
    const std::regex r(what);
    return std::distance(std::sregex_iterator(text.begin(), text.end(), r), std::sregex_iterator());
  };
  for (std::size_t i = 0; i < (tableCards + guideCards) / 2; ++i) {
    EXPECT_EQ(count(sheets[i], "Karta (stolu|paru)"), 2) << "sheet " << i + 1;
    EXPECT_EQ(count(sheets[i], "Nováčková"), named[2 * i] + named[2 * i + 1]) << "sheet " << i + 1;
  }

  // The sheets of the table cards as images, and the codes read from each.
  const std::string lastTableSheet = std::to_string(tableCards / 2);
  // Grey PGM: quick to write, and all zbarimg needs.
  run({"pdftoppm", "-f", "1", "-l", lastTableSheet, "-r", "150", "-gray", pdf.string(),
       (scratch.dir / "sheet").string()});
  std::vector<std::string> images;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.dir))
    if (entry.path().extension() == ".pgm") images.push_back(entry.path().string());
  std::ranges::sort(images);
  ASSERT_EQ(images.size(), tableCards / 2);
  std::vector<std::string> zbar = {"zbarimg", "-q", "--xml"};
  zbar.insert(zbar.end(), images.begin(), images.end());
  const std::string xml = run(zbar);
  const std::regex data("<!\\[CDATA\\[(.*?)\\]\\]>");
  for (std::size_t sheet = 1; sheet <= images.size(); ++sheet) {
    SCOPED_TRACE("sheet " + std::to_string(sheet));
    const std::size_t from = xml.find("<source href='" + images[sheet - 1] + "'>");
    ASSERT_NE(from, std::string::npos);
    const std::string source = xml.substr(from, xml.find("</source>", from) - from);
    std::set<std::string> read;
    for (auto m = std::sregex_iterator(source.begin(), source.end(), data);
         m != std::sregex_iterator(); ++m)
      read.insert((*m)[1]);
    // The table cards come first, section by section: this sheet holds tables 2n-1 and 2n.
    std::set<std::string> expected;
    for (std::size_t i = 2 * sheet - 1; i <= 2 * sheet; ++i) {
      const int section = i <= 10 ? 1 : 2, table = static_cast<int>((i - 1) % 10) + 1;
      expected.insert(tableLink(access.address, section, table, codeOf(section, table)));
    }
    EXPECT_EQ(read, expected);
  }
}

}  // namespace
}  // namespace turnaj
