// The tables' request handling: any method, path, query, authorization and body answer a
// status from the interface's list, an answer under /api/ is a JSON object, and a result is
// stored only by an answer 200 to POST /api/result. The desk is the tests' desk of a few tables,
// logged in as table A1 first, so that the input reaches the calls behind the token too: an
// authorization of "TOKEN" stands for that table's token.
//
// The input: the method, the path, the query (NAME=VALUE), the authorization, one line each,
// then the body.
#include <nlohmann/json.hpp>
#include <set>

#include "fuzz_input.h"
#include "server/fake_desk.h"
#include "server/table_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using turnaj::fuzz::check;
  fuzz::FuzzInput in(data, size);
  servertest::FakeDesk desk;
  desk.typeResult("A", 5, 2, -42);
  server::TableService service(desk);
  server::HttpRequest login{
      "POST", "/api/login", {}, "", R"({"section":"A","table":1,"code":"100001"})",
      false,  "10.0.0.1"};
  const server::HttpResponse logged = service.handle(login);
  check(logged.status == 200, "the table's own code logs in");
  const std::string token =
      nlohmann::json::parse(logged.body, nullptr, false).value("token", std::string());

  server::HttpRequest request;
  request.method = in.line();
  request.path = in.line();
  const std::string query = in.line();
  const std::size_t equals = query.find('=');
  if (!query.empty())
    request.query[query.substr(0, equals)] =
        equals == std::string::npos ? "" : query.substr(equals + 1);
  request.authorization = in.line();
  if (request.authorization == "TOKEN") request.authorization = "Bearer " + token;
  request.body = in.rest();
  request.bodyTooLarge = request.body.size() > server::kMaxBodyBytes;
  request.peer = "10.0.0.2";

  // Twice: a resend answers as the first did and stores nothing more.
  const server::HttpResponse first = service.handle(request);
  const int storedOnce = desk.stores;
  const server::HttpResponse second = service.handle(request);
  for (const server::HttpResponse* r : {&first, &second}) {
    static const std::set<int> kStatuses{200, 400, 401, 403, 404, 405, 409, 413, 422, 429, 503};
    check(kStatuses.contains(r->status), "a status of the interface");
    if (request.path.starts_with("/api/"))
      check(nlohmann::json::parse(r->body, nullptr, false).is_object(), "a JSON object");
  }
  const bool storing = request.method == "POST" && request.path == "/api/result";
  check(storedOnce == (storing && first.status == 200 ? 1 : 0), "stored only by a 200 to a result");
  check(desk.stores == storedOnce, "a resend stores nothing more");
  if (storing && first.status == 200) check(second.body == first.body, "a resend answers the same");
  return 0;
}
