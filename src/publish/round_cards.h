#pragma once
// The cards of the current round written as their page, karty-ROUND.html, the way in for each
// table on its card: what --cards runs, and what a screen runs for the director.
#include <functional>
#include <string>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"

namespace turnaj {

struct RoundCardsOutcome {
  bool seated = false;  // the round has a movement seated; otherwise nothing was written
  StorageOutcome storage;
  std::vector<std::string> written;  // the codes file when it got new codes, then the page
};

// The plan of t's current round (from its movement file when at hand), each table's code kept
// with the tournament (new ones from newCode), the names of the current directory's names
// file; the page of the table and guide cards written into the folder, the table cards'
// links leading to `address` ("http://192.168.1.10:8080/").
RoundCardsOutcome writeRoundCards(Files& files, const Tournament& t, const std::string& folder,
                                  const std::string& address,
                                  const std::function<std::string()>& newCode);

}  // namespace turnaj
