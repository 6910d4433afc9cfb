#pragma once
// What became of a store or a read: done, or what failed and on which file. Storage and
// loaders return it and never show anything themselves; a screen hands it to
// showStorageOutcome (core/storage_screen.h), a run without a screen writes its plainText.
#include <cstdint>
#include <functional>
#include <string>

namespace turnaj {

enum class StorageFailure : std::uint8_t {
  none,
  readFailed,      // the file is there but could not be opened or read
  writeFailed,     // a write or its flush failed: what was to be stored is in memory only
  notATournament,  // the file cannot be a tournament (its header, or too short for it)
  badLine,         // a line of the file could not be read (`line` says which); it is kept
  cannotOpen,      // an input file is missing or cannot be opened
  outOfMemory,     // too little memory for the tournament: the run cannot go on
  // Nothing was written, as it would overwrite a file that was not read (or whose bad lines
  // were not told); a failed read was told when it happened, so there is nothing more to tell.
  refused,
  readOnly,       // the file reads, but the user may not write it: nothing could be stored there
  heldElsewhere,  // another program has the tournament file open to change it
  notAFolder,     // a folder is wanted where a file stands, or no name was given
};

// Every member has its initializer, so an outcome names only what it needs. One that is
// dropped unlooked-at is a failure nobody is told of, so the compiler asks for every one.
struct [[nodiscard]] StorageOutcome {
  StorageFailure failure = StorageFailure::none;
  std::string fileName{};
  int line = 0;  // badLine: the number of the first bad line, from 1
  // The operating system's error code (errno) of the call that failed; 0 when the failure was
  // no system call's (a file in the wrong format) or its code is not known.
  int error = 0;

  bool ok() const { return failure == StorageFailure::none; }
  bool operator==(const StorageOutcome&) const = default;
};

// The failure of a system call that has just failed on the file: its errno is kept.
StorageOutcome systemFailure(StorageFailure failure, std::string fileName);

// Progress of long storage work, for a counter on the screen; left empty, nothing is reported.
using BoardProgress = std::function<void(int board)>;
using RoundBoardProgress = std::function<void(int round, int board)>;

inline constexpr const char* kFormatErrorText = " Chybny format souboru. Stisknete ESC";

// The message as the director reads it in its box, "Stisknete ESC" and all; empty when there
// is nothing to tell.
std::string messageText(const StorageOutcome& outcome);
// The same message as one plain line for a run without a screen: without the key to press,
// with the file named where the message itself does not name it.
std::string plainText(const StorageOutcome& outcome);

}  // namespace turnaj
