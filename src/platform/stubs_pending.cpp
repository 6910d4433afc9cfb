#include <stdexcept>

#include "platform/printer.h"

namespace turnaj {
bool SpoolerPrinter::print(const std::string&) { throw std::logic_error("pending: printer"); }
}  // namespace turnaj
