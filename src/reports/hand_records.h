#pragma once
// Hand records: the framed diagram of a board's deal from the deal file, and under it, when the
// tournament asks for it, the double-dummy analysis.
#include <array>
#include <string>
#include <vector>

#include "deals/deal_file.h"
#include "deals/double_dummy.h"
#include "platform/files.h"

namespace turnaj {

class OutputChannel;
struct Tournament;

constexpr int kDiagramWidth = 35;
constexpr int kDiagramHeight = 11;
constexpr int kAnalysisHeight = 8;

// The diagram's vulnerability text of a record's letter: "NS ", "EW ", "-- ", "ALL" or "???".
std::string vulnerabilityText(char letter);
// A par contract as the analysis shows it: 4H N, 3NT NS, 4NT W+1, 5Cx EW-2.
std::string parContractText(const ParContract& c);
// The par as the analysis box says it, every contract and the score ("4H N, 4S E, +620", "pas,
// 0"), or why there is none.
std::string parText(const std::optional<ParResult>& par);
// Why a deal has no analysis, as its box says it; empty for an analysed deal.
std::string analysisMessage(const DealAnalysis& a);

// What the feedback line says when hand records were asked for and the round's deal file cannot
// be read: "Bez rozdani: soubor KLB1.PBN nelze precist"; or that no deal file is set.
std::string missingDealsNote(const std::string& dealFileNameSetting, int round);

// The 11 lines of 35 characters of one framed diagram.
std::array<std::string, kDiagramHeight> formatDealDiagram(const DealRecord& r);
// The 8 lines of 35 characters of one analysis box: the tricks of each declarer in each
// denomination and the par; for a deal that could not be analysed, one line that says why.
std::array<std::string, kAnalysisHeight> formatAnalysisBox(const DealAnalysis& a);
// The diagrams side by side, centred in blockWidth (at least 35) columns, and under them the
// analyses when any are given (one per record); CR LF line ends.
std::string formatHandRecords(const std::vector<DealRecord>& records, int blockWidth,
                              const std::vector<DealAnalysis>& analyses = {});

// printHandRecords: the diagrams of `count` boards from `board` to the channel, with their
// analyses when the tournament's setting asks for them; nothing at all, and no message, when
// the file or its lines are missing.
void printHandRecords(OutputChannel& out, DealFileReader& deals, DealAnalyzer& analyzer,
                      Files& files, const Tournament& t, int board, int count, int blockWidth);

}  // namespace turnaj
