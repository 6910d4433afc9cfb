#include "publish/federation_file.h"

#include "core/text_fields.h"
#include "publish/characters.h"

namespace turnaj {

namespace {

std::string resultText(const PublishedRound& r, const RankedRow& row) {
  if (isPercentKind(r.kind())) {
    std::string percent = text::fixedPoint(row.result, 2);
    for (char& c : percent)
      if (c == '.') c = ',';  // the Czech decimal comma
    return percent + " %";
  }
  return (row.total > 0 ? "+" : "") + std::to_string(row.total) + " IMP";
}

// A field's text: what can be seen, a semicolon as a comma so it cannot end the field.
std::string fieldText(std::string_view text, TextEncoding encoding) {
  std::string visible = visibleText(text, encoding);
  for (char& c : visible)
    if (c == ';') c = ',';
  return toWindows1250(visible, TextEncoding::utf8);
}

std::string fileName(const PublishedRound& r, const RankingField& field, bool combined) {
  std::string name = fileNamePart(tournamentBaseName(r.tournament.fileName));
  if (!combined) name += "-" + std::to_string(r.round());
  name += "-cbs";
  if (const std::string code = fieldCode(r, field.pass); !code.empty()) name += "-" + code;
  return name + ".csv";
}

}  // namespace

std::string federationFileText(const PublishedRound& r, const RankingField& field) {
  std::string out;
  for (std::size_t p = 0; p < field.rows.size(); ++p) {
    const RankedRow& row = field.rows[p];
    out += std::to_string(bestPlace(field.rows, p)) + ";" +
           fieldText(resultText(r, row), TextEncoding::cp437) + ";" +
           fieldText(r.names.name(row.number), r.names.encoding());
    if (auto ids = r.federationIds.ids.find(row.number); ids != r.federationIds.ids.end())
      for (const std::string& id : ids->second) out += ";" + fieldText(id, TextEncoding::cp437);
    out += "\r\n";
  }
  return out;
}

std::vector<FederationFile> federationFiles(const PublishedRound& r) {
  std::vector<FederationFile> out;
  for (const RankingField& field : sessionRanking(r))
    out.push_back({fileName(r, field, false), federationFileText(r, field), false});
  if (r.combined())
    for (const RankingField& field : combinedRanking(r))
      out.push_back({fileName(r, field, true), federationFileText(r, field), true});
  return out;
}

}  // namespace turnaj
