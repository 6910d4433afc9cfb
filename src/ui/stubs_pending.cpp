// Placeholders until the toolkit lands; each is removed as it is implemented.
#include <stdexcept>

#include "ui/ui.h"

namespace turnaj {
#define PENDING { throw std::logic_error("pending: ui"); }
std::string Ui::editText(const std::string&, const std::string&, int, const KeySet&) PENDING
std::string Ui::editNumberText(const std::string&, const std::string&, int, const KeySet&) PENDING
std::int16_t Ui::readInteger(const std::string&, std::int16_t, const KeySet&) PENDING
std::int16_t Ui::readSmallNumber(const std::string&, std::int16_t, const KeySet&) PENDING
std::uint8_t Ui::readByte(const std::string&, std::uint8_t, const KeySet&) PENDING
double Ui::readReal(const std::string&, double, const KeySet&) PENDING
int Ui::horizontalMenu(int, int, int, const std::string&) PENDING
int Ui::verticalMenu(int, int, int, const std::string&) PENDING
bool parseInteger(const std::string&, long&) PENDING
bool parseReal(const std::string&, double&) PENDING
}  // namespace turnaj
