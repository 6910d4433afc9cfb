// The real pages over the test desk, for the browser test: serves on 127.0.0.1 on a free port,
// prints "port N" and serves until SIGTERM. Board 3 of section A is the director's for the first
// two tries, so the page's own retry is seen; pair 2's result on board 5 is typed by the director.
// Section B's table is seated as an individual's: four players of their own.
#include <cstdio>

#include "server/fake_desk.h"
#include "server/http_server.h"
#include "server/serve_loop.h"
#include "server/table_service.h"

int main() {
  using namespace turnaj;
  servertest::FakeDesk desk;
  desk.typeResult("A", 5, 2, -42);
  desk.seatedPlayers[{"B", 1}] = {{7, "Novák"}, {17, "Svobodová"}, {8, "Černý"}, {18, "Malá"}};
  desk.live = {1,
               2,
               true,
               {{"NS", {{"1", 1, "Dvořák - Šťastný", 62.5}, {"2", 2, "Pár 2", 37.5}}},
                {"EW", {{"1", 5, "Pár 5", 55}, {"2", 6, "Pár 6", 45}}}}};
  server::TableService service(desk);
  server::ServerStart started = server::HttpServer::start(service, {"127.0.0.1", 0});
  if (!started.server) {
    std::fprintf(stderr, "%s\n", started.message.c_str());
    return 1;
  }
  std::printf("port %u\n", static_cast<unsigned>(started.server->port()));
  std::fflush(stdout);
  return server::serveUntilSignalled(*started.server) > 0 ? 0 : 1;
}
