#pragma once
// The headless run's loop: serves until SIGINT or SIGTERM arrives, then returns. The two
// signals are blocked in the calling thread and read from a signalfd beside the server's
// descriptor, so a signal never cuts a request short: the request in hand is finished (and its
// result stored) before the loop looks at the signal.
#include "server/http_server.h"

namespace turnaj::server {

// The signal that ended the loop; -1 when the wait itself failed (errno says why).
int serveUntilSignalled(HttpServer& server);

}  // namespace turnaj::server
