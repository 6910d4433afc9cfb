/*
 * Answers the phones' HTTP requests by turning JSON into calls on the table desk and the desk's
 * answers into JSON. A request is matched to a web asset or a route, then checked for its method
 * and body size. Login, sections and ranking are open; the other routes pass through authorize. A
 * login leaves a token in the token book, and authorize later finds it there and holds it against
 * the desk's present session and code generation.
 */
#include "server/table_service.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/web_assets.h"

namespace turnaj::server {

namespace {

using nlohmann::json;

// The reasons the phone shows. The one for a line that already holds another result is written
// in plain letters, as the director's screens write theirs: the director reads it too.
constexpr std::string_view kBadRequest = "Chybný požadavek";
constexpr std::string_view kLoginAgain = "Přihlaste se znovu kódem stolu";
constexpr std::string_view kWrongCode = "Špatný kód stolu";
constexpr std::string_view kTooManyWrongCodes = "Příliš mnoho špatných kódů, zkuste to za minutu";
constexpr std::string_view kNotFound = "Nenalezeno";
constexpr std::string_view kMethodNotAllowed = "Tento způsob požadavku zde není dovolen";
constexpr std::string_view kTooLarge = "Příliš dlouhý požadavek";
constexpr std::string_view kNoSubmissionId = "Chybí označení odeslaného výsledku";
constexpr std::string_view kNotThisTable = "Tuto rozdávku váš stůl v tomto kole nehraje";
constexpr std::string_view kImpossible = "Nemožný kontrakt nebo počet zdvihů";
constexpr std::string_view kAlreadyStored = "Vysledek uz je zapsan, zavolejte rozhodciho";
constexpr std::string_view kDirectorsBoard =
    "Rozdávku má právě otevřenou rozhodčí, výsledek se pošle znovu sám";
constexpr std::string_view kIdReused = "Toto odeslání už bylo zapsáno s jiným výsledkem";
constexpr std::string_view kNotStoredYet =
    "Výsledky rozdávky uvidíte, až bude zapsán výsledek vašeho stolu";
constexpr std::string_view kStoreFailed = "Výsledek se nepodařilo uložit, pošle se znovu";
constexpr std::string_view kNoRandom = "Server nemůže vydat přihlášení";

// Both limits count bytes, not letters.
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxFieldLength = 8;

// Names come from the names file in whatever bytes it holds; a byte that is not UTF-8 is
// written as the replacement character rather than failing the answer.
std::string dumped(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

HttpResponse jsonAnswer(int status, const json& body) {
  return {status, "application/json; charset=utf-8", dumped(body), {}};
}

HttpResponse refusal(int status, std::string_view reason) {
  return jsonAnswer(status, json{{"error", reason}});
}

struct Route {
  std::string_view path;
  std::string_view method;  // GET takes HEAD too
};

// The table does not say which routes need a login: handle answers three of them before it calls
// authorize. A route added here without a branch of its own in handle would end up in traveller.
constexpr std::array<Route, 6> kRoutes{{{"/api/login", "POST"},
                                        {"/api/sections", "GET"},
                                        {"/api/table", "GET"},
                                        {"/api/result", "POST"},
                                        {"/api/traveller", "GET"},
                                        {"/api/ranking", "GET"}}};

// HEAD passes wherever GET does, and its answer is built with the full body like that of a GET.
bool methodFits(std::string_view allowed, std::string_view method) {
  return method == allowed || (allowed == "GET" && method == "HEAD");
}

HttpResponse methodNotAllowed(std::string_view allowed) {
  HttpResponse r = refusal(405, kMethodNotAllowed);
  r.headers.emplace_back("Allow", allowed == "GET" ? "GET, HEAD" : std::string(allowed));
  return r;
}

// An integer field within the range of an int.
std::optional<int> intField(const json& object, const char* name) {
  const auto it = object.find(name);
  // A number written with a fraction, such as 3.0, is not an integer to the library and is
  // refused, as is a number in quotes.
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  // The parser keeps non-negative integers as unsigned, and they are compared in that type:
  // 18446744073709551615 read as signed would turn into -1 and pass the range check.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
  }
  const auto v = it->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(v);
}

// A string field; absent gives the fallback, another type nothing.
std::optional<std::string> textField(const json& object, const char* name,
                                     std::optional<std::string> absent = std::nullopt) {
  const auto it = object.find(name);
  // With no fallback given, a missing field yields nothing, which makes it required. A JSON null
  // counts as another type, not as missing.
  if (it == object.end()) return absent;
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<json> jsonObject(const std::string& body) {
  // The false turns exceptions off, so broken text comes back as a discarded value. Arrays and
  // bare values are refused as well, because the field readers look names up in an object.
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

json playedJson(const PlayedResult& r) {
  json j{{"contract", r.contract}, {"doubled", r.doubled}};
  // A passed-out board goes out without declarer and tricks, so the phone never gets an empty
  // declarer or a trick count of 0 for it.
  if (r.contract != "pass") {
    j["declarer"] = r.declarer;
    j["tricks"] = r.tricks;
  }
  if (!r.lead.empty()) j["lead"] = r.lead;
  return j;
}

// Turns the desk's tens into points, so 62 is sent as 620 and -10 as -100. What the line does not
// hold is left out rather than sent as null.
json lineJson(const ResultLine& line) {
  json j{{"ns", line.ns}, {"ew", line.ew}};
  if (line.played) j.update(playedJson(*line.played));
  if (line.nsTens) j["scoreNs"] = *line.nsTens * 10;
  if (line.ewTens) j["scoreEw"] = *line.ewTens * 10;
  if (line.nsPercent) j["percentNs"] = *line.nsPercent;
  if (line.ewPercent) j["percentEw"] = *line.ewPercent;
  return j;
}

bool isPrintableAscii(std::string_view s) {
  // Bytes of letters outside ASCII fail whether char is signed (they are negative) or unsigned
  // (they lie above '~'). Tabs and line breaks fail too, which matters for an identity that
  // becomes a field of a tab-separated journal line.
  return std::ranges::all_of(s, [](char c) { return c >= ' ' && c <= '~'; });
}

// The result of a POST /api/result body, as the desk takes it: the fields of the interface,
// checked for their types and sizes here, for their meaning by the desk.
std::optional<PlayedResult> playedResult(const json& body) {
  PlayedResult r;
  const auto board = intField(body, "board");
  const auto contract = textField(body, "contract");
  // The empty fallback makes this field and the next two optional. One that is present with
  // another type still refuses the whole result.
  const auto doubled = textField(body, "doubled", "");
  const auto declarer = textField(body, "declarer", "");
  const auto lead = textField(body, "lead", "");
  if (!board || !contract || !doubled || !declarer || !lead) return std::nullopt;
  r.board = *board;
  r.contract = *contract;
  r.doubled = *doubled;
  r.declarer = *declarer;
  r.lead = *lead;
  // A pass needs no trick count and keeps the default one. A declarer or lead sent with it is
  // dropped, so two passes that differ only there compare equal when a resend is checked.
  if (r.contract != "pass") {
    const auto tricks = intField(body, "tricks");
    if (!tricks) return std::nullopt;
    r.tricks = *tricks;
  } else {
    r.declarer.clear();
    r.lead.clear();
  }
  for (const std::string* field : {&r.contract, &r.doubled, &r.declarer, &r.lead})
    if (field->size() > kMaxFieldLength) return std::nullopt;
  return r;
}

}  // namespace

// The desk is held by reference and must outlive the service. The clock comes from the caller and
// is the only source of time for the lockouts.
TableService::TableService(TableDesk& desk, Clock clock) : desk_(desk), clock_(std::move(clock)) {}

HttpResponse TableService::handle(const HttpRequest& request) {
  // Assets are looked up before the routes, so an asset with the path of a route would hide it.
  if (const WebAsset* asset = findWebAsset(request.path)) {
    if (!methodFits("GET", request.method)) return methodNotAllowed("GET");
    if (request.bodyTooLarge) return refusal(413, kTooLarge);
    return {200, std::string(asset->contentType), std::string(asset->body), {}};
  }
  const Route* route = nullptr;
  for (const Route& r : kRoutes)
    if (r.path == request.path) route = &r;
  if (route == nullptr) return refusal(404, kNotFound);
  // The method is judged before the size: a wrong method with an oversized body gets 405, not 413.
  if (!methodFits(route->method, request.method)) return methodNotAllowed(route->method);
  if (request.bodyTooLarge) return refusal(413, kTooLarge);

  if (route->path == "/api/login") return login(request);
  if (route->path == "/api/sections") return sections();
  if (route->path == "/api/ranking") return ranking();
  // Everything from here on acts for one table, and the table comes from the login, never from the
  // request.
  const std::optional<Login> who = authorize(request);
  if (!who) {
    HttpResponse r = refusal(401, kLoginAgain);
    r.headers.emplace_back("WWW-Authenticate", "Bearer");
    return r;
  }
  if (route->path == "/api/table") return table(*who);
  if (route->path == "/api/result") return result(*who, request);
  return traveller(*who, request);
}

std::optional<Login> TableService::authorize(const HttpRequest& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string_view header = request.authorization;
  if (!header.starts_with(kScheme)) return std::nullopt;
  const std::optional<Token> token = parseToken(header.substr(kScheme.size()));
  if (!token) return std::nullopt;
  std::optional<Login> login = tokens_.find(*token);
  if (!login) return std::nullopt;
  const std::optional<TableCode> code = desk_.code(login->table);
  // A login from session 3 ends once session 4 is served, and one of generation 1 once the code
  // has generation 2. Removing the token also frees its place among the table's eight.
  if (login->session != desk_.session() || !code || code->generation != login->generation) {
    tokens_.remove(*token);
    return std::nullopt;
  }
  return login;
}

HttpResponse TableService::login(const HttpRequest& request) {
  const auto now = clock_();
  // Asked before the body is read, so during a lockout even the right code is refused.
  if (wrongCodes_.isLockedOut(request.peer, now)) {
    HttpResponse r = refusal(429, kTooManyWrongCodes);
    r.headers.emplace_back("Retry-After", "60");
    return r;
  }
  const std::optional<json> body = jsonObject(request.body);
  if (!body) return refusal(400, kBadRequest);
  const auto section = textField(*body, "section");
  const auto tableNumber = intField(*body, "table");
  const auto code = textField(*body, "code");
  // A malformed request is refused without being counted as a wrong code.
  if (!section || !tableNumber || !code) return refusal(400, kBadRequest);
  const TableRef table{*section, *tableNumber};
  const std::optional<TableCode> expected = desk_.code(table);
  // A table that does not play counts as a wrong code: the answer tells a guesser nothing.
  if (!expected || !equalInConstantTime(*code, expected->code)) {
    // The wrong code that sets off the lock is itself answered with 429; those before it get 403.
    if (wrongCodes_.countWrongCode(request.peer, now)) {
      HttpResponse r = refusal(429, kTooManyWrongCodes);
      r.headers.emplace_back("Retry-After", "60");
      return r;
    }
    return refusal(403, kWrongCode);
  }
  const std::optional<Token> token = randomToken();
  if (!token) return refusal(503, kNoRandom);
  // The login takes the generation of the very code that was compared. The address's earlier wrong
  // codes are not cleared by a success.
  tokens_.add(*token, Login{table, desk_.session(), expected->generation});
  return jsonAnswer(200, json{{"token", tokenText(*token)},
                              {"session", desk_.session()},
                              {"section", table.section},
                              {"table", table.table}});
}

HttpResponse TableService::sections() const {
  json list = json::array();
  for (const SectionTables& s : desk_.sections())
    list.push_back(json{{"section", s.section}, {"tables", s.tables}});
  return jsonAnswer(200, json{{"session", desk_.session()}, {"sections", list}});
}

HttpResponse TableService::table(const Login& login) const {
  json boards = json::array();
  for (const TableBoard& b : desk_.boards(login.table)) {
    json j{{"board", b.board},
           {"round", b.round},
           {"ns", b.ns},
           {"ew", b.ew},
           {"nsName", b.nsName},
           {"ewName", b.ewName},
           {"stored", b.entered.has_value()}};
    if (!b.players.empty()) {
      static constexpr const char* kSeats[] = {"N", "S", "E", "W"};
      json players = json::array();
      // Seats go by position in players, which is North, South, East, West and not the order round
      // the table: index 2 is East. The bound of 4 keeps the index within kSeats.
      for (std::size_t i = 0; i < b.players.size() && i < 4; ++i)
        players.push_back(json{
            {"seat", kSeats[i]}, {"number", b.players[i].number}, {"name", b.players[i].name}});
      j["players"] = std::move(players);
    }
    if (b.entered) {
      json line = lineJson(*b.entered);
      // The pairs already stand in the board's object. Without these two erasures the update below
      // would overwrite them with the line's own numbers.
      line.erase("ns");
      line.erase("ew");
      j.update(line);
    }
    boards.push_back(std::move(j));
  }
  return jsonAnswer(200, json{{"session", login.session},
                              {"section", login.table.section},
                              {"table", login.table.table},
                              {"boards", boards}});
}

HttpResponse TableService::result(const Login& login, const HttpRequest& request) {
  const std::optional<json> body = jsonObject(request.body);
  if (!body) return refusal(400, kBadRequest);
  const auto id = textField(*body, "id");
  // The identity is checked before the result, since a later resend can only be recognised by it.
  if (!id || id->empty() || id->size() > kMaxIdLength || !isPrintableAscii(*id))
    return refusal(422, kNoSubmissionId);
  const std::optional<PlayedResult> played = playedResult(*body);
  if (!played) return refusal(422, kImpossible);

  // A resend of what is stored answers as the first time did; the same identity with another
  // result is not a resend.
  if (const auto earlier = desk_.findSubmission(login.table, *id)) {
    if (earlier->result != *played) return refusal(409, kIdReused);
    // Answered with the score stored then, ahead of the checks below. A phone that lost the first
    // answer thus gets its 200 even if the director has opened the board since.
    return jsonAnswer(200, json{{"scoreNs", earlier->nsTens * 10}});
  }
  bool plays = false;
  for (const TableBoard& b : desk_.boards(login.table)) plays = plays || b.board == played->board;
  if (!plays) return refusal(422, kNotThisTable);
  const std::optional<int> nsTens = desk_.nsTens(*played);
  if (!nsTens) return refusal(422, kImpossible);
  // This refusal is temporary and says so with Retry-After. The 409 for a line that holds another
  // result has no such header, because waiting does not change it.
  if (desk_.isDirectorsBoard(login.table, played->board)) {
    HttpResponse r = refusal(409, kDirectorsBoard);
    r.headers.emplace_back("Retry-After", "5");
    return r;
  }
  // The score computed above is both stored and answered, so the phone sees what the line holds. A
  // failed store leaves the switch for the 503 below.
  switch (desk_.store(login.table, *id, *played, *nsTens)) {
    case StoreOutcome::stored:
      return jsonAnswer(200, json{{"scoreNs", *nsTens * 10}});
    case StoreOutcome::heldOther:
      return refusal(409, kAlreadyStored);
    case StoreOutcome::failed:
      break;
  }
  return refusal(503, kStoreFailed);
}

HttpResponse TableService::traveller(const Login& login, const HttpRequest& request) const {
  const auto it = request.query.find("board");
  int board = 0;
  // Three digits at most keep the number at 999 or less, so the sum below cannot overflow. Leading
  // zeros are accepted: "007" is board 7.
  if (it == request.query.end() || it->second.empty() || it->second.size() > 3) {
    return refusal(400, kBadRequest);
  }
  for (char c : it->second) {
    if (c < '0' || c > '9') return refusal(400, kBadRequest);
    board = board * 10 + (c - '0');
  }
  bool ownStored = false;
  // The board must be one of the table's own and already have a result on its line. A board the
  // table does not play therefore gets the same 403 as one not yet entered.
  for (const TableBoard& b : desk_.boards(login.table))
    ownStored = ownStored || (b.board == board && b.entered.has_value());
  if (!ownStored) return refusal(403, kNotStoredYet);
  json results = json::array();
  for (const ResultLine& line : desk_.traveller(login.table, board))
    results.push_back(lineJson(line));
  return jsonAnswer(200, json{{"board", board}, {"results", results}});
}

// Needs no login, like the sections. The results go out as the desk gives them, and "unit" tells
// whether they are percentages or IMPs; a rank is text because a tie reads "2-3".
HttpResponse TableService::ranking() const {
  const LiveRanking live = desk_.ranking();
  json fields = json::array();
  for (const RankingField& f : live.fields) {
    json rows = json::array();
    for (const RankingRow& r : f.rows)
      rows.push_back(
          json{{"rank", r.rank}, {"number", r.number}, {"name", r.name}, {"result", r.result}});
    fields.push_back(json{{"name", f.name}, {"rows", rows}});
  }
  return jsonAnswer(200, json{{"session", live.session},
                              {"boardsScored", live.boardsScored},
                              {"unit", live.percent ? "%" : "IMP"},
                              {"fields", fields}});
}

}  // namespace turnaj::server
