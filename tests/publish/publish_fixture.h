#pragma once
// The sample tournament of examples/ (a Mitchell of eight pairs), a round scored by the scoring
// run and published into DEMO_web/ of files in memory, with the tables' journal when asked;
// and the helpers that read the pages back: their links, their table rows as the texts of their
// cells; and the browser that renders them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/tournament_file.h"
#include "platform/memory_files.h"
#include "publish/publication.h"
#include "scoring/scoring_run.h"
#include "support/process.h"

namespace turnaj::publishtest {

inline const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
inline const std::string kFolder = "DEMO_web";

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A solver that takes the same tricks on every deal: 9 for North-South in notrump, 7 for
// East-West in every suit, so an analysis can be published without the library.
inline std::vector<TableOutcome> fixedTricks(const std::vector<DealCards>& deals) {
  TableOutcome o;
  for (std::size_t seat = 0; seat < 4; ++seat)
    for (std::size_t d = 0; d < kDenominations; ++d) o.tricks[seat][d] = seat % 2 == 0 ? 9 : 7;
  return std::vector<TableOutcome>(deals.size(), o);
}

struct SamplePublication {
  MemoryFiles files;
  FixedClock clock{DateTime{24, 12, 2026, 21, 30}};
  Tournament t;
  ScoringState scoring;
  DealAnalyzer analyzer{fixedTricks};
  PublishChoices choices;
  PublishedRound round;
  PublishOutcome outcome;

  SamplePublication() {
    for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"})
      files.data[name] = readFile(kExamples + name);
  }
  // Reads round r, scores it as the print menu's scoring run does and publishes it; the tweak
  // changes the round in memory first (a setting, a result).
  template <typename Tweak>
  void publish(int r, Tweak tweak) {
    t = Tournament{};
    t.fileName = "DEMO.LIS";
    t.currentRound = r;
    {
      auto file = files.openRecords(t.fileName, kRecordSize);
      ASSERT_TRUE(file);
      ASSERT_TRUE(readCheckedHeader(*file, t.fileName, t.header).ok());
    }
    ASSERT_TRUE(allocateTravellers(t).ok());
    ASSERT_TRUE(readRound(files, t).ok());
    applySettingsDefaults(t.header);
    t.loaded = true;
    tweak(t);
    publishAsItIs();
  }
  // Scores and publishes the tournament t as it stands (one of the report tests' rounds, say).
  void publishAsItIs() {
    resetCorrections(scoring.corrections, files, t);
    const ScoringOutcome scored = scoreRoundQuietly(files, clock, t, scoring);
    ASSERT_TRUE(scored.ok());
    round.choices = choices;
    ASSERT_TRUE(gatherRound(files, analyzer, t, scoring, clock.now(), round).ok());
    outcome = writePublication(files, kFolder, round);
    ASSERT_TRUE(outcome.ok()) << outcome.protectedFile;
  }
  void publish(int r = 1) {
    publish(r, [](Tournament&) {});
  }
  const std::string& page(const std::string& name) const {
    return files.data.at(kFolder + "/" + name);
  }
  // The files of the folder written to a directory of the disk, for the programs that check them.
  std::filesystem::path onDisk(const std::string& testName) const {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("turnaj-publish-" + testName + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [path, bytes] : files.data)
      if (path.starts_with(kFolder + "/"))
        std::ofstream(dir / path.substr(kFolder.size() + 1), std::ios::binary) << bytes;
    return dir;
  }
};

// The journal of the results entered at the tables beside the sample: board 1's line 1 and
// line 4 as the tables entered them (line 1 once more in another round), line 2 entered and then
// typed over by the director, line 3 typed. Only lines 1 and 4 show a contract.
inline void withJournal(SamplePublication& p, Tournament& t) {
  Traveller& board = t.traveller(1, 1);
  auto entry = [&board](int round, int k, const char* played) {
    const TravellerLine& l = board.line(k);
    return "2026-12-24 19:4" + std::to_string(k) + ":07\t" + std::to_string(round) + "\tA\t" +
           std::to_string(k) + "\t1\t" + std::to_string(l.numbers[0]) + "\t" +
           std::to_string(l.numbers[2]) + "\t" + played + "\t" + std::to_string(l.score[0] * 10) +
           "\tid" + std::to_string(k) + "\r\n";
  };
  p.files.data["DEMO.ZAP"] = entry(1, 1, "4S\tX\tN\tHK\t10") + entry(1, 2, "2H\t\tE\tC7\t8") +
                             entry(1, 4, "3N\t\tS\t\t9") + entry(2, 1, "1C\t\tW\tDA\t7");
  board.line(2).score = board.line(3).score;
}

// The text of an element's content: tags left out, the entities the pages use read back.
inline std::string cellText(std::string html) {
  html = std::regex_replace(html, std::regex("<[^>]*>"), "");
  const std::pair<const char*, const char*> kEntities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                           {"&quot;", "\""}, {"&#39;", "'"},
                                                           {"&nbsp;", " "},  {"&amp;", "&"}};
  for (auto [entity, c] : kEntities)
    for (std::size_t p = html.find(entity); p != std::string::npos; p = html.find(entity, p + 1))
      html.replace(p, std::string(entity).size(), c);
  return html;
}

// The rows of the table of that class, each as the texts of its cells (th and td), the head's
// rows included.
inline std::vector<std::vector<std::string>> tableRows(const std::string& page,
                                                       const std::string& cls) {
  std::vector<std::vector<std::string>> rows;
  const std::size_t start = page.find("<table class=\"" + cls + "\">");
  if (start == std::string::npos) return rows;
  const std::string table = page.substr(start, page.find("</table>", start) - start);
  const std::regex row("<tr>(.*?)</tr>"), cell("<t[hd][^>]*>(.*?)</t[hd]>");
  for (auto r = std::sregex_iterator(table.begin(), table.end(), row); r != std::sregex_iterator();
       ++r) {
    const std::string cells = (*r)[1];
    std::vector<std::string> texts;
    for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell);
         c != std::sregex_iterator(); ++c)
      texts.push_back(cellText((*c)[1]));
    rows.push_back(texts);
  }
  return rows;
}

// Headless Chromium with a profile of its own; its messages on standard error are dropped.
inline testing::CommandResult chromium(const std::filesystem::path& profile,
                                       const std::vector<std::string>& args) {
  std::vector<std::string> command = {"chromium", "--headless"};
  // The browser's sandbox does not start for root; any other user keeps it.
  if (geteuid() == 0) command.emplace_back("--no-sandbox");
  for (const char* flag : {"--disable-gpu", "--disable-background-networking",
                           "--disable-component-update", "--disable-sync", "--no-first-run"})
    command.emplace_back(flag);
  command.push_back("--user-data-dir=" + profile.string());
  command.insert(command.end(), args.begin(), args.end());
  return testing::runCommand(command, testing::Output::captured);
}

// The words of a text, blanks between them.
inline std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace turnaj::publishtest
