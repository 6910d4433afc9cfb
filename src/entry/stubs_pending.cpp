#include <stdexcept>

#include "entry/entry_screen.h"

namespace turnaj {
void enterResults(Ui&, Files&, Tournament&, int, int, int, const PrintBoardHook&) {
  throw std::logic_error("pending: entry");
}
}  // namespace turnaj
