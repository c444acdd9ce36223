// assetlib_test.cpp — the asset writers, byte by byte and round trip
// through the game's own parsers.
#include "assetlib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "resources/image.h"
#include "resources/resources.h"
#include "tools/tools_fixture.h"

namespace {

// Checks the asset writers from two sides. Some tests compare the written bytes with hand-worked
// layouts, which pins byte order, padding and limits. Others feed the written bytes to the game's
// own parsers and image loader and compare what comes back, so writer and reader must agree. The
// small helpers build byte strings and read little-endian numbers, and the image set tests share
// one two-set directory and need an open engine.
uint32_t U32At(const Bytes& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// The terminating zero is left out, so the sizes expected below count letters only.
Bytes Text(const char* s) { return Bytes(s, s + std::strlen(s)); }

// ---------------------------------------------------------------------------
// Mix container
// ---------------------------------------------------------------------------

TEST(WriteMixTest, LaysOutCountIndexAndDataArea) {
  Bytes mix;
  ASSERT_TRUE(WriteMix({Text("abc"), Bytes{}, Text("xy")}, &mix));

  // A 2-byte count, three 8-byte index entries and 5 data bytes: 31 in all.
  ASSERT_EQ(mix.size(), 2u + 3 * 8 + 5);
  EXPECT_EQ(mix[0], 3);
  EXPECT_EQ(mix[1], 0);
  // Offsets count from the start of the data area. The empty resource takes no room, so it and the
  // one after it share offset 3.
  const uint32_t expected[3][2] = {{0, 3}, {3, 0}, {3, 2}};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(U32At(mix, 2 + 8 * i), expected[i][0]) << "offset of " << i;
    // The length follows the 4-byte offset within each 8-byte entry, hence 6 + 8 * i.
    EXPECT_EQ(U32At(mix, 6 + 8 * i), expected[i][1]) << "length of " << i;
  }
  EXPECT_EQ(std::string(mix.end() - 5, mix.end()), "abcxy");
}

TEST(WriteMixTest, TakesOneTo255Resources) {
  Bytes mix;
  EXPECT_FALSE(WriteMix({}, &mix));
  // 256 is the first count refused and 255 the last accepted.
  EXPECT_FALSE(WriteMix(std::vector<Bytes>(256, Text("a")), &mix));
  EXPECT_TRUE(WriteMix(std::vector<Bytes>(255, Text("a")), &mix));
  EXPECT_EQ(mix[0], 255);
}

TEST(WriteMixTest, RoundTripsThroughTheGameParser) {
  // The 300-byte resource needs two bytes of its length field (0x012C) and pushes the last offset
  // to 305, so the higher bytes are tried too.
  const std::vector<Bytes> resources = {Text("first"), Bytes{}, Bytes(300, 0xAB), Text("last")};
  Bytes bytes;
  ASSERT_TRUE(WriteMix(resources, &bytes));

  MixRecord mix;
  InitMixFile(&mix);
  ASSERT_EQ(M_GetMixFile(&mix, bytes.data(), int32_t(bytes.size())), 4);
  for (int i = 0; i < 4; i++) {
    // Starts at -1 so that a length left unwritten can't pass for the empty resource's 0.
    int32_t len = -1;
    uint8_t* copy = M_GetResFromMixFile(&mix, i, &len);
    ASSERT_EQ(len, int32_t(resources[i].size())) << "resource " << i;
    if (len > 0) {
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(Bytes(copy, copy + len), resources[i]) << "resource " << i;
    }
    // Each fetched copy belongs to the caller; std::free accepts null, so the empty resource needs
    // no special case.
    std::free(copy);
  }
  M_CloseMixFile(&mix);
}

// ---------------------------------------------------------------------------
// Image entries
// ---------------------------------------------------------------------------

TEST(ImageEntryTest, LongFormFields) {
  Bytes b;
  ASSERT_TRUE(WriteImageEntryLong({700, 300, 200, 17, -4, 127}, &b));
  // x and y are little-endian pairs: 700 is 188, 2 and 300 is 44, 1. Pivots are signed bytes, so
  // -4 becomes 0xFC.
  const Bytes expected = {0, 0, 10, 700 & 255, 700 >> 8, 300 & 255, 300 >> 8, 200, 17, 0xFC, 127};
  EXPECT_EQ(b, expected);
}

TEST(ImageEntryTest, ShortFormFields) {
  Bytes b;
  ASSERT_TRUE(WriteImageEntryShort({0, 0, 100, 100, 0, -128}, &b));
  // The short form has no room for x and y, which is why it suits only pictures at the origin;
  // pivot -128 becomes 0x80.
  const Bytes expected = {0, 0, 0, 100, 100, 0, 0x80};
  EXPECT_EQ(b, expected);
}

TEST(ImageEntryTest, RejectsWhatTheFormCannotHold) {
  struct Case {
    const char* what;
    ImageEntry e;
    bool longOk, shortOk;
  };
  // The cases sit on or just past the limits: 65535 for a position, 255 for a size and -128 to 127
  // for a pivot.
  const Case cases[] = {
      {"at the origin", {0, 0, 255, 255, 127, 127}, true, true},
      {"off the origin", {1, 0, 8, 8, 0, 0}, true, false},
      {"x past uint16", {65536, 0, 8, 8, 0, 0}, false, false},
      {"negative y", {0, -1, 8, 8, 0, 0}, false, false},
      {"width 256", {0, 0, 256, 8, 0, 0}, false, false},
      {"height 0 is allowed", {0, 0, 8, 0, 0, 0}, true, true},
      {"pivot 128", {0, 0, 200, 8, 128, 0}, false, false},
      {"pivot -129", {0, 0, 8, 8, 0, -129}, false, false},
  };
  for (const Case& c : cases) {
    Bytes b;
    EXPECT_EQ(WriteImageEntryLong(c.e, &b), c.longOk) << c.what;
    EXPECT_EQ(WriteImageEntryShort(c.e, &b), c.shortOk) << c.what;
    // The general writer succeeds whenever either form can hold the entry.
    EXPECT_EQ(WriteImageEntry(c.e, &b), c.longOk || c.shortOk) << c.what;
    // The short form wins when both fit. All three calls share b, so the exact size also shows
    // that a writer replaces the buffer's old content instead of appending.
    if (c.longOk || c.shortOk) EXPECT_EQ(b.size(), size_t(c.shortOk ? kImageEntryShortSize : kImageEntryLongSize)) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Image sets through the game's loader
// ---------------------------------------------------------------------------

class ImageSetTest : public HeadlessEngineTest {};

// Builds the directory both loader tests read: set 0 has two pictures, one in each entry form, and
// set 1 has pictures at 1 and 3 between gaps. Pivots reach outside the picture or onto its edge to
// try the anchor arithmetic.
Bytes TwoSetDirectory() {
  Bytes set0, set1, dir;
  std::vector<ImageSlot> slots0(2);
  slots0[0] = {true, true, {0, 0, 100, 100, 0, 0}};  // short form at the origin
  slots0[1] = {true, false, {300, 40, 32, 32, -4, 40}};
  std::vector<ImageSlot> slots1(4);                   // 0 and 2 are gaps
  slots1[1] = {true, false, {1000, 2, 64, 16, 32, 8}};
  slots1[3] = {true, false, {2, 1000, 10, 20, 5, 20}};
  EXPECT_TRUE(WriteImageSet(slots0, &set0));
  EXPECT_TRUE(WriteImageSet(slots1, &set1));
  EXPECT_TRUE(WriteImageDir({set0, set1}, &dir));
  return dir;
}

TEST_F(ImageSetTest, EveryImageOfASetLoadsWithItsRectangleAndAnchor) {
  const Bytes dir = TwoSetDirectory();
  _IMAGE images[kImageSetCap] = {};
  M_LoadImageFromRes("fixture.mot", dir.data(), int32_t(dir.size()), 0, images, kImageSetCap, -1);

  EXPECT_EQ(images[0].w, 100);
  EXPECT_EQ(images[0].h, 100);
  // Anchors are fractions of the picture's size, and the vertical one is flipped: pivot 0, 0 gives
  // 0 across and 1 - 0 / 100 = 1 up.
  EXPECT_FLOAT_EQ(images[0].ax, 0.0f);
  EXPECT_FLOAT_EQ(images[0].ay, 1.0f);
  EXPECT_NE(images[0].tex, 0);

  EXPECT_EQ(images[1].x, 300);
  EXPECT_EQ(images[1].y, 40);
  // Pivot -4, 40 on a 32 x 32 picture: -4 / 32 = -0.125 and 1 - 40 / 32 = -0.25, so anchors are
  // not clamped to 0 .. 1.
  EXPECT_FLOAT_EQ(images[1].ax, -0.125f);
  EXPECT_FLOAT_EQ(images[1].ay, -0.25f);
  EXPECT_EQ(images[1].tex, images[0].tex) << "one texture per motion file";
}

TEST_F(ImageSetTest, GapsLoadAsNoPicture) {
  const Bytes dir = TwoSetDirectory();
  _IMAGE images[kImageSetCap] = {};
  M_LoadImageFromRes("fixture.mot", dir.data(), int32_t(dir.size()), 1, images, kImageSetCap, -1);

  // A gap keeps its index, so pictures 1 and 3 are still found at 1 and 3.
  EXPECT_EQ(images[0].tex, 0);
  EXPECT_EQ(images[2].tex, 0);
  EXPECT_EQ(images[1].x, 1000);
  EXPECT_EQ(images[1].w, 64);
  EXPECT_FLOAT_EQ(images[1].ax, 0.5f);
  EXPECT_EQ(images[3].y, 1000);
  // Pivot 20 on a height of 20 is the bottom edge: 1 - 20 / 20 = 0.
  EXPECT_FLOAT_EQ(images[3].ay, 0.0f);
  EXPECT_NE(images[3].tex, 0);
}

// ---------------------------------------------------------------------------
// Motion files and record tables
// ---------------------------------------------------------------------------

TEST(MotFileTest, KeepsFiveResourcesInTheirPlaces) {
  Bytes table, mot;
  std::vector<Bytes> records(2);
  // The records start empty; the field writers grow them to fit, and WriteRecordTable pads the
  // rest up to 168 bytes.
  PutI32(&records[0], 0, -2);
  // Seven letters and the terminator fill the 8-byte field exactly.
  PutStr(&records[1], 4, 8, "Hoplite");
  ASSERT_TRUE(WriteRecordTable(records, 168, &table));
  // The empty resources hold their places, so the table is still found at index 4.
  ASSERT_TRUE(WriteMotFile({Bytes{}, Bytes{}, Text("dir"), Bytes{}, table}, &mot));

  MixRecord mix;
  InitMixFile(&mix);
  ASSERT_EQ(M_GetMixFile(&mix, mot.data(), int32_t(mot.size())), kMotResourceCount);
  int32_t len = 0;
  uint8_t* res4 = M_GetResFromMixFile(&mix, 4, &len);
  ASSERT_EQ(len, 2 * 168);
  EXPECT_EQ(Bytes(res4, res4 + 4), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
  // The second record starts at byte 168 and its text 4 bytes into it.
  EXPECT_STREQ(reinterpret_cast<const char*>(res4 + 168 + 4), "Hoplite");
  std::free(res4);
  M_CloseMixFile(&mix);
}

TEST(RecordTableTest, PadsShortRecordsAndRefusesLongOnes) {
  Bytes table;
  ASSERT_TRUE(WriteRecordTable({Text("ab"), Bytes{}, Text("abcd")}, 4, &table));
  // "ab" gains two zeros, the empty record becomes four, and "abcd" fits without padding.
  EXPECT_EQ(table, (Bytes{'a', 'b', 0, 0, 0, 0, 0, 0, 'a', 'b', 'c', 'd'}));
  EXPECT_FALSE(WriteRecordTable({Text("abcde")}, 4, &table));
  // A record size of 0 is refused even when there are no records.
  EXPECT_FALSE(WriteRecordTable({}, 0, &table));
}

TEST(RecordTableTest, FieldWritersAreLittleEndian) {
  Bytes rec;
  PutU16(&rec, 0, 0x1234);
  PutI16(&rec, 2, -2);
  PutU32(&rec, 4, 0xA1B2C3D4);
  PutF32(&rec, 8, 1.0f);  // 0x3F800000
  PutU8(&rec, 12, 7);
  // Low byte first throughout: 0x1234 gives 34 12, and 1.0f ends in 80 3F.
  EXPECT_EQ(rec, (Bytes{0x34, 0x12, 0xFE, 0xFF, 0xD4, 0xC3, 0xB2, 0xA1, 0, 0, 0x80, 0x3F, 7}));

  EXPECT_TRUE(PutStr(&rec, 0, 4, "abc"));
  EXPECT_FALSE(PutStr(&rec, 0, 4, "abcd")) << "no room for the terminator";
  // PutI16 had left 0xFF in this byte, so the 0 shows that the terminator of "abc" was written and
  // survives the refused call.
  EXPECT_EQ(rec[3], 0);
}

}  // namespace
