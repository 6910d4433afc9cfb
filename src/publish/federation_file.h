#pragma once
// The federation's results file: the ranking for the register of Czech bridge, a CSV file in
// Windows-1250 with semicolons between its fields and CR LF line ends, one line per contestant:
// the place (a shared place is the best place of the tie), the result as text ("58,34 %",
// "+12 IMP"), the name, then the federation IDs of its players (IDCBS.TXT), one per field.
#include <string>
#include <vector>

#include "publish/published_round.h"
#include "publish/rankings.h"

namespace turnaj {

struct FederationFile {
  std::string name;   // DEMO-1-cbs.csv; DEMO-cbs.csv for the combined ranking
  std::string bytes;  // Windows-1250
  bool combined = false;
};

// The session's file, and the combined ranking's when it is published; with the directions
// ranked apart one file per direction, its code before the extension (DEMO-1-cbs-NS.csv).
std::vector<FederationFile> federationFiles(const PublishedRound& r);

// The file of one field.
std::string federationFileText(const PublishedRound& r, const RankingField& field);

}  // namespace turnaj
