// The scrambled file channel: round trips in any piece sizes, which key
// table each position uses, reads past the end; and the compression entry
// points that store records as they are.
#include "resources/files.h"
#include "resources/sandbox.h"

#include <cstring>

namespace {

using Scrambler = Sandbox;

// The key position starts from zero at each open, so a second stream lines up with the first and
// gets the same bytes back.
TEST_F(Scrambler, ThreeBytesComeBackThroughANewStream) {
  const uint8_t bytes[3] = {10, 20, 30};
  int h = SCFileOpen("V300.svd", 1);
  ASSERT_GE(h, 0);
  EXPECT_EQ(SCFileWrite(h, bytes, 3), 3);
  SCFileClose(h);
  EXPECT_NE(ReadSave("V300.svd"), (Bytes{10, 20, 30})) << "the file holds scrambled bytes";

  h = SCFileOpen("V300.svd", 0);
  uint8_t back[3] = {};
  EXPECT_EQ(SCFileRead(h, back, 3), 3);
  SCFileClose(h);
  EXPECT_EQ(back[0], 10);
  EXPECT_EQ(back[1], 20);
  EXPECT_EQ(back[2], 30);
}

TEST_F(Scrambler, RoundTripAcrossTheTableSwitchInOddPieces) {
  Bytes plain(3000);
  // Adding i / 256 keeps the pattern from repeating every 256 bytes: position 1 holds 7, position
  // 257 holds 8.
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 7 + i / 256);
  const Bytes original = plain;

  int h = SCFileOpen("V300.rec", 1);
  ASSERT_GE(h, 0);
  // Pieces straddle the borders: 123 bytes from position 7 cross the key wrap at 123, 513 from 641
  // cross 1024, and 1000 from 1154 cross 2048.
  const int writes[] = {1, 6, 123, 511, 513, 1000, 846};  // sums to 3000
  int at = 0;
  for (int n : writes) {
    EXPECT_EQ(SCFileWrite(h, plain.data() + at, n), n);
    at += n;
  }
  ASSERT_EQ(at, 3000);
  SCFileClose(h);
  EXPECT_EQ(plain, original) << "the caller's buffer is not scrambled";

  // On disk: table A below 1024, B for 1024..2047, A again from 2048.
  const Bytes raw = ReadSave("V300.rec");
  ASSERT_EQ(raw.size(), 3000u);
  for (int p = 0; p < 3000; ++p) {
    // The key index does not restart at a table switch: position 1024 uses kScrambleKeyB[40], and
    // position 2048 goes on at kScrambleKeyA[80].
    const uint8_t* table = p >= 1024 && p < 2048 ? kScrambleKeyB : kScrambleKeyA;
    ASSERT_EQ(raw[p] ^ original[p], table[p % 123]) << "position " << p;
  }

  Bytes back(3000);
  h = SCFileOpen("V300.rec", 0);
  // Cut differently from the writes, because the key must follow the file position and not the
  // call boundaries; the read of 3 covers 1023 to 1025.
  const int reads[] = {1023, 3, 999, 975};
  at = 0;
  for (int n : reads) {
    EXPECT_EQ(SCFileRead(h, back.data() + at, n), n);
    at += n;
  }
  SCFileClose(h);
  EXPECT_EQ(back, original);
}

TEST_F(Scrambler, ReadPastTheEndKeepsTheCountInStep) {
  const uint8_t bytes[4] = {1, 2, 3, 4};
  int h = SCFileOpen("short.svd", 1);
  SCFileWrite(h, bytes, 4);
  SCFileClose(h);

  h = SCFileOpen("short.svd", 0);
  uint8_t back[8];
  std::memset(back, 0xAB, sizeof(back));
  EXPECT_EQ(SCFileRead(h, back, 8), 4);
  // The position advances by the 8 bytes asked for, not the 4 delivered.
  EXPECT_EQ(sfs.count, 8);
  SCFileClose(h);
  EXPECT_EQ(back[3], 4);
  EXPECT_EQ(back[4], 0xAB) << "bytes the file did not supply are left alone";
  EXPECT_EQ(sfs.on, 0);
  EXPECT_EQ(sfs.count, 0);
}

TEST_F(Scrambler, WithScramblingOffBytesPassPlain) {
  // MC_fsOpen leaves sfs.on unset, and SCFileWrite goes by that flag, not by the handle.
  const int h = MC_fsOpen("plain.bin", 1);
  ASSERT_FALSE(sfs.on);
  EXPECT_EQ(SCFileWrite(h, "xyz", 3), 3);
  MC_fsClose(h);
  EXPECT_EQ(ReadSave("plain.bin"), (Bytes{'x', 'y', 'z'}));
}

TEST(Compression, BothEntryPointsReturnNoBuffer) {
  const unsigned char data[4] = {1, 2, 3, 4};
  // Starts nonzero so that the 0 below proves the call wrote it.
  int outSize = 99;
  EXPECT_EQ(M_Compress2(data, 4, &outSize), nullptr);
  EXPECT_EQ(outSize, 0);
  EXPECT_EQ(M_Decompress2(data, 4, 3756), nullptr);
}

}  // namespace
