#include <stdexcept>

#include "movement/movement_loader.h"

namespace turnaj {
void loadMovement(Ui&, Files&, Tournament&) { throw std::logic_error("pending: movement"); }
}  // namespace turnaj
