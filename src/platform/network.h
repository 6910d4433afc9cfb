#pragma once
// What the machine tells of itself for the tables' phones: its own IPv4 addresses on the
// network, and random digits from the system's random source.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace turnaj {

// The IPv4 addresses of the interfaces that are up, loopback left out, as "192.168.1.10", in
// the order the system lists them.
std::vector<std::string> machineIpv4Addresses();

// Every byte filled from the system's random source (getrandom); false when it gives none.
bool randomBytes(std::span<std::uint8_t> bytes);

// `count` decimal digits, each uniform, from the system's random source (getrandom); fewer when
// it gives none.
std::string randomDigits(int count);

}  // namespace turnaj
