#include "core/settings.h"

#include "platform/files.h"

namespace turnaj {

std::string proposedDealFileName(const Tournament& t) {
  std::string base = tournamentBaseName(t.fileName);
  if (t.header.roundCount > 1) {
    // Leaves room for a two-digit round within the eight characters of a name.
    std::string dir = directoryPart(base), name = fileNamePart(base);
    if (name.size() >= 8) name.resize(6);
    base = dir + name + "#";
  }
  return base + ".ROZ";
}

}  // namespace turnaj
