#pragma once
// The tournament file: record 0 the header, then one record per round, board and section.
// The file is opened and closed around each operation. Every operation returns its outcome
// for the caller to show (core/storage_screen.h); after a failure the data stays in memory as
// it was, and a traveller whose write failed stays unsaved, so the next store tries again.
#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"

namespace turnaj {

// Puts the default settings into a header whose tag is not "BLA"; always sets the tag and
// the version.
void applySettingsDefaults(TournamentHeader& h);

// Replaces the travellers by empty ones for the header's boards and sections and clears the
// board slots. outOfMemory when they cannot be allocated: the caller shows it and ends the
// program, as the tournament cannot be held.
StorageOutcome allocateTravellers(Tournament& t, const BoardProgress& onBoard = {});
// Writes a whole new file of the header and empty travellers for every round; progress gets
// round 0 once the header is written, then every board of every round. The file stands at its
// name only once it is complete and synced; one left unfinished is taken away.
StorageOutcome createTournamentFile(Files& files, Tournament& t,
                                    const RoundBoardProgress& progress = {});
// Why a tournament file that is there could not be opened to be changed: readOnly when it
// still opens to be read (the user may not write it, or its disk is write-protected), else
// readFailed. Called right after the failed open, whose reason it keeps.
StorageOutcome unchangeableFile(Files& files, const std::string& fileName);
// Reads the header and the travellers of t.currentRound; t changes only when all were read.
// The file is opened to be read only: a run that writes none of it may read a read-only one.
StorageOutcome readRound(Files& files, Tournament& t, const BoardProgress& onBoard = {});
// Stores the traveller when it is marked unsaved (one positioned write and a flush).
StorageOutcome writeBackTraveller(Files& files, Tournament& t, int board, int section);
// Writes the traveller's record at once, one positioned write that does not wait for the disk:
// what was typed is in the file before the next key is read, and survives the program being
// killed. It stays marked unsaved, so the store on leaving its board writes and syncs it.
StorageOutcome writeTravellerRecord(Files& files, const Tournament& t, int board, int section);
// Stores every traveller of the round that is marked unsaved.
StorageOutcome writeBackAllUnsaved(Files& files, Tournament& t);
StorageOutcome saveHeader(Files& files, const Tournament& t);

// Reads record 0 of an open tournament file into header and checks it: readFailed when it
// cannot be read, notATournament when it cannot be a tournament (a file too short to hold a
// header among them).
StorageOutcome readCheckedHeader(RecordFile& file, const std::string& fileName,
                                 TournamentHeader& header);
// A header that cannot be a tournament: sections 1..20, boards 1..40, at least one round, and
// a file holding every record the header promises.
bool tournamentFormatOk(const TournamentHeader& h, std::uint64_t recordCount);

}  // namespace turnaj
