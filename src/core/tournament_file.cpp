#include "core/tournament_file.h"

#include <algorithm>
#include <memory>
#include <new>

namespace turnaj {

void applySettingsDefaults(TournamentHeader& h) {
  if (!(h.settingsTag[0] == 'B' && h.settingsTag[1] == 'L' && h.settingsTag[2] == 'A')) {
    h.reserved40 = {0, 1, 0, 0};
    h.movementMode = MovementMode::automatic;
    h.reserved45[0] = 0;
    h.dealFileName.clear();
    h.skipFirstLineup = 1;
    h.outputTarget = OutputTarget::file;
    h.printFileName.clear();
    h.beepOnRelay = 1;
    h.weightRoundsByBoards = 0;
    h.dealAnalysis = 0;
  }
  h.settingsTag = {'B', 'L', 'A'};
  h.settingsVersion = 201;
}

bool tournamentFormatOk(const TournamentHeader& h, std::uint64_t recordCount) {
  if (h.sectionCount < 1 || h.sectionCount > kMaxSections) return false;
  if (h.boardCount < 1 || h.boardCount > kMaxBoards) return false;
  if (h.roundCount < 1) return false;
  return recordCount >= recordIndex(h, h.roundCount, h.boardCount, h.sectionCount) + 1;
}

StorageOutcome readCheckedHeader(RecordFile& file, const std::string& fileName,
                                 TournamentHeader& header) {
  const std::uint64_t records = file.recordCount();
  Record rec{};
  if (records > 0 && !file.read(0, rec)) return systemFailure(StorageFailure::readFailed, fileName);
  TournamentHeader h = decodeHeader(rec);
  if (records == 0 || !tournamentFormatOk(h, records)) {
    return {StorageFailure::notATournament, fileName};
  }
  header = h;
  return {};
}

StorageOutcome allocateTravellers(Tournament& t, const BoardProgress& onBoard) {
  bool failed = false;
  try {
    // Fresh travellers are all zeros, the saved flag included.
    Traveller empty;
    empty.saved = 0;
    std::vector<Traveller> fresh(
        static_cast<std::size_t>(t.header.boardCount) * t.header.sectionCount, empty);
    t.travellers.swap(fresh);
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  if (failed) {
    t.travellers.clear();
    t.travellers.shrink_to_fit();
    return {StorageFailure::outOfMemory};
  }
  for (int b = 1; b <= t.header.boardCount; ++b) {
    t.slot(b) = BoardSlot{};
    if (onBoard) onBoard(b);
  }
  return {};
}

StorageOutcome createTournamentFile(Files& files, Tournament& t,
                                    const RoundBoardProgress& progress) {
  const TournamentHeader& h = t.header;
  // The file appears at its name only when complete and on the disk: one cut short by a full
  // disk or a killed run could never be opened as a tournament, and would stand in the way of
  // creating it again. Given up, it is taken away.
  auto file = files.createRecords(t.fileName, kRecordSize);
  auto fail = [&] { return systemFailure(StorageFailure::writeFailed, t.fileName); };
  if (!file || !file->write(0, encodeHeader(h))) return fail();
  if (progress) progress(0, 0);
  // Every round gets the same travellers; they are encoded once for the first round (flags as
  // they are) and once for the others (flags set), and written a round at a time: the disk,
  // not the number of calls, sets the pace. The counter still shows every board.
  const std::size_t perRound = t.travellers.size();
  std::vector<std::uint8_t> round(perRound * kRecordSize);
  std::uint64_t index = 1;
  for (int r = 1; r <= h.roundCount; ++r, index += perRound) {
    if (r <= 2) {
      for (std::size_t i = 0; i < perRound; ++i) {
        Record rec = encodeTraveller(t.travellers[i]);
        std::copy(rec.begin(), rec.end(),
                  round.begin() + static_cast<std::ptrdiff_t>(i * kRecordSize));
      }
    }
    if (!file->writeRecords(index, round.data(), perRound)) return fail();
    for (Traveller& tr : t.travellers) tr.saved = 1;
    if (progress) {
      for (int b = 1; b <= h.boardCount; ++b) progress(r, b);
    }
  }
  if (!file->commit()) return fail();
  return {};
}

StorageOutcome unchangeableFile(Files& files, const std::string& fileName) {
  StorageOutcome failed = systemFailure(StorageFailure::readFailed, fileName);
  if (files.openRecords(fileName, kRecordSize, RecordAccess::readOnly)) {
    return {StorageFailure::readOnly, fileName, 0, failed.error};
  }
  return failed;
}

StorageOutcome readRound(Files& files, Tournament& t, const BoardProgress& onBoard) {
  auto file = files.openRecords(t.fileName, kRecordSize, RecordAccess::readOnly);
  if (!file) return systemFailure(StorageFailure::readFailed, t.fileName);
  TournamentHeader h;
  if (StorageOutcome checked = readCheckedHeader(*file, t.fileName, h); !checked.ok()) {
    return checked;
  }
  if (t.currentRound < 1 || t.currentRound > h.roundCount) {
    return {StorageFailure::notATournament, t.fileName};
  }
  // The whole round is read in one go before anything of t changes, so a failing read leaves
  // the tournament in memory as it was; decoding cannot fail. The travellers are decoded into
  // the storage t already has for them (the caller has just allocated it), else into fresh.
  const int boards = h.boardCount, sections = h.sectionCount;
  const std::size_t count = static_cast<std::size_t>(boards) * sections;
  std::vector<std::uint8_t> bytes;
  std::vector<Traveller> fresh;
  try {
    bytes.resize(count * kRecordSize);
    if (t.travellers.size() != count) fresh.resize(count);
  } catch (const std::bad_alloc&) {
    return {StorageFailure::outOfMemory};
  }
  if (!file->readRecords(recordIndex(h, t.currentRound, 1, 1), bytes.data(), count)) {
    return systemFailure(StorageFailure::readFailed, t.fileName);
  }
  if (!fresh.empty()) t.travellers.swap(fresh);
  std::vector<Traveller>& travellers = t.travellers;
  auto& slots = t.boardSlots;
  std::size_t i = 0;
  for (int b = 1; b <= boards; ++b) {
    BoardSlot& slot = slots[static_cast<std::size_t>(b)];
    slot.resultCount = 0;
    slot.adjustedCount = {0, 0};
    for (int s = 1; s <= sections; ++s, ++i) {
      decodeTraveller(bytes.data() + i * kRecordSize, travellers[i]);
      slot.resultCount += travellers[i].resultCount;
      slot.adjustedCount[0] += travellers[i].adjustedCount[0];
      slot.adjustedCount[1] += travellers[i].adjustedCount[1];
    }
    // Provisional figures until the board is scored.
    const int n = slot.resultCount;
    slot.top60 = (n - 1) * 0.6 * 2;
    slot.top40 = (n - 1) * 0.4 * 2;
    slot.datum = n - 1;
    if (onBoard) onBoard(b);
  }
  t.header = h;
  return {};
}

StorageOutcome writeBackTraveller(Files& files, Tournament& t, int board, int section) {
  Traveller& tr = t.traveller(board, section);
  if (tr.saved != 0) return {};
  auto file = files.openRecords(t.fileName, kRecordSize);
  if (!file ||
      !file->write(recordIndex(t.header, t.currentRound, board, section), encodeTraveller(tr)) ||
      !file->flush()) {
    return systemFailure(StorageFailure::writeFailed, t.fileName);
  }
  tr.saved = 1;
  return {};
}

StorageOutcome writeTravellerRecord(Files& files, const Tournament& t, int board, int section) {
  auto file = files.openRecords(t.fileName, kRecordSize);
  if (!file || !file->write(recordIndex(t.header, t.currentRound, board, section),
                            encodeTraveller(t.traveller(board, section)))) {
    return systemFailure(StorageFailure::writeFailed, t.fileName);
  }
  return {};
}

StorageOutcome writeBackAllUnsaved(Files& files, Tournament& t) {
  std::unique_ptr<RecordFile> file;
  std::vector<Traveller*> written;
  for (int b = 1; b <= t.boards(); ++b) {
    for (int s = 1; s <= t.sections(); ++s) {
      Traveller& tr = t.traveller(b, s);
      if (tr.saved != 0) continue;
      if (!file) file = files.openRecords(t.fileName, kRecordSize);
      if (!file || !file->write(recordIndex(t.header, t.currentRound, b, s), encodeTraveller(tr))) {
        return systemFailure(StorageFailure::writeFailed, t.fileName);
      }
      written.push_back(&tr);
    }
  }
  if (written.empty()) return {};
  // One flush for the lot: none of them counts as stored before it succeeds.
  if (!file->flush()) return systemFailure(StorageFailure::writeFailed, t.fileName);
  for (Traveller* tr : written) tr->saved = 1;
  return {};
}

StorageOutcome saveHeader(Files& files, const Tournament& t) {
  auto file = files.openRecords(t.fileName, kRecordSize);
  if (!file || !file->write(0, encodeHeader(t.header)) || !file->flush()) {
    return systemFailure(StorageFailure::writeFailed, t.fileName);
  }
  return {};
}

}  // namespace turnaj
