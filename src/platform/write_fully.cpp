#include "platform/write_fully.h"

#include <unistd.h>

#include <cerrno>

namespace turnaj {

bool writeFully(int fd, const void* bytes, std::size_t n, off_t at) {
  const auto* p = static_cast<const char*>(bytes);
  while (n > 0) {
    const ssize_t w = at == kAtPosition ? ::write(fd, p, n) : ::pwrite(fd, p, n, at);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (w == 0) {
      errno = ENOSPC;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
    if (at != kAtPosition) at += w;
  }
  return true;
}

}  // namespace turnaj
