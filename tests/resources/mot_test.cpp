// Motion files: which resources are copied, and copying one resource of a
// container into a memory handle.
#include "resources/files.h"
#include "resources/resources.h"
#include "resources/sandbox.h"

#include <cstring>

namespace {

using MotFile = Sandbox;

// Loads motion files into a MotRecord, and single container resources into memory handles, and
// checks what each loader copies and what it leaves after a failure. LoadMotFile takes resources 0
// to 4 and LoadTableMotFile only resource 4; both return 0 on success and -1 for a missing file. A
// record goes through InitMotFile before its first load and FreeMotFile when done, and may be
// loaded again in between. LoadFileFromMixFile instead returns the length, with 0 for failure, and
// writes a handle.
TEST_F(MotFile, LoadCopiesResourcesZeroToFour) {
  // Resource 3 is empty and must give a null copy with length 0. The sixth resource lies past the
  // five that a record holds.
  WriteData("avt_1.mot", MakeMix({Bytes{10}, Bytes{11, 11}, Bytes{12}, Bytes{}, Bytes{14, 14, 14}, Bytes{15}}));
  MotRecord mot;
  InitMotFile(&mot);
  ASSERT_EQ(LoadMotFile(&mot, "avt_1.mot"), 0);
  EXPECT_STREQ(mot.name, "avt_1.mot");
  const int32_t lengths[5] = {1, 2, 1, 0, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(mot.resLen[i], lengths[i]) << i;
    EXPECT_EQ(mot.res[i] != nullptr, lengths[i] != 0) << i;
    if (mot.res[i] != nullptr) EXPECT_EQ(mot.res[i][0], 10 + i);
  }
  FreeMotFile(&mot);
  EXPECT_EQ(mot.res[4], nullptr);
  EXPECT_EQ(mot.name[0], '\0');
}

TEST_F(MotFile, ShortFileHasNoCopiesOfMissingResources) {
  WriteData("two.mot", MakeMix({Bytes{1}, Bytes{2}}));
  MotRecord mot;
  InitMotFile(&mot);
  // Having fewer than five resources is not an error: the load still returns 0.
  ASSERT_EQ(LoadMotFile(&mot, "two.mot"), 0);
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(mot.res[i], nullptr);
    EXPECT_EQ(mot.resLen[i], 0);
  }
  FreeMotFile(&mot);
}

TEST_F(MotFile, TableLoadCopiesOnlyResourceFour) {
  WriteData("play.mot", MakeMix({Bytes{1}, Bytes{2}, Bytes{3}, Bytes{4}, Bytes(168 * 2, 7)}));
  WriteData("short.mot", MakeMix({Bytes{1}, Bytes{2}, Bytes{3}, Bytes{4}}));
  MotRecord mot;
  InitMotFile(&mot);
  ASSERT_EQ(LoadTableMotFile(&mot, "play.mot"), 0);
  EXPECT_EQ(mot.resLen[4], 168 * 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mot.res[i], nullptr) << i;

  // A reload frees the old copies first; a file without a table leaves none.
  ASSERT_EQ(LoadTableMotFile(&mot, "short.mot"), 0);
  EXPECT_EQ(mot.res[4], nullptr);
  EXPECT_EQ(mot.resLen[4], 0);
  FreeMotFile(&mot);
}

TEST_F(MotFile, MissingFileGivesMinusOneAndAnEmptyRecord) {
  WriteData("a.mot", MakeMix({Bytes{1}}));
  MotRecord mot;
  InitMotFile(&mot);
  ASSERT_EQ(LoadMotFile(&mot, "a.mot"), 0);
  // The failed load also has to drop the copies from a.mot, or the record would mix old data with
  // no file.
  EXPECT_EQ(LoadMotFile(&mot, "gone.mot"), -1);
  EXPECT_EQ(mot.res[0], nullptr);
  EXPECT_EQ(LoadTableMotFile(&mot, "gone.mot"), -1);
  // Two loaders failed on the name, and each logs it once.
  EXPECT_EQ(LogLinesWith("gone.mot"), 2);
}

TEST_F(MotFile, ResourceIntoMemoryHandle) {
  WriteData("map_1.mix", MakeMix({Bytes{1, 2, 3}, Bytes{4, 5}}));
  int handle = 0;
  ASSERT_EQ(LoadFileFromMixFile(&handle, "map_1.mix", 1), 2);
  ASSERT_GT(handle, 0);
  const auto* data = static_cast<const uint8_t*>(MC_GETDPTR(handle));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[0], 4);
  EXPECT_EQ(data[1], 5);
  EXPECT_EQ(wmem[handle].size, 2);

  // The resource must exist; the caller's handle is left alone otherwise.
  int other = -7;
  EXPECT_EQ(LoadFileFromMixFile(&other, "map_1.mix", 2), 0);
  // This call fails because the file is missing, the one before it because index 2 is past the
  // last resource.
  EXPECT_EQ(LoadFileFromMixFile(&other, "no_map.mix", 0), 0);
  EXPECT_EQ(other, -7);
  // The block belongs to the caller once the load succeeds, so it is freed here.
  MC_knlFree(handle);
}

}  // namespace
