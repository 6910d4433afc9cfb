#include "app/cards_command.h"

#include <algorithm>

#include "app/headless_round.h"
#include "publish/round_cards.h"

namespace turnaj {

namespace {

bool hasSeatedLine(const Tournament& t) {
  return std::ranges::any_of(t.travellers, [](const Traveller& tr) {
    return std::ranges::any_of(tr.lines, [](const TravellerLine& l) {
      return std::ranges::any_of(l.numbers, [](int n) { return n != 0; });
    });
  });
}

}  // namespace

int runCardsCommand(Files& files, const PublishOptions& options, const std::string& address,
                    const std::function<std::string()>& newCode, std::ostream& out,
                    std::ostream& err) {
  Tournament t;
  if (StorageOutcome opened = openTournamentHeader(files, options.fileName, t); !opened.ok())
    return headlessFailure(err, opened);
  if (const int code = readHeadlessRound(files, t, options.round, hasSeatedLine,
                                         "v turnaji " + t.fileName + " neni nacteno stridani",
                                         kNoMovementExit, err);
      code != 0)
    return code;
  const RoundCardsOutcome cards = writeRoundCards(files, t, options.folder, address, newCode);
  if (!cards.seated) {
    tellHeadless(err, "kolo " + std::to_string(t.currentRound) + " nema nactene stridani");
    return kNoMovementExit;
  }
  for (const std::string& name : cards.written) out << "Zapsano " << name << "\n";
  if (!cards.storage.ok()) return headlessFailure(err, cards.storage);
  return 0;
}

}  // namespace turnaj
