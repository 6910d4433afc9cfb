#pragma once
// The logins of the tables: the tokens a right code earns and the count of wrong codes per
// address. A token is 128 bits from the system's random source, written as 32 hex digits,
// bound to one table of one session and to the generation of that table's code; it is found
// by comparing it with every token held in constant time, so that the time of an answer says
// nothing about how near a guess came.
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/table_desk.h"

namespace turnaj::server {

using Token = std::array<std::uint8_t, 16>;

// 16 bytes from getrandom; nothing when the system gives none.
std::optional<Token> randomToken();
std::string tokenText(const Token& token);
// 32 hex digits, either case; nothing for anything else.
std::optional<Token> parseToken(std::string_view text);
// Equal strings, in a time that depends on their lengths only.
bool equalInConstantTime(std::string_view a, std::string_view b);

struct Login {
  TableRef table;
  int session = 0;
  int generation = 0;
};

class TokenBook {
 public:
  // A table may hold this many tokens (its phones, a phone's new logins); a further login
  // pushes out its oldest.
  static constexpr std::size_t kTokensPerTable = 8;

  void add(const Token& token, const Login& login);
  // The login of a token; every token is compared whatever is found.
  std::optional<Login> find(const Token& token) const;
  void remove(const Token& token);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Token token;
    Login login;
  };
  std::vector<Entry> entries_;  // oldest first
};

// The wrong codes of each address: the sixth within a minute locks the address out of logging
// in for a minute.
class WrongCodeGuard {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr int kWrongCodesAllowed = 5;
  static constexpr std::chrono::seconds kWindow{60};
  static constexpr std::chrono::seconds kLockout{60};

  bool isLockedOut(const std::string& peer, Time now);
  // Counts a wrong code; true when it locks the address out.
  bool countWrongCode(const std::string& peer, Time now);
  std::size_t addressesHeld() const { return peers_.size(); }

 private:
  struct Peer {
    std::deque<Time> wrong;
    std::optional<Time> lockedUntil;
  };
  void forgetOld(Time now);
  std::map<std::string, Peer> peers_;
};

}  // namespace turnaj::server
