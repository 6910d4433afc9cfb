// Placeholders until the toolkit lands; each is removed as it is implemented.
#include <stdexcept>

#include "ui/ui.h"

namespace turnaj {
#define PENDING { throw std::logic_error("pending: ui"); }
int Ui::horizontalMenu(int, int, int, const std::string&) PENDING
int Ui::verticalMenu(int, int, int, const std::string&) PENDING
}  // namespace turnaj
