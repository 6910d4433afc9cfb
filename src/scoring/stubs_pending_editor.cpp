#include <stdexcept>

#include "scoring/corrections_editor.h"

namespace turnaj {
void correctionsEditor(Ui&, Files&, Tournament&, Corrections&) {
  throw std::logic_error("pending: corrections editor");
}
}  // namespace turnaj
