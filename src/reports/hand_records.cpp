#include "reports/hand_records.h"

#include <algorithm>

#include "core/output_channel.h"
#include "core/text_fields.h"
#include "core/tournament.h"
#include "platform/text_file.h"

namespace turnaj {

using text::blanks;
using text::rightInt;

std::string vulnerabilityText(char letter) {
  switch (letter) {
    case 'N':
      return "NS ";
    case 'E':
      return "EW ";
    case '-':
      return "-- ";
    case 'B':
      return "ALL";
    default:
      return "???";
  }
}

namespace {

constexpr int kBoxInside = kDiagramWidth - 2;

std::string boxLine(const std::string& inside) {
  return "|" + text::leftText(text::cutText(inside, kBoxInside), kBoxInside) + "|";
}

std::string signedScore(int score) {
  return score > 0 ? "+" + std::to_string(score) : std::to_string(score);
}

}  // namespace

std::string parContractText(const ParContract& c) {
  static const char* const kDenominations[] = {"NT", "S", "H", "D", "C"};
  std::string out = std::to_string(c.level) + kDenominations[static_cast<int>(c.denomination)];
  if (c.underTricks > 0) out += "x";
  out += " " + c.declarers;
  if (c.overTricks > 0) out += "+" + std::to_string(c.overTricks);
  if (c.underTricks > 0) out += "-" + std::to_string(c.underTricks);
  return out;
}

namespace {

const char* const kParLead = "   Par: ";

// Why there is no par to show; empty when there is one.
std::string noParText(const std::optional<ParResult>& par) {
  if (!par) return "chybi zona/rozdavajici";
  if (par->error != 0) return "selhal (DDS " + std::to_string(par->error) + ")";
  return "";
}

// "   Par: 4H N, +620": as many of the contracts as fit the box, then the score.
std::string parLine(const std::optional<ParResult>& par) {
  const std::string lead = kParLead;
  if (const std::string why = noParText(par); !why.empty()) return lead + why;
  const std::string score = signedScore(par->score);
  if (par->contracts.empty()) return lead + "pas, " + score;
  // The first n contracts, then "..." when some are left out, then the score.
  auto line = [&](std::size_t n) {
    std::string out = lead;
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) out += ", ";
      out += parContractText(par->contracts[i]);
    }
    if (n < par->contracts.size()) out += " ...";
    out += ", ";
    out += score;
    return out;
  };
  std::size_t n = par->contracts.size();
  while (n > 1 && text::textWidth(line(n)) > kBoxInside) --n;
  return line(n);
}

}  // namespace

std::string parText(const std::optional<ParResult>& par) {
  if (std::string why = noParText(par); !why.empty()) return why;
  std::string out;
  for (const ParContract& c : par->contracts) out += parContractText(c) + ", ";
  if (par->contracts.empty()) out += "pas, ";
  return out + signedScore(par->score);
}

std::string analysisMessage(const DealAnalysis& a) {
  switch (a.status) {
    case AnalysisStatus::notWholeDeal:
      return "Neuplne rozdani, bez analyzy";
    case AnalysisStatus::solverFailed:
      return a.error == kSolverUnavailable
                 ? "Analyza nedostupna (bez DDS)"
                 : "Analyza selhala (DDS " + std::to_string(a.error) + ")";
    case AnalysisStatus::analysed:
      break;
  }
  return "";
}

namespace {

// The diagram's rows with the deal's text as the file has it.
std::array<std::string, kDiagramHeight> diagramRows(const DealRecord& r) {
  const auto& s = r.suitText;
  // Suit i (1-4) of each hand.
  auto n = [&](std::size_t i) { return s[i - 1]; };
  auto so = [&](std::size_t i) { return s[3 + i]; };
  auto w = [&](std::size_t i) { return s[7 + i]; };
  auto e = [&](std::size_t i) { return s[11 + i]; };
  return {
      "+" + std::string(33, '-') + "+",
      "| DEAL" + r.numberText + blanks(5) + n(1) + blanks(7) + r.dealer + "/" +
          vulnerabilityText(r.vulnerability) + "|",
      "|" + blanks(12) + n(2) + blanks(12) + "|",
      "|" + blanks(1) + w(1) + blanks(2) + n(3) + blanks(2) + e(1) + blanks(1) + "|",
      "|" + blanks(1) + w(2) + blanks(2) + n(4) + blanks(2) + e(2) + blanks(1) + "|",
      "|" + blanks(1) + w(3) + blanks(2) + blanks(9) + blanks(2) + e(3) + blanks(1) + "|",
      "|" + blanks(1) + w(4) + blanks(2) + so(1) + blanks(2) + e(4) + blanks(1) + "|",
      "|" + blanks(12) + so(2) + blanks(12) + "|",
      "|  N " + blanks(8) + so(3) + blanks(12) + "|",
      "| W+E" + blanks(8) + so(4) + blanks(12) + "|",
      "+--S" + std::string(30, '-') + "+",
  };
}

}  // namespace

std::array<std::string, kDiagramHeight> formatDealDiagram(const DealRecord& r) {
  std::array<std::string, kDiagramHeight> rows = diagramRows(r);
  for (std::string& row : rows) row = text::printable(row);
  return rows;
}

std::array<std::string, kAnalysisHeight> formatAnalysisBox(const DealAnalysis& a) {
  const std::string border = "+" + std::string(kBoxInside, '-') + "+";
  std::array<std::string, kAnalysisHeight> box;
  box.fill(boxLine(""));
  box.front() = box.back() = border;
  if (a.status != AnalysisStatus::analysed) {
    box[1] = boxLine("   " + analysisMessage(a));
    return box;
  }
  box[1] = boxLine(blanks(8) + "NT   S   H   D   C");
  // Declarers North, South, East, West; the table's rows are in seat order N, E, S, W.
  const std::pair<const char*, Seat> kRows[] = {
      {"N", Seat::north}, {"S", Seat::south}, {"E", Seat::east}, {"W", Seat::west}};
  std::size_t row = 2;
  for (auto [label, seat] : kRows) {
    const auto& tricks = a.tricks[static_cast<std::size_t>(seat)];
    std::string line = blanks(3) + label + rightInt(tricks[0], 6);
    for (int d = 1; d < kDenominations; ++d)
      line += rightInt(tricks[static_cast<std::size_t>(d)], 4);
    box[row++] = boxLine(line);
  }
  box[row] = boxLine(parLine(a.par));
  return box;
}

std::string formatHandRecords(const std::vector<DealRecord>& records, int blockWidth,
                              const std::vector<DealAnalysis>& analyses) {
  if (records.empty()) return {};
  blockWidth = std::max(blockWidth, kDiagramWidth);
  const int spare = blockWidth - kDiagramWidth;
  std::string out;
  auto rows = [&](const auto& boxes) {
    for (std::size_t row = 0; row < boxes.front().size(); ++row) {
      out += blanks(spare / 2);
      for (const auto& box : boxes) out += box[row];
      out += blanks(spare - spare / 2);
      out += "\r\n";
    }
  };
  std::vector<std::array<std::string, kDiagramHeight>> diagrams;
  diagrams.reserve(records.size());
  for (const auto& r : records) diagrams.push_back(formatDealDiagram(r));
  rows(diagrams);
  if (!analyses.empty()) {
    std::vector<std::array<std::string, kAnalysisHeight>> boxes;
    boxes.reserve(analyses.size());
    for (const auto& a : analyses) boxes.push_back(formatAnalysisBox(a));
    rows(boxes);
  }
  return out;
}

std::string missingDealsNote(const std::string& dealFileNameSetting, int round) {
  if (dealFileNameSetting.empty()) return "Bez rozdani: soubor rozdani neni nastaven";
  return "Bez rozdani: soubor " + dealFileNameFor(dealFileNameSetting, round) + " nelze precist";
}

void printHandRecords(OutputChannel& out, DealFileReader& deals, DealAnalyzer& analyzer,
                      Files& files, const Tournament& t, int board, int count, int blockWidth) {
  count = std::clamp(count, 1, 16);
  auto records = deals.read(files, t.header.dealFileName, t.currentRound, t.fileName, board, count);
  if (records.empty()) return;
  std::vector<DealAnalysis> analyses;
  if (t.header.withDealAnalysis()) analyses = analyzer.analyse(records);
  out.write(formatHandRecords(records, blockWidth, analyses));
}

}  // namespace turnaj
