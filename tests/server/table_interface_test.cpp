// The tables' interface over a real socket on 127.0.0.1, with the server run in the test's own
// thread over a desk of a few tables in memory (fake_desk.h).
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "server/serve_loop.h"
#include "server/server_rig.h"

namespace turnaj::servertest {
namespace {

// Writes every field with its proper type and always the lead HK, so a test that needs a field
// missing or of the wrong type has to write its JSON by hand.
std::string resultBody(const std::string& id, int board, const std::string& contract,
                       const std::string& declarer, int tricks, const std::string& doubled = "") {
  return Json{{"id", id},           {"board", board},       {"contract", contract},
              {"doubled", doubled}, {"declarer", declarer}, {"lead", "HK"},
              {"tricks", tricks}}
      .dump();
}

// An answer without an "error" field gives an empty string. A body that is not a JSON object makes
// value() throw, which gtest reports as a failure of the test.
std::string errorOf(const Reply& r) { return r.json().value("error", ""); }

TEST(TableInterface, LoginGivesATokenForThatTableAlone) {
  ServerRig rig;
  const auto login = [&](const Json& body) {
    return rig.request("POST", "/api/login", body.dump());
  };

  // This test sends three wrong codes from one address while the rig's clock stands still. The
  // sixth within a minute would be answered 429, so only two more fit in before the good login
  // below.
  const Reply wrong = login({{"section", "A"}, {"table", 1}, {"code", "999999"}});
  EXPECT_EQ(wrong.status, 403);
  EXPECT_EQ(errorOf(wrong), "Špatný kód stolu");
  // A table that does not play, or another table's code, is a wrong code too.
  EXPECT_EQ(login({{"section", "A"}, {"table", 9}, {"code", "100001"}}).status, 403);
  EXPECT_EQ(login({{"section", "A"}, {"table", 1}, {"code", "100002"}}).status, 403);
  // Malformed bodies get 400 and must not count as wrong codes: these five and the three above
  // would make eight, and the good login that follows would be locked out.
  for (const char* bad : {"", "{", "[]", R"({"section":"A","table":"1","code":"100001"})",
                          R"({"section":"A","table":1})"})
    EXPECT_EQ(rig.request("POST", "/api/login", bad).status, 400) << bad;

  const Reply ok = login({{"section", "A"}, {"table", 1}, {"code", "100001"}});
  ASSERT_EQ(ok.status, 200) << ok.body;
  const std::string token = ok.json()["token"];
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
  // The second login leaves the first token valid, since the requests below still use the first
  // one.
  EXPECT_NE(rig.login("A", 1), token);  // every login a token of its own

  const Reply table = rig.request("GET", "/api/table", "", token);
  ASSERT_EQ(table.status, 200) << table.body;
  const Json t = table.json();
  EXPECT_EQ(t["session"], 1);
  EXPECT_EQ(t["section"], "A");
  EXPECT_EQ(t["table"], 1);
  // Table 1 plays boards 1-2, then 5-6, then 3-4: the order of play, not of the numbers.
  std::vector<int> order;
  for (const Json& b : t["boards"]) order.push_back(b["board"]);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 5, 6, 3, 4}));
  // Index 2 is board 5 because it is played third. The whole object is compared, so a board
  // without a result must carry no score or contract field at all.
  EXPECT_EQ(t["boards"][2],
            Json::parse(R"({"board":5,"round":2,"ns":1,"ew":5,"nsName":"Dvořák - Šťastný",
                            "ewName":"Pár 5","stored":false})"));
  EXPECT_EQ(rig.request("GET", "/api/table", "", rig.login("B", 1)).json()["boards"][0]["ns"], 7);
}

TEST(TableInterface, AResultIsStoredOnceWhateverIsResent) {
  ServerRig rig;
  const std::string token = rig.login("A", 1);
  // Ten tricks in 4S are 4 x 30 = 120 for the contract and 500 for the vulnerable game, hence the
  // 620 expected below.
  const std::string fourSpades = resultBody("p1-0001", 5, "4S", "N", 10);  // board 5: NS vulnerable
  const Reply first = rig.request("POST", "/api/result", fourSpades, token);
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(first.json(), Json::parse(R"({"scoreNs":620})"));
  EXPECT_EQ(rig.desk.stores, 1);

  // The same submission again, from a phone that never saw the answer: the same answer.
  const Reply again = rig.request("POST", "/api/result", fourSpades, token);
  EXPECT_EQ(again.status, 200);
  // The bodies are compared as text, so the repeated answer has to match to the byte, while the
  // store count stays at 1.
  EXPECT_EQ(again.body, first.body);
  EXPECT_EQ(rig.desk.stores, 1);

  // The same identity with an altered result, and a new one for the board: neither is stored.
  const Reply altered =
      rig.request("POST", "/api/result", resultBody("p1-0001", 5, "4S", "N", 11), token);
  // The identity alone is not enough to get the first answer back: with 11 tricks instead of 10
  // under the same id the submission is a conflict. A new id for the same board is refused too,
  // but with a different reason, so a phone can tell the two apart.
  EXPECT_EQ(altered.status, 409);
  EXPECT_EQ(errorOf(altered), "Toto odeslání už bylo zapsáno s jiným výsledkem");
  const Reply other =
      rig.request("POST", "/api/result", resultBody("p1-0002", 5, "3N", "S", 9), token);
  EXPECT_EQ(other.status, 409);
  EXPECT_EQ(errorOf(other), "Vysledek uz je zapsan, zavolejte rozhodciho");
  EXPECT_EQ(rig.desk.stores, 1);

  // Board 5 again, third in the order of play. The values must be those of the first submission,
  // not the 11 tricks or the 3N refused since.
  const Json board = rig.request("GET", "/api/table", "", token).json()["boards"][2];
  EXPECT_EQ(board["stored"], true);
  EXPECT_EQ(board["scoreNs"], 620);
  EXPECT_EQ(board["contract"], "4S");
  EXPECT_EQ(board["declarer"], "N");
  EXPECT_EQ(board["lead"], "HK");
  EXPECT_EQ(board["tricks"], 10);

  // A passed-out board, its declarer and tricks left out.
  const Reply pass = rig.request(
      "POST", "/api/result", R"({"id":"p1-0003","board":6,"contract":"pass","doubled":""})", token);
  // The hand-written body leaves out declarer, lead and tricks, which a pass does not need. It
  // scores 0, and that is still a stored result with a scoreNs in the answer.
  EXPECT_EQ(pass.status, 200) << pass.body;
  EXPECT_EQ(pass.json()["scoreNs"], 0);
}

TEST(TableInterface, RefusesWithAReasonAndStoresNothing) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    const char* reason;
  };
  // A body that does not parse gets 400, while one that parses but cannot be accepted gets 422
  // with a reason for the player. The tab in "a\tb" is escaped by dump(), so that body is valid
  // JSON and is refused for its identity alone.
  const Case cases[] = {
      {"a board no one plays", resultBody("r1", 7, "4S", "N", 10), 422,
       "Tuto rozdávku váš stůl v tomto kole nehraje"},
      {"board 0", resultBody("r2", 0, "4S", "N", 10), 422,
       "Tuto rozdávku váš stůl v tomto kole nehraje"},
      {"eight spades", resultBody("r3", 5, "8S", "N", 10), 422,
       "Nemožný kontrakt nebo počet zdvihů"},
      {"fourteen tricks", resultBody("r4", 5, "4S", "N", 14), 422,
       "Nemožný kontrakt nebo počet zdvihů"},
      {"no declarer", resultBody("r5", 5, "4S", "", 10), 422, "Nemožný kontrakt nebo počet zdvihů"},
      {"tripled", resultBody("r6", 5, "4S", "N", 10, "XXX"), 422,
       "Nemožný kontrakt nebo počet zdvihů"},
      {"tricks as text", R"({"id":"r7","board":5,"contract":"4S","declarer":"N","tricks":"10"})",
       422, "Nemožný kontrakt nebo počet zdvihů"},
      {"no identity", R"({"board":5,"contract":"4S","declarer":"N","tricks":10})", 422,
       "Chybí označení odeslaného výsledku"},
      {"identity of control characters", resultBody("a\tb", 5, "4S", "N", 10), 422,
       "Chybí označení odeslaného výsledku"},
      {"not JSON", "4S by North", 400, "Chybný požadavek"},
  };
  ServerRig rig;
  const std::string token = rig.login("A", 1);
  // The cases share one desk and most of them board 5, so one that was stored by mistake would
  // also upset those after it and the store count checked at the end.
  for (const Case& c : cases) {
    const Reply r = rig.request("POST", "/api/result", c.body, token);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    EXPECT_EQ(errorOf(r), c.reason) << c.what;
  }
  // Section B's table plays boards 1 and 2 alone.
  const Reply notTheirs =
      rig.request("POST", "/api/result", resultBody("r9", 5, "4S", "N", 10), rig.login("B", 1));
  EXPECT_EQ(notTheirs.status, 422);
  EXPECT_EQ(errorOf(notTheirs), "Tuto rozdávku váš stůl v tomto kole nehraje");
  // Both the count of stores and the lines themselves are checked, so neither a store nor a
  // half-made line may be left by a refusal.
  EXPECT_EQ(rig.desk.stores, 0);
  EXPECT_TRUE(rig.desk.lines.empty());

  // The director's board: refused while it is open, stored when the phone tries again later.
  rig.desk.directorsBoard = {{"A", 5}};
  // The same body with the id r8 goes out three times: the board is busy, then the disk fails,
  // then it is stored. A refusal must therefore not use up the identity, or the last attempt would
  // be taken for a repeat and never reach the desk.
  const std::string body = resultBody("r8", 5, "4S", "N", 10);
  const Reply busy = rig.request("POST", "/api/result", body, token);
  EXPECT_EQ(busy.status, 409);
  EXPECT_EQ(errorOf(busy), "Rozdávku má právě otevřenou rozhodčí, výsledek se pošle znovu sám");
  // The header gives the waiting time in seconds, so the phone can send the result again without
  // the player doing anything.
  EXPECT_EQ(busy.header("retry-after"), "5");
  rig.desk.directorsBoard.reset();

  // A disk that refuses: not stored, said so, and the same submission stores later.
  rig.desk.diskFails = true;
  const Reply failed = rig.request("POST", "/api/result", body, token);
  EXPECT_EQ(failed.status, 503);
  EXPECT_EQ(errorOf(failed), "Výsledek se nepodařilo uložit, pošle se znovu");
  // A failed write must not count as a store, otherwise the retry below would be answered as
  // already done with nothing on the disk.
  EXPECT_EQ(rig.desk.stores, 0);
  rig.desk.diskFails = false;
  EXPECT_EQ(rig.request("POST", "/api/result", body, token).status, 200);
  EXPECT_EQ(rig.desk.stores, 1);
}

TEST(TableInterface, TheTravellerOnlyAfterTheTablesOwnResult) {
  ServerRig rig;
  // The desk keeps scores in tens of points: the -42 typed here comes out as scoreNs -420 in the
  // traveller below.
  rig.desk.typeResult("A", 5, 2, -42);  // typed by the director at table 2 (pair 2 NS)
  const std::string token = rig.login("A", 1);
  const Reply before = rig.request("GET", "/api/traveller?board=5", "", token);
  EXPECT_EQ(before.status, 403);
  EXPECT_EQ(errorOf(before), "Výsledky rozdávky uvidíte, až bude zapsán výsledek vašeho stolu");
  // A board the table does not play is refused with the same status as one it has not finished
  // yet.
  EXPECT_EQ(rig.request("GET", "/api/traveller?board=7", "", token).status, 403);  // not played
  // A board number that is missing, empty or not a number is a bad request, not a refusal. The
  // last one, 99999999999, is past the 32-bit limit of 2147483647 and must be turned down rather
  // than wrapped to some other board.
  for (const char* target : {"/api/traveller", "/api/traveller?board=", "/api/traveller?board=x5",
                             "/api/traveller?board=99999999999"})
    EXPECT_EQ(rig.request("GET", target, "", token).status, 400) << target;

  ASSERT_EQ(rig.request("POST", "/api/result", resultBody("t1", 5, "4S", "N", 10), token).status,
            200);
  const Reply after = rig.request("GET", "/api/traveller?board=5", "", token);
  ASSERT_EQ(after.status, 200) << after.body;
  // The director typed only a score for pair 2, so that line has no contract, declarer, lead or
  // tricks, while the table's own line has them all.
  EXPECT_EQ(after.json(), Json::parse(R"({"board":5,"results":[
      {"ns":1,"ew":5,"contract":"4S","doubled":"","declarer":"N","lead":"HK","tricks":10,
       "scoreNs":620},
      {"ns":2,"ew":4,"scoreNs":-420}]})"));
}

TEST(TableInterface, ATokenLastsForItsSessionAndItsCode) {
  ServerRig rig;
  const std::string token = rig.login("A", 1);
  const std::string other = rig.login("A", 2);
  ASSERT_EQ(rig.request("GET", "/api/table", "", token).status, 200);
  // The length has to match exactly: token.substr(1) leaves 31 characters and token + "0" makes
  // 33, and both are refused although the rest of the token is genuine.
  for (const std::string& bad :
       {std::string(), std::string(32, '0'), token.substr(1), token + "0", std::string("xyz")}) {
    const Reply r = rig.request("GET", "/api/table", "", bad);
    EXPECT_EQ(r.status, 401) << bad;
    EXPECT_EQ(errorOf(r), "Přihlaste se znovu kódem stolu");
  }

  // A new code for table 1 (a lost card): its tokens and its old code stop counting; table 2's
  // go on.
  rig.desk.renewCode({"A", 1}, "654321");
  EXPECT_EQ(rig.request("GET", "/api/table", "", token).status, 401);
  // The token is checked before the result is looked at, so a valid submission also gets 401, and
  // the store count at the end of the test stays 0.
  EXPECT_EQ(rig.request("POST", "/api/result", resultBody("s1", 5, "4S", "N", 10), token).status,
            401);
  EXPECT_EQ(rig.request("GET", "/api/table", "", other).status, 200);
  EXPECT_EQ(
      rig.request("POST", "/api/login", R"({"section":"A","table":1,"code":"100001"})").status,
      403);
  // login() reads the code from the desk at the time of the call, so this one goes in with 654321.
  const std::string renewed = rig.login("A", 1);
  EXPECT_EQ(rig.request("GET", "/api/table", "", renewed).status, 200);

  // The next session: every token of this one is stale.
  rig.desk.sessionNumber = 2;
  // Only the session number has changed and the codes are the same, so a token must be tied to the
  // session as well as to its code. The token of table 2, whose code was never renewed, ends here
  // too.
  EXPECT_EQ(rig.request("GET", "/api/table", "", renewed).status, 401);
  EXPECT_EQ(rig.request("GET", "/api/traveller?board=5", "", other).status, 401);
  EXPECT_EQ(rig.desk.stores, 0);
}

// Time here is rig.now, which moves only when the test moves it, so the minute takes no real time
// and the limits can be checked to the second.
TEST(TableInterface, TheSixthWrongCodeInAMinuteLocksTheAddressOutForAMinute) {
  ServerRig rig;
  const std::string wrong = R"({"section":"A","table":1,"code":"000000"})";
  const std::string right = R"({"section":"A","table":1,"code":"100001"})";
  // The five wrong codes fall at 0, 10, 20, 30 and 40 seconds and the sixth at 50, all inside one
  // minute.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(rig.request("POST", "/api/login", wrong).status, 403) << i;
    rig.now += std::chrono::seconds(10);
  }
  const Reply sixth = rig.request("POST", "/api/login", wrong);
  EXPECT_EQ(sixth.status, 429);
  EXPECT_EQ(errorOf(sixth), "Příliš mnoho špatných kódů, zkuste to za minutu");
  EXPECT_EQ(sixth.header("retry-after"), "60");
  // The lockout runs from the sixth code, at 50 seconds, to 110. The right code is tried at 109,
  // where it is still refused, and at 111, where it is accepted.
  rig.now += std::chrono::seconds(59);
  EXPECT_EQ(rig.request("POST", "/api/login", right).status, 429);  // even the right code
  rig.now += std::chrono::seconds(2);
  EXPECT_EQ(rig.request("POST", "/api/login", right).status, 200);
  // Wrong codes spread over more than a minute never lock out.
  for (int i = 1; i <= 12; ++i) {
    // At 13 seconds apart a minute holds at most five codes, at 0, 13, 26, 39 and 52 seconds, and
    // the next comes at 65. With a shorter step, such as 11 seconds, six would fit and the loop
    // would meet a 429.
    EXPECT_EQ(rig.request("POST", "/api/login", wrong).status, 403) << i;
    rig.now += std::chrono::seconds(13);
  }
}

TEST(TableInterface, PathsMethodsAndSizes) {
  ServerRig rig;
  const std::string token = rig.login("A", 1);
  struct Case {
    const char* method;
    const char* target;
    int status;
  };
  // An unknown path is 404 whatever the method, and a known path with the wrong method is 405.
  // Paths are matched by case, and a page answers only under its own address, not under a file
  // name.
  const Case cases[] = {
      {"GET", "/api/nothing", 404},
      {"GET", "/API/table", 404},
      {"GET", "/api/", 404},
      {"GET", "/index.html", 404},
      {"GET", "/../etc/passwd", 404},
      {"GET", "/web/index.html", 404},
      {"PUT", "/api/result", 405},
      {"GET", "/api/login", 405},
      {"DELETE", "/", 405},
      {"POST", "/api/ranking", 405},
      {"GET", "/api/ranking", 200},
      {"GET", "/api/sections", 200},
      {"HEAD", "/", 200},
  };
  for (const Case& c : cases) {
    const Reply r = rig.request(c.method, c.target, "", token);
    EXPECT_EQ(r.status, c.status) << c.method << " " << c.target << ": " << r.body;
  }
  // A 405 names the methods that the path does take, so the header differs from one path to
  // another.
  EXPECT_EQ(rig.request("PUT", "/api/result", "", token).header("allow"), "POST");
  EXPECT_EQ(rig.request("POST", "/live", "", token).header("allow"), "GET, HEAD");

  // Over 4 KB: refused before it is read when it says its length, after when it comes in chunks.
  const std::string big(5000, 'x');
  EXPECT_EQ(rig.request("POST", "/api/result", big, token).status, 413);
  // Written by hand because request() always gives a Content-Length with a body, and this case
  // needs a body whose size is not announced.
  std::string chunked =
      "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
      "Transfer-Encoding: chunked\r\n\r\n";
  // Chunk sizes are hexadecimal: 400 is 1024 bytes. Four chunks make exactly 4096, so it is the
  // fifth that goes over the limit, at 5120.
  for (int i = 0; i < 5; ++i) chunked += "400\r\n" + std::string(1024, 'y') + "\r\n";
  EXPECT_EQ(rig.exchange(chunked + "0\r\n\r\n").status, 413);
  EXPECT_EQ(rig.desk.stores, 0);
  // The text before the padding has 48 characters and the end has 2, so with 4046 letters the body
  // is exactly 4096 bytes: the limit itself is still allowed. The extra "pad" field is ignored.
  const std::string justUnder =
      R"({"section":"A","table":1,"code":"100001","pad":")" + std::string(4096 - 50, 'p') + "\"}";
  ASSERT_LE(justUnder.size(), 4096u);
  EXPECT_EQ(rig.request("POST", "/api/login", justUnder).status, 200);

  const Json sections = rig.request("GET", "/api/sections").json();
  EXPECT_EQ(sections, Json::parse(R"({"session":1,"sections":[{"section":"A","tables":3},
                                      {"section":"B","tables":1}]})"));
}

TEST(TableInterface, ServesThePagesFromTheProgramAndTheRankingWithoutAToken) {
  ServerRig rig;
  for (const char* page : {"/", "/live"}) {
    const Reply r = rig.request("GET", page);
    EXPECT_EQ(r.status, 200) << page;
    EXPECT_EQ(r.header("content-type"), "text/html; charset=utf-8") << page;
    EXPECT_NE(r.body.find("<!DOCTYPE html>"), std::string::npos) << page;
    EXPECT_NE(r.header("content-security-policy").find("script-src 'self'"), std::string::npos);
    EXPECT_EQ(r.header("x-content-type-options"), "nosniff");
    EXPECT_EQ(r.header("cache-control"), "no-store");
  }
  // The second row has a shared rank and no name. The rank is therefore sent as text, and a
  // missing name as an empty string instead of being left out.
  rig.desk.live = {1, 12, true, {{"NS", {{"1", 3, "Novák - Černý", 61.25}, {"2-3", 1, "", 50}}}}};
  const Reply ranking = rig.request("GET", "/api/ranking");
  ASSERT_EQ(ranking.status, 200);
  EXPECT_EQ(ranking.header("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(ranking.json(), Json::parse(R"({"session":1,"boardsScored":12,"unit":"%","fields":[
      {"name":"NS","rows":[{"rank":"1","number":3,"name":"Novák - Černý","result":61.25},
                           {"rank":"2-3","number":1,"name":"","result":50.0}]}]})"));
  // A name from the names file in bytes that are not UTF-8 does not break the answer.
  rig.desk.live.fields[0].rows[1].name = "Kr\xA0l";
  // A lone A0 byte cannot start a UTF-8 character, and the JSON library's dump() throws on it by
  // default. The answer has to replace it with U+FFFD and keep the letters around it.
  EXPECT_EQ(rig.request("GET", "/api/ranking").json()["fields"][0]["rows"][1]["name"], "Kr\uFFFDl");
}

// A client that sends its request a byte at a time is dropped when the timeout has passed since
// it connected, although it never falls silent for long; one that sends nothing, likewise.
TEST(TableInterface, DropsSlowAndIdleConnections) {
  ServerRig rig(server::ServerLimits{1, 64, 64});
  Connection idle(rig.port());
  Connection slow(rig.port());
  const std::string request =
      "GET /api/ranking HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "X-Slow: " +
      std::string(100, 'z') + "\r\n\r\n";
  bool slowDropped = false, idleDropped = false;
  // At most 30 rounds of 200 ms, about 6 seconds. The 30 bytes sent by then end just inside the
  // Host line, so the slow request is never complete and cannot be answered instead of dropped.
  for (std::size_t i = 0; i < 30 && !(slowDropped && idleDropped); ++i) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error. Without it SIGPIPE would
    // end the whole test program.
    if (!slowDropped && send(slow.fd(), &request[i], 1, MSG_NOSIGNAL) < 0) slowDropped = true;
    rig.pumpFor(std::chrono::milliseconds(200));
    for (auto [c, dropped] : {std::pair{&slow, &slowDropped}, std::pair{&idle, &idleDropped}}) {
      char buf[256];
      const ssize_t n = recv(c->fd(), buf, sizeof buf, MSG_DONTWAIT);
      // Zero bytes mean that the server closed the connection, and EAGAIN that it is still open
      // with nothing to read. Any other error, such as a reset, counts as dropped too.
      if (n == 0 || (n < 0 && errno != EAGAIN)) *dropped = true;
    }
  }
  EXPECT_TRUE(slowDropped) << "a byte every 200 ms kept the connection for 6 s";
  EXPECT_TRUE(idleDropped);
  EXPECT_EQ(rig.request("GET", "/api/ranking").status, 200);
}

// Far more connections from one address than its cap: the ones over it are closed at once, and
// another address is served meanwhile.
TEST(TableInterface, CapsAFloodOfConnections) {
  ServerRig rig(server::ServerLimits{2, 100, 20});
  std::vector<std::unique_ptr<Connection>> flood;
  for (int i = 0; i < 400; ++i) {
    flood.push_back(std::make_unique<Connection>(rig.port(), "127.0.0.2"));
    // The server runs only when pumped, so it gets a turn every 20 connections to accept those
    // waiting while the flood is still growing.
    if (i % 20 == 0) rig.pumpFor(std::chrono::milliseconds(5));
  }
  rig.pumpFor(std::chrono::milliseconds(300));
  int closedAtOnce = 0;
  for (const auto& c : flood) {
    char buf[16];
    const ssize_t n = recv(c->fd(), buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN)) ++closedAtOnce;
  }
  // Up to 20 connections, the cap passed in the limits above, may stay open. The clients send
  // nothing, so a closed socket can only be the server's doing.
  EXPECT_GE(closedAtOnce, 400 - 20);
  EXPECT_EQ(rig.request("GET", "/api/ranking").status, 200);
}

// The headless run's loop serves until SIGTERM, then returns it, the request in hand finished.
TEST(ServeLoop, ServesUntilSignalled) {
  // The rig is not used here because serveUntilSignalled blocks this thread, so the client needs a
  // thread of its own and cannot pump the server.
  FakeDesk desk;
  server::TableService service(desk);
  server::ServerStart started = server::HttpServer::start(service, {"127.0.0.1", 0});
  ASSERT_TRUE(started.server) << started.message;
  server::HttpServer& http = *started.server;
  int ended = 0;
  std::thread client([&] {
    // The signal is for the process; this thread leaves it to the loop's signalfd.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    // A signal sent to the process may be delivered to any thread that does not block it. If this
    // thread left SIGTERM open, its default action could end the test program before the loop read
    // it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const std::string login = R"({"section":"A","table":1,"code":"100001"})";
    const std::string raw =
        "POST /api/login HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Length: " +
        std::to_string(login.size()) + "\r\n\r\n" + login;
    Connection c(http.port());
    pollfd out{c.fd(), POLLOUT, 0};
    poll(&out, 1, 5000);
    send(c.fd(), raw.data(), raw.size(), MSG_NOSIGNAL);
    std::string got;
    // Waits up to 100 x 50 ms, about 5 seconds. A refusal has no "token" in it, so the loop then
    // runs out and the check below prints what did arrive.
    for (int i = 0; i < 100 && got.find("token") == std::string::npos; ++i) {
      pollfd in{c.fd(), POLLIN, 0};
      poll(&in, 1, 50);
      char buf[1024];
      const ssize_t n = recv(c.fd(), buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) got.append(buf, static_cast<std::size_t>(n));
    }
    EXPECT_NE(got.find("HTTP/1.1 200"), std::string::npos) << got;
    // Sent even when the check above has failed, because otherwise the loop in the main thread
    // would never return and the test would hang.
    kill(getpid(), SIGTERM);
  });
  ended = server::serveUntilSignalled(http);
  client.join();
  EXPECT_EQ(ended, SIGTERM);
  // Read after the join, when neither the loop nor the client is running any more. The one login
  // shows that the request was handled by this service.
  EXPECT_EQ(service.loginsHeld(), 1u);
}

TEST(ListenAddress, ReadsAddressAndPort) {
  struct Case {
    const char* text;
    const char* host;
    int port;
  };
  // An address left out means all IPv4 interfaces, the brackets of an IPv6 address are removed
  // from the host, and both ends of the port range, 0 and 65535, are accepted.
  const Case good[] = {{"0.0.0.0:8080", "0.0.0.0", 8080},
                       {"127.0.0.1:0", "127.0.0.1", 0},
                       {":9000", "0.0.0.0", 9000},
                       {"[::1]:8080", "::1", 8080},
                       {"192.168.1.10:65535", "192.168.1.10", 65535}};
  for (const Case& c : good) {
    const auto a = server::parseListenAddress(c.text);
    ASSERT_TRUE(a) << c.text;
    EXPECT_EQ(a->host, c.host) << c.text;
    EXPECT_EQ(a->port, c.port) << c.text;
  }
  // Host names are not looked up, so localhost is refused. An IPv6 address needs its brackets, an
  // IPv4 one must not have them, and nothing may follow the port.
  for (const char* bad : {"", "8080", "localhost:8080", "1.2.3.4:", "1.2.3.4:65536", "1.2.3.4:-1",
                          "1.2.3:80", "::1:8080", "[1.2.3.4]:80", "1.2.3.4:80x"})
    EXPECT_FALSE(server::parseListenAddress(bad)) << bad;
}

TEST(ListenAddress, APortInUseIsSaid) {
  FakeDesk desk;
  server::TableService service(desk);
  server::ServerStart first = server::HttpServer::start(service, {"127.0.0.1", 0});
  ASSERT_TRUE(first.server);
  // Port 0 let the system choose, so the real number has to be asked for. The first server stays
  // alive to the end of the test and keeps that port taken.
  const std::uint16_t port = first.server->port();
  server::ServerStart second = server::HttpServer::start(service, {"127.0.0.1", port});
  EXPECT_FALSE(second.server);
  EXPECT_EQ(second.error, EADDRINUSE);
  EXPECT_EQ(second.message, "Adresa 127.0.0.1:" + std::to_string(port) + " je obsazena");
}

}  // namespace
}  // namespace turnaj::servertest
