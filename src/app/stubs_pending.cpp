#include <stdexcept>

#include "app/app.h"

namespace turnaj {
int App::run(const std::vector<std::string>&) { throw std::logic_error("pending: app"); }
void App::openOrCreateTournament() { throw std::logic_error("pending: app"); }
}  // namespace turnaj
