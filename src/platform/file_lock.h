#pragma once
// One writer per tournament file: a program that changes a tournament holds an advisory lock
// (flock) on the file for as long as it runs. The lock goes with the process, so a program that
// was killed leaves nothing in the way of the next one.
#include <string>

namespace turnaj {

class FileLock {
 public:
  enum class State { held, heldElsewhere, cannotOpen };

  // Takes the lock on the file without waiting.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::cannotOpen;
};

// What a second program on the file is told.
std::string lockedFileMessage(const std::string& fileName);

}  // namespace turnaj
