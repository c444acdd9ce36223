// The handle table: open modes, which entry a file or a block takes, and
// emptying the table at exit.
#include "resources/files.h"
#include "resources/sandbox.h"

namespace {

using HandleTable = Sandbox;

// Opens files and allocates memory blocks and checks the handle numbers they are given. Both kinds
// use the same table but are counted apart: files take the lowest free entry from 0, blocks start
// at 1, and 0 is what MC_knlCalloc returns when it has no entry left. One number can therefore
// stand for an open file and a block at once, and releasing one side must leave the other alone.
TEST_F(HandleTable, ModeTwoNeedsAnExistingFileModeOneCreatesIt) {
  EXPECT_EQ(MC_fsOpen("V300.svd", 2), -1);
  EXPECT_EQ(MC_fsOpen("V300.svd", 0), -1);
  EXPECT_FALSE(SaveExists("V300.svd"));

  const int h = MC_fsOpen("V300.svd", 1);
  ASSERT_GE(h, 0);
  EXPECT_TRUE(SaveExists("V300.svd"));
  EXPECT_EQ(MC_fsClose(h), 1);
  EXPECT_EQ(MC_fsIsExist("V300.svd"), 1);

  const int again = MC_fsOpen("V300.svd", 2);
  EXPECT_GE(again, 0);
  EXPECT_EQ(MC_fsClose(again), 1);
  EXPECT_EQ(MC_fsClose(again), 0) << "a closed handle has no stream";
  EXPECT_EQ(MC_fsClose(kMaxHandles), 0);
  EXPECT_EQ(MC_fsClose(-1), 0);
}

TEST_F(HandleTable, FilesTakeTheLowestFreeEntry) {
  const int a = MC_fsOpen("a.rec", 1);
  const int b = MC_fsOpen("b.rec", 1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  MC_fsClose(a);
  EXPECT_EQ(MC_fsOpen("c.rec", 1), 0);
}

TEST_F(HandleTable, MemoryHandlesStartAtOneAndAreReused) {
  EXPECT_EQ(MC_knlCalloc(16), 1);
  EXPECT_EQ(MC_knlCalloc(32), 2);
  EXPECT_EQ(wmem[2].size, 32);
  MC_knlFree(1);
  EXPECT_EQ(MC_GETDPTR(1), nullptr);
  EXPECT_EQ(MC_knlCalloc(8), 1);

  EXPECT_EQ(MC_GETDPTR(0), nullptr);
  EXPECT_EQ(MC_GETDPTR(kMaxHandles), nullptr);
  EXPECT_EQ(MC_GETDPTR(-3), nullptr);
  MC_knlFree(0);  // does nothing
  MC_knlFree(kMaxHandles);
  EXPECT_NE(MC_GETDPTR(2), nullptr);
}

TEST_F(HandleTable, MemoryTableRunsOutAt1023Blocks) {
  // Blocks fill entries 1 to kMaxHandles - 1. Entry 0 is not given to a block, so the next request
  // fails although no file is open.
  for (int i = 1; i < kMaxHandles; ++i) ASSERT_EQ(MC_knlCalloc(1), i);
  EXPECT_EQ(MC_knlCalloc(1), 0);
  MC_knlFree(500);
  // Entry 500 is the only free one, so it has to be the one handed out.
  EXPECT_EQ(MC_knlCalloc(4), 500);
}

TEST_F(HandleTable, FileAndMemoryHandleShareAnEntry) {
  const int mem = MC_knlCalloc(4);
  const int file = MC_fsOpen("shared.rec", 1);
  ASSERT_EQ(mem, 1);
  ASSERT_EQ(file, 0);
  const int file2 = MC_fsOpen("shared2.rec", 1);
  ASSERT_EQ(file2, 1);
  // mem and file2 are both 1 here, so this call has to release only the block's half of the entry.
  MC_knlFree(mem);
  EXPECT_EQ(MC_fsWrite(file2, "ok", 2), 2) << "freeing the block keeps the file open";
  EXPECT_EQ(MC_fsClose(file2), 1);
  MC_fsClose(file);
}

TEST_F(HandleTable, FreeWipiEmptiesTheTable) {
  const int file = MC_fsOpen("late.rec", 1);
  ASSERT_GE(file, 0);
  MC_fsWrite(file, "abc", 3);
  ASSERT_EQ(MC_knlCalloc(10), 1);
  // The file is still open at this point, so FreeWipi itself has to close it; the MC_fsClose after
  // it then finds no stream.
  FreeWipi();
  EXPECT_EQ(MC_GETDPTR(1), nullptr);
  EXPECT_EQ(MC_fsClose(file), 0);
  EXPECT_EQ(ReadSave("late.rec").size(), 3u) << "buffered bytes reach the disk";
}

}  // namespace
