#pragma once
// A request as the request handling sees it, and its answer: plain data, so that handling is a
// function of these and of the desk, tested and fuzzed without a socket.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace turnaj::server {

// The largest body taken; a longer one is answered 413 without being read.
constexpr std::size_t kMaxBodyBytes = 4096;

struct HttpRequest {
  std::string method;  // "GET", "POST", ... as sent
  std::string path;    // without the query
  std::map<std::string, std::string> query;
  std::string authorization;  // the Authorization header, empty when none
  std::string body;
  bool bodyTooLarge = false;  // over kMaxBodyBytes: the body was not kept
  std::string peer;           // the client's address, for the count of wrong codes
};

struct HttpResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace turnaj::server
