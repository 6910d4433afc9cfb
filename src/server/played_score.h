#pragma once
// North-South's score of a result as a table sends it, in tens of points; nothing for a
// contract, declarer, lead or trick count that no table can play.
#include <optional>

#include "scoring/contract_score.h"
#include "server/table_desk.h"

namespace turnaj::server {

inline std::optional<int> playedScore(const PlayedResult& r) {
  const auto contract = parseContract(r.contract, r.doubled);
  if (!contract) return std::nullopt;
  if (contract->passedOut()) return 0;
  const auto declarer = parseSeat(r.declarer);
  if (!declarer || (!r.lead.empty() && !parseLead(r.lead))) return std::nullopt;
  return nsScoreTens(*contract, *declarer, r.tricks, r.board);
}

}  // namespace turnaj::server
