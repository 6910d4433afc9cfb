/*
 * Plans the tables of the current round, settles a code for each of them, builds the cards page
 * and writes it into the folder. The order matters because the links on the page carry the codes,
 * so a failure with the codes ends the run before any page is made.
 */
#include "publish/round_cards.h"

#include <optional>

#include "movement/cards.h"
#include "movement/table_entry.h"
#include "movement/table_plan.h"
#include "publish/table_cards_page.h"
#include "reports/results_listing.h"

namespace turnaj {

RoundCardsOutcome writeRoundCards(Files& files, const Tournament& t, const std::string& folder,
                                  const std::string& address,
                                  const std::function<std::string()>& newCode) {
  RoundCardsOutcome out;
  const std::optional<MovementParse> movement = roundMovementFile(files, t);
  const RoundPlan plan = planTables(t, movement ? &*movement : nullptr);
  if (plan.sections.empty()) return out;
  out.seated = true;
  const SessionCodes codes = sessionTableCodes(files, t, t.currentRound, plan, newCode);
  if (!codes.storage.ok()) {
    out.storage = codes.storage;
    return out;
  }
  // The codes file is listed before the page is tried, so when writing the page fails the result
  // still names the codes file.
  if (codes.written) out.written.push_back(resolveNameCase(files, tableCodesFileName(t)));
  const TableAccess access{address,
                           [&codes](int section, int table) { return codes.code(section, table); }};
  const std::string page = cardsPage(t.header.name, t.currentRound, movementCards(plan),
                                     CardChoice::both, loadNames(files, t.fileName), access);
  const CardsPageOutcome pageWritten = writeCardsPage(files, folder, t.currentRound, page);
  out.storage = pageWritten.storage;
  if (out.storage.ok()) out.written.push_back(pageWritten.written);
  return out;
}

}  // namespace turnaj
