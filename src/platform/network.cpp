#include "platform/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace turnaj {

std::vector<std::string> machineIpv4Addresses() {
  std::vector<std::string> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
    if ((i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
    sockaddr_in address{};
    std::memcpy(&address, i->ifa_addr, sizeof address);
    std::array<char, INET_ADDRSTRLEN> text{};
    if (inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) != nullptr)
      out.emplace_back(text.data());
  }
  freeifaddrs(list);
  return out;
}

bool randomBytes(std::span<std::uint8_t> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    filled += static_cast<std::size_t>(n);
  }
  return true;
}

std::string randomDigits(int count) {
  std::string out;
  std::array<std::uint8_t, 32> bytes{};
  while (static_cast<int>(out.size()) < count && randomBytes(bytes)) {
    // 250 is the largest multiple of 10 a byte holds: the bytes above it are dropped, so that
    // no digit comes up more often than another.
    for (std::size_t b = 0; b < bytes.size() && static_cast<int>(out.size()) < count; ++b)
      if (bytes[b] < 250) out += static_cast<char>('0' + bytes[b] % 10);
  }
  return out;
}

}  // namespace turnaj
