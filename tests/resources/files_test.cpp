// File streams on the writable directory: the shared position, sizes,
// deletion and the names the layer refuses.
#include "resources/files.h"
#include "resources/sandbox.h"

namespace {

using FileLayer = Sandbox;

// Puts small files in the save directory and checks how the stream calls read, refuse and delete
// them, with g_filePointer as the one position that opening resets and reading moves.
TEST_F(FileLayer, SharedPositionAdvancesByTheLengthAsked) {
  WriteSave("data.bin", Bytes{1, 2, 3, 4, 5});
  const int h = MC_fsOpen("data.bin", 0);
  ASSERT_GE(h, 0);
  EXPECT_EQ(g_filePointer, 0);
  uint8_t buf[8] = {};
  EXPECT_EQ(MC_fsRead(h, buf, 2), 2);
  EXPECT_EQ(MC_fsRead(h, buf, 2), 2);
  EXPECT_EQ(buf[0], 3);
  EXPECT_EQ(MC_fsRead(h, buf, 4), 1) << "only one byte is left";
  // The position grows by the lengths asked for, 2 + 2 + 4 = 8, although the file has only 5
  // bytes.
  EXPECT_EQ(g_filePointer, 8);
  MC_fsClose(h);
  EXPECT_EQ(M_GetFileSize("data.bin"), 5);
  EXPECT_EQ(M_GetFileSize("none.bin"), 0);
}

TEST_F(FileLayer, RefusesNamesOutsideTheWritableDirectory) {
  for (const char* name : {"../V300.svd", "sub/V300.svd", "a\\b", "..", "", "/tmp/x"}) {
    // Emptying the log for each name makes the last check prove that this very name was logged.
    ClearLog();
    EXPECT_EQ(MC_fsOpen(name, 1), -1) << name;
    EXPECT_EQ(M_OpenFile(name, "wb"), nullptr) << name;
    EXPECT_EQ(IsFile(name), 0) << name;
    EXPECT_GE(Log().size(), 1u) << name;
  }
  EXPECT_EQ(MC_fsIsExist(nullptr), 0);
}

TEST_F(FileLayer, DeleteRemovesTheFile) {
  WriteSave("V300.rec", Bytes{1});
  EXPECT_EQ(IsFile("V300.rec"), 1);
  M_FileDel("V300.rec");
  EXPECT_EQ(IsFile("V300.rec"), 0);
}

}  // namespace
