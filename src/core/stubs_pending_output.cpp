// Placeholders until the output channel lands.
#include <stdexcept>

#include "core/output_channel.h"

namespace turnaj {
#define PENDING { throw std::logic_error("pending: output"); }
void OutputChannel::open(Ui&, TournamentHeader&) PENDING
void OutputChannel::write(std::string_view) PENDING
void OutputChannel::writeLine(std::string_view) PENDING
void OutputChannel::close(Ui&) PENDING
}  // namespace turnaj
