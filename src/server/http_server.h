#pragma once
// The tables' interface on a socket: libmicrohttpd in its external mode, run in the caller's
// thread. The caller waits for waitFd() to be readable, at most timeoutMs(), beside whatever
// else it waits for (the terminal's keys), and then calls runOnce(), which handles every request
// that is ready to the end (the service stores a result before the answer goes) and returns
// without waiting. So the program keeps one thread and one writer.
//
// Limits: a connection that has not finished a request within the timeout is dropped, whether
// it is idle or sends a byte now and then; the connections are capped in all and per address;
// a body over kMaxBodyBytes is answered 413 without being read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/table_service.h"

namespace turnaj::server {

struct ListenAddress {
  std::string host = "0.0.0.0";  // an IPv4 or IPv6 address; 0.0.0.0 or :: for every one
  std::uint16_t port = 8080;     // 0: a free one
};

// "ADDRESS:PORT", "[IPv6]:PORT" or ":PORT" (every IPv4 address); nothing for anything else.
std::optional<ListenAddress> parseListenAddress(std::string_view text);

// The address the tables type: "http://ADDRESS:PORT/", with the machine's own network address
// (the first IPv4 address of an interface that is up and not the loopback) when it listens on
// all of them.
std::string tableUrl(const ListenAddress& address, std::uint16_t port);

struct ServerLimits {
  unsigned timeoutSeconds = 30;
  unsigned connections = 256;
  unsigned connectionsPerAddress = 32;
};

class HttpServer;

struct ServerStart {
  std::unique_ptr<HttpServer> server;  // nothing when it could not start
  int error = 0;                       // errno of the failure
  std::string message;                 // the failure in plain words, for the director
};

class HttpServer {
 public:
  static ServerStart start(TableService& service, const ListenAddress& address,
                           const ServerLimits& limits = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  std::uint16_t port() const;  // the port it took
  int waitFd() const;          // readable when there is something to do
  // How long the caller may wait without calling runOnce, in milliseconds; -1: as long as it
  // likes.
  int timeoutMs() const;
  void runOnce();

  struct Impl;

 private:
  explicit HttpServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace turnaj::server
