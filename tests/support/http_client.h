#pragma once
// A client of the tables' interface for the tests that reach a server in another process or
// thread: one request on its own connection to 127.0.0.1, read until the server closes, every
// wait bounded. Needs none of ours (nlohmann-json for the answer).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace turnaj::testing {

struct HttpAnswer {
  int status = 0;  // 0: no answer
  std::string body;
  // The body as JSON; discarded (not an object) when it is none.
  nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
};

inline HttpAnswer httpCall(int port, const std::string& method, const std::string& path,
                           const std::string& body = "", const std::string& token = "") {
  std::string raw = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!token.empty()) raw += "Authorization: Bearer " + token + "\r\n";
  raw += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  timeval wait{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  HttpAnswer a;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 &&
      send(fd, raw.data(), raw.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(raw.size())) {
    std::string got;
    char chunk[4096];
    for (ssize_t n; (n = recv(fd, chunk, sizeof chunk, 0)) > 0;)
      got.append(chunk, static_cast<std::size_t>(n));
    if (got.starts_with("HTTP/1.1 ")) a.status = std::stoi(got.substr(9, 3));
    const std::size_t bodyAt = got.find("\r\n\r\n");
    if (bodyAt != std::string::npos) a.body = got.substr(bodyAt + 4);
  }
  close(fd);
  return a;
}

}  // namespace turnaj::testing
