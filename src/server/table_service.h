#pragma once
// The tables' interface: a request in, its answer out, over the desk. JSON over HTTP:
//   POST /api/login     {"section":"A","table":1,"code":"123456"} -> {"token":"..."}
//   GET  /api/sections  the sections and their tables, for the page's choice (no token)
//   GET  /api/table     the table's boards in the order of play
//   POST /api/result    a board's contract and tricks -> {"scoreNs":620}
//   GET  /api/traveller?board=N   the board's results, once the table's own is stored
//   GET  /api/ranking   the running ranking (no token)
// and the pages of web/. Every other call under /api/ carries "Authorization: Bearer TOKEN".
// A refusal answers {"error":"<the reason, in Czech>"}.
#include <chrono>
#include <functional>

#include "server/http_message.h"
#include "server/table_desk.h"
#include "server/table_logins.h"

namespace turnaj::server {

class TableService {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // The clock times the wrong codes; tests pass their own.
  explicit TableService(TableDesk& desk, Clock clock = std::chrono::steady_clock::now);

  HttpResponse handle(const HttpRequest& request);

  // Forgets every login, as a new session does by itself.
  void forgetLogins() { tokens_ = TokenBook{}; }
  std::size_t loginsHeld() const { return tokens_.size(); }

 private:
  HttpResponse login(const HttpRequest& request);
  HttpResponse sections() const;
  HttpResponse table(const Login& login) const;
  HttpResponse result(const Login& login, const HttpRequest& request);
  HttpResponse traveller(const Login& login, const HttpRequest& request) const;
  HttpResponse ranking() const;
  // The login behind the request's token, while its session and its code's generation last.
  std::optional<Login> authorize(const HttpRequest& request);

  TableDesk& desk_;
  Clock clock_;
  TokenBook tokens_;
  WrongCodeGuard wrongCodes_;
};

}  // namespace turnaj::server
