#pragma once
// The interface on a real socket in the test's own thread: a server on 127.0.0.1 on a free port
// over a FakeDesk, and a small client whose every wait also runs the server, as the program's
// key wait will. Everything is bounded in time: a wait that runs out fails the test instead of
// hanging it. Needs server and entry.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/fake_desk.h"
#include "server/http_server.h"
#include "server/table_service.h"

namespace turnaj::servertest {

using Json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

struct Reply {
  int status = 0;                              // 0: no answer (the connection ended first)
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  Json json() const { return Json::parse(body, nullptr, false); }
  std::string header(const std::string& name) const {
    const auto it = headers.find(name);
    return it != headers.end() ? it->second : "";
  }
};

// A client socket to the server, not blocking, closed with the object.
class Connection {
 public:
  // from: the loopback address to connect from (all of 127.0.0.0/8 is this machine).
  explicit Connection(std::uint16_t port, const char* from = "127.0.0.1") {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from, &source.sin_addr);
    EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    const int rc = connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    EXPECT_TRUE(rc == 0 || errno == EINPROGRESS) << std::strerror(errno);
  }
  ~Connection() {
    if (fd_ >= 0) close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

class ServerRig {
 public:
  explicit ServerRig(server::ServerLimits limits = {}) : service(desk, [this] { return now; }) {
    server::ServerStart started = server::HttpServer::start(service, {"127.0.0.1", 0}, limits);
    EXPECT_TRUE(started.server) << started.message;
    http = std::move(started.server);
  }

  FakeDesk desk;
  SteadyClock::time_point now = SteadyClock::now();  // the clock of the wrong codes
  server::TableService service;
  std::unique_ptr<server::HttpServer> http;

  std::uint16_t port() const { return http->port(); }

  // Runs the server once, after waiting at most ms for it or for the client's socket.
  // Returns the client socket's events.
  short pump(int clientFd, short events, int ms) const {
    pollfd fds[2] = {{http->waitFd(), POLLIN, 0}, {clientFd, events, 0}};
    const int serverWait = http->timeoutMs();
    const int wait = serverWait >= 0 && serverWait < ms ? serverWait : ms;
    poll(fds, clientFd >= 0 ? 2 : 1, wait);
    http->runOnce();
    if (clientFd < 0) return 0;
    return fds[1].revents;
  }
  void pumpFor(std::chrono::milliseconds span) const {
    const auto end = SteadyClock::now() + span;
    while (SteadyClock::now() < end) pump(-1, 0, 10);
  }

  // Sends the bytes and reads the answer until the server closes: every request asks for
  // "Connection: close".
  Reply exchange(const std::string& raw) const {
    Connection c(port());
    std::size_t sent = 0;
    std::string received;
    const auto end = SteadyClock::now() + std::chrono::seconds(10);
    while (SteadyClock::now() < end) {
      const short ready = pump(c.fd(), sent < raw.size() ? POLLOUT : POLLIN, 50);
      if (sent < raw.size() && (ready & POLLOUT)) {
        const ssize_t n = send(c.fd(), raw.data() + sent, raw.size() - sent, MSG_NOSIGNAL);
        if (n > 0) sent += static_cast<std::size_t>(n);
        if (n < 0 && errno != EAGAIN) break;
      }
      if (ready & (POLLIN | POLLHUP | POLLERR)) {
        char buf[8192];
        const ssize_t n = recv(c.fd(), buf, sizeof buf, 0);
        if (n > 0) received.append(buf, static_cast<std::size_t>(n));
        if (n == 0 || (n < 0 && errno != EAGAIN)) break;
      }
    }
    return parse(received);
  }

  Reply request(const std::string& method, const std::string& target, const std::string& body = "",
                const std::string& token = "") const {
    std::string raw =
        method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!token.empty()) raw += "Authorization: Bearer " + token + "\r\n";
    if (!body.empty() || method == "POST")
      raw += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
             "\r\n";
    return exchange(raw + "\r\n" + body);
  }

  // A login that must succeed: the token.
  std::string login(const std::string& section, int table) const {
    const std::string code = desk.codes.at({section, table}).code;
    const Reply r = request("POST", "/api/login",
                            Json{{"section", section}, {"table", table}, {"code", code}}.dump());
    EXPECT_EQ(r.status, 200) << r.body;
    return r.json().value("token", "");
  }

 private:
  static Reply parse(const std::string& raw) {
    Reply r;
    const std::size_t headEnd = raw.find("\r\n\r\n");
    if (headEnd == std::string::npos || raw.compare(0, 9, "HTTP/1.1 ") != 0) return r;
    r.status = std::stoi(raw.substr(9, 3));
    std::size_t at = raw.find("\r\n") + 2;
    while (at < headEnd) {
      const std::size_t lineEnd = raw.find("\r\n", at);
      const std::string line = raw.substr(at, lineEnd - at);
      const std::size_t colon = line.find(':');
      std::string name = line.substr(0, colon);
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      r.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
      at = lineEnd + 2;
    }
    r.body = raw.substr(headEnd + 4);
    return r;
  }
};

}  // namespace turnaj::servertest
