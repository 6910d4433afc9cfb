/*
 * Makes tokens and their hex text, remembers which login each token stands for, and counts wrong
 * codes per address. A token leaves through tokenText and comes back through parseToken before
 * TokenBook looks it up. WrongCodeGuard has no timer: both its question and its count first clear
 * whatever has expired by the time they are given.
 */
#include "server/table_logins.h"

#include <algorithm>
#include <iterator>

#include "platform/network.h"

namespace turnaj::server {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool sameToken(const Token& a, const Token& b) {
  unsigned difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

}  // namespace

std::optional<Token> randomToken() {
  Token token{};
  if (!randomBytes(token)) return std::nullopt;
  return token;
}

std::string tokenText(const Token& token) {
  std::string text;
  text.reserve(2 * token.size());
  for (std::uint8_t byte : token) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 15];
  }
  return text;
}

std::optional<Token> parseToken(std::string_view text) {
  Token token{};
  if (text.size() != 2 * token.size()) return std::nullopt;
  for (std::size_t i = 0; i < token.size(); ++i) {
    const int high = hexValue(text[2 * i]), low = hexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    token[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return token;
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
  // Unequal lengths are marked at the start, because the zero padding below would make "12" match
  // "12" followed by a zero byte.
  unsigned difference = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
    const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
    difference |= x ^ y;
  }
  return difference == 0;
}

void TokenBook::add(const Token& token, const Login& login) {
  const auto sameTable = [&](const Entry& e) { return e.login.table == login.table; };
  // Only this table's tokens count. At eight, its first entry goes, which is its oldest because
  // new ones are added at the end.
  if (static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), sameTable)) >=
      kTokensPerTable)
    entries_.erase(std::find_if(entries_.begin(), entries_.end(), sameTable));
  entries_.push_back({token, login});
}

std::optional<Login> TokenBook::find(const Token& token) const {
  const Entry* found = nullptr;
  for (const Entry& e : entries_)
    if (sameToken(e.token, token)) found = &e;
  if (found == nullptr) return std::nullopt;
  return found->login;
}

void TokenBook::remove(const Token& token) {
  std::erase_if(entries_, [&](const Entry& e) { return sameToken(e.token, token); });
}

void WrongCodeGuard::forgetOld(Time now) {
  for (auto it = peers_.begin(); it != peers_.end();) {
    Peer& p = it->second;
    // A lockout set to end at 160 s is over at exactly 160 s, and the address starts again with no
    // wrong codes.
    if (p.lockedUntil && *p.lockedUntil <= now) p = Peer{};
    while (!p.wrong.empty() && p.wrong.front() + kWindow <= now) p.wrong.pop_front();
    // An address with no lock and no recent wrong code is dropped, so the map does not keep every
    // address that once erred.
    it = !p.lockedUntil && p.wrong.empty() ? peers_.erase(it) : std::next(it);
  }
}

bool WrongCodeGuard::isLockedOut(const std::string& peer, Time now) {
  forgetOld(now);
  const auto it = peers_.find(peer);
  return it != peers_.end() && it->second.lockedUntil.has_value();
}

bool WrongCodeGuard::countWrongCode(const std::string& peer, Time now) {
  forgetOld(now);
  Peer& p = peers_[peer];
  p.wrong.push_back(now);
  // Five wrong codes between 0 and 40 s pass; a sixth at 50 s makes the size 6 and locks until 110
  // s. The list is emptied since the lock alone now counts.
  if (static_cast<int>(p.wrong.size()) > kWrongCodesAllowed) {
    p.lockedUntil = now + kLockout;
    p.wrong.clear();
  }
  return p.lockedUntil.has_value();
}

}  // namespace turnaj::server
