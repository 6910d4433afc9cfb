#pragma once
// The tournament file: record 0 the header, then one record per round, board and section.
// The file is opened and closed around each operation. Failures are shown to the director
// ("Chyba pri zapisu souboru ..." / "Chyba pri cteni souboru ...", columns 10-70, rows
// 10-12) and the data stays in memory; a traveller whose write failed stays unsaved.
#include <optional>

#include "core/tournament.h"
#include "platform/files.h"
#include "ui/ui.h"

namespace turnaj {

// Puts the default settings into a header whose tag is not "BLA"; always sets the tag and
// the version.
void applySettingsDefaults(TournamentHeader& h);

// Replaces the travellers by empty ones for the header's boards and sections and clears the
// board slots; shows the memory message and ends the program when they cannot be allocated.
void allocateTravellers(Ui& ui, Tournament& t);
// Writes a whole new file of the header and empty travellers for every round. False after a
// shown error.
bool createTournamentFile(Ui& ui, Files& files, Tournament& t);
// Reads the header and the travellers of t.currentRound. False after a shown error.
bool readRound(Ui& ui, Files& files, Tournament& t);
// Stores the traveller when it is marked unsaved (one positioned write and a flush).
bool writeBackTraveller(Ui& ui, Files& files, Tournament& t, int board, int section);
// Stores every traveller of the round that is marked unsaved.
bool writeBackAllUnsaved(Ui& ui, Files& files, Tournament& t);
bool saveHeader(Ui& ui, Files& files, Tournament& t);

// The message texts.
std::string writeErrorText(
    const std::string& fileName);  // "Chyba pri zapisu souboru X. Stisknete ESC."
std::string readErrorText(
    const std::string& fileName);  // "Chyba pri cteni souboru X. Stisknete ESC."
// Shows a "Stisknete ESC" message in the common box, columns 10-70, rows 10-12.
void showFileMessage(Ui& ui, const std::string& text);

// Reads record 0 of an open tournament file and checks it: the read-error message when it cannot
// be read, the format message when it cannot be a tournament (a file too short to hold a
// header among them); nullopt after either.
std::optional<TournamentHeader> readCheckedHeader(Ui& ui, RecordFile& file,
                                                  const std::string& fileName);
// A header that cannot be a tournament: sections 1..20, boards 1..40, at least one round, and
// a file holding every record the header promises.
bool tournamentFormatOk(const TournamentHeader& h, std::uint64_t recordCount);
inline constexpr const char* kFormatErrorText = " Chybny format souboru. Stisknete ESC";
// The memory message ("Neni dost mista v pameti ..."), then the end of the program.
[[noreturn]] void endForLackOfMemory(Ui& ui);

}  // namespace turnaj
