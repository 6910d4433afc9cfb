#include "reports/corrections_listing.h"

#include "core/text_fields.h"

namespace turnaj {

std::string correctionsListing(const Corrections& c, int round) {
  // The same heading and lines as the corrections file, so the listing of a round equals
  // that round's part of the file.
  std::string out = "Pair Sess  Board Points TScore %       Reason\r\n";
  if (round >= 1 && static_cast<std::size_t>(round) < c.lists.size()) {
    for (const Correction& corr : c.lists[static_cast<std::size_t>(round)]) {
      // The reason is data: in the listing it cannot start a line of its own.
      out += text::printable(formatCorrectionLine(corr)) + "\r\n";
    }
  }
  return out;
}

}  // namespace turnaj
