#pragma once
// The one way the program writes bytes to a descriptor: every file, the print spooler's pipe
// and the terminal go through it, so they agree on what an interrupted, short or empty write
// means.
#include <sys/types.h>

#include <cstddef>

namespace turnaj {

// Writes all n bytes, at offset `at` of the file (pwrite) or, with kAtPosition, where the
// descriptor stands (write). An interrupted call (EINTR) and a short write go on with the rest;
// a write that takes no byte ends it (the disk takes no more: ENOSPC). False on failure, with
// errno the operating system's reason. Async-signal-safe: a signal handler may use it.
inline constexpr off_t kAtPosition = -1;
bool writeFully(int fd, const void* bytes, std::size_t n, off_t at = kAtPosition);

}  // namespace turnaj
