#include <gtest/gtest.h>

#include "core/float48.h"
#include "core/tournament.h"

namespace turnaj {

namespace {

int u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

TravellerLine sampleLine() {
  TravellerLine l;
  l.numbers = {12, 0, 7, -2};
  l.score = {42, -45};
  l.matchpoints = {10, 4};
  l.percent = {60.0, 33.25};
  l.imps = {-24, 24};
  l.scoreKind = {ScoreKind::points, ScoreKind::adjusted40};
  l.relay = 1;
  return l;
}

}  // namespace

// The offsets below are the file format's own numbers, written out: they hold the layout that
// the codecs take from core/record_layout.h to what stored files have always had.
TEST(TravellerLineCodec, FieldsAtTheirOffsets) {
  std::uint8_t b[layout::line::kSize];
  encodeLine(sampleLine(), b);
  EXPECT_EQ(u16(b + 0), 12);
  EXPECT_EQ(u16(b + 2), 0);
  EXPECT_EQ(u16(b + 4), 7);
  EXPECT_EQ(u16(b + 6), 0xFFFE);
  EXPECT_EQ(u16(b + 8), 42);
  EXPECT_EQ(u16(b + 10), 0x10000 - 45);
  EXPECT_EQ(b[12], 10);
  EXPECT_EQ(b[13], 4);
  EXPECT_EQ((Float48Bytes{b[14], b[15], b[16], b[17], b[18], b[19]}),
            (Float48Bytes{0x86, 0, 0, 0, 0, 0x70}));
  EXPECT_EQ(decodeFloat48(b + 20), 33.25);
  EXPECT_EQ(b[26], 0xE8);  // -24
  EXPECT_EQ(b[27], 24);
  EXPECT_EQ(b[28], 1);
  EXPECT_EQ(b[29], 4);
  EXPECT_EQ(b[30], 1);
  EXPECT_EQ(decodeLine(b), sampleLine());
}

TEST(TravellerLineCodec, WideComputedFieldsAreClampedOnStore) {
  struct Case {
    int matchpoints, imps;
    std::uint8_t storedMp, storedImps;
  };
  const Case cases[] = {
      {256, 128, 255, 127},
      {300, -200, 255, 0x80},
      {-3, -128, 0, 0x80},
      {255, 127, 255, 127},
  };
  for (const auto& c : cases) {
    TravellerLine l;
    l.matchpoints = {c.matchpoints, 0};
    l.imps = {c.imps, 0};
    std::uint8_t b[layout::line::kSize];
    encodeLine(l, b);
    EXPECT_EQ(b[12], c.storedMp) << c.matchpoints;
    EXPECT_EQ(b[26], c.storedImps) << c.imps;
  }
}

TEST(TravellerCodec, LinesAtTheirPlacesAndSavedFlag) {
  Traveller t;
  t.resultCount = 3;
  t.adjustedCount = {1, 2};
  t.line(1) = sampleLine();
  t.line(19) = sampleLine();
  t.line(19).numbers[0] = 500;
  t.saved = 0;
  Record r = encodeTraveller(t);
  EXPECT_EQ(r[0], 3);
  EXPECT_EQ(r[1], 1);
  EXPECT_EQ(r[2], 2);
  EXPECT_EQ(u16(r.data() + 3), 12);
  EXPECT_EQ(u16(r.data() + 561), 500);  // line 19: lines of 31 bytes from byte 3
  EXPECT_EQ(r[591], 1);                 // relay of line 19, the last byte before the flag
  EXPECT_EQ(r[592], 0);
  Traveller back = decodeTraveller(r);
  EXPECT_EQ(back.saved, 1);  // every read counts as saved
  back.saved = 0;
  EXPECT_EQ(back, t);
  t.saved = 1;
  EXPECT_EQ(encodeTraveller(t)[592], 1);
}

TEST(HeaderCodec, FieldsAtTheirOffsets) {
  TournamentHeader h;
  h.name = "Zimni turnaj";
  h.sectionCount = 3;
  h.roundCount = 2;
  h.boardCount = 40;
  h.kind = 3;
  h.settingsTag = {'B', 'L', 'A'};
  h.settingsVersion = 201;
  h.reserved40 = {0, 1, 0, 0};
  h.movementMode = MovementMode::automatic;
  h.reserved45[0] = 0;
  h.reserved45[40] = 0x5A;
  h.dealFileName = "T1#.ROZ";
  h.skipFirstLineup = 1;
  h.outputTarget = OutputTarget::file;
  h.printFileName = "TISK.TXT";
  h.beepOnRelay = 1;
  h.weightRoundsByBoards = 0;
  h.dealAnalysis = 1;
  h.reserved173[0] = 0x11;
  h.reserved173[419] = 0x22;
  Record r = encodeHeader(h);
  EXPECT_EQ(r[0], 12);
  EXPECT_EQ(std::string(r.begin() + 1, r.begin() + 13), "Zimni turnaj");
  EXPECT_EQ(r[13], 0);
  EXPECT_EQ(r[31], 3);
  EXPECT_EQ(r[32], 2);
  EXPECT_EQ(r[33], 40);
  EXPECT_EQ(r[34], 3);
  EXPECT_EQ(std::string(r.begin() + 35, r.begin() + 38), "BLA");
  EXPECT_EQ(u16(r.data() + 38), 201);
  EXPECT_EQ(r[41], 1);
  EXPECT_EQ(r[44], 1);
  EXPECT_EQ(r[85], 0x5A);
  EXPECT_EQ(r[86], 7);
  EXPECT_EQ(std::string(r.begin() + 87, r.begin() + 94), "T1#.ROZ");
  EXPECT_EQ(r[127], 1);
  EXPECT_EQ(r[128], 2);
  EXPECT_EQ(r[129], 8);
  EXPECT_EQ(std::string(r.begin() + 130, r.begin() + 138), "TISK.TXT");
  EXPECT_EQ(r[170], 1);
  EXPECT_EQ(r[171], 0);
  EXPECT_EQ(r[172], 1);
  EXPECT_EQ(r[173], 0x11);
  EXPECT_EQ(r[592], 0x22);
  EXPECT_EQ(decodeHeader(r), h);
}

TEST(HeaderCodec, ReservedBytesSurviveARoundTrip) {
  Record r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // Full-length strings, so that no byte of the record is insignificant.
  r[0] = 30;
  r[86] = 40;
  r[129] = 40;
  EXPECT_EQ(encodeHeader(decodeHeader(r)), r);
}

TEST(HeaderCodec, DamagedStringLengthIsReadAsCapacity) {
  Record r{};
  r[0] = 200;
  for (int i = 1; i <= 30; ++i) r[static_cast<std::size_t>(i)] = 'x';
  r[86] = 41;
  EXPECT_EQ(decodeHeader(r).name, std::string(30, 'x'));
  EXPECT_EQ(decodeHeader(r).dealFileName.size(), 40u);
}

TEST(HeaderCodec, OverlongStringsAreCutToCapacity) {
  TournamentHeader h;
  h.name = std::string(35, 'N');
  h.dealFileName = std::string(45, 'D');
  Record r = encodeHeader(h);
  EXPECT_EQ(r[0], 30);
  EXPECT_EQ(r[31], 0);  // sectionCount untouched by the name
  EXPECT_EQ(r[86], 40);
  EXPECT_EQ(r[127], 0);
}

TEST(RecordIndex, PositionsOfTravellers) {
  TournamentHeader h;
  h.boardCount = 40;
  h.sectionCount = 1;
  h.roundCount = 2;
  EXPECT_EQ(recordIndex(h, 1, 1, 1), 1u);
  EXPECT_EQ(recordIndex(h, 2, 1, 1), 41u);
  EXPECT_EQ(recordIndex(h, 2, 40, 1), 80u);  // the last of 81 records
  h.sectionCount = 3;
  EXPECT_EQ(recordIndex(h, 2, 5, 2), 134u);
  // 255 rounds of 20 sections pass 16 bits.
  h.sectionCount = 20;
  h.roundCount = 255;
  EXPECT_EQ(recordIndex(h, 255, 40, 20), 204000u);
  EXPECT_EQ(recordIndex(h, 82, 1, 1), 1u + 81u * 800u);
}

TEST(TournamentBaseName, CutsTheFileNamePartOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"ABC.LIS", "ABC"},     {"A.B.LIS", "A"},
      {"ABC", "ABC"},         {"../t/T1.LIS", "../t/T1"},
      {"../t/T1", "../t/T1"}, {"dir.x/T.LIS", "dir.x/T"},
      {".LIS", ""},           {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(tournamentBaseName(in), out) << in;
}

TEST(KindLabel, LabelsOfTheFourKinds) {
  EXPECT_EQ(kindLabel(0), "Parak");
  EXPECT_EQ(kindLabel(1), "Individual");
  EXPECT_EQ(kindLabel(2), "Skupinovka");
  EXPECT_EQ(kindLabel(3), "Instant");
  EXPECT_EQ(kindLabel(4), "");
}

}  // namespace turnaj
