/*
 * Tries for the lock once, in the constructor; the descriptor stays open until the destructor,
 * whose close releases it.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace turnaj {

FileLock::FileLock(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  int rc = 0;
  // Only a call interrupted by a signal is repeated; a lock held elsewhere fails at once.
  do {
    rc = flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  // cannotOpen, which a failed open also leaves, covers every other flock error.
  state_ = rc == 0 ? State::held : errno == EWOULDBLOCK ? State::heldElsewhere : State::cannotOpen;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string lockedFileMessage(const std::string& fileName) {
  return "Soubor " + fileName + " uz ma otevreny jiny program";
}

}  // namespace turnaj
