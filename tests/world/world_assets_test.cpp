// world_assets_test.cpp — the built battle maps and tile sets: every map
// of the container loads, units have floor over the whole ground band, and
// the background pictures are there to draw.
#include <cstdlib>
#include <cstring>

#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "world/world_fixture.h"

namespace {

class WorldAssetsTest : public BuiltDataTest {
 protected:
  // The number of maps entry 0 of world1.mix lists.
  static int MapCount() {
    MixRecord mix;
    InitMixFile(&mix);
    if (M_OpenMixFile(&mix, "world1.mix") <= 0) return 0;
    int32_t len = 0;
    uint8_t* index = M_GetResFromMixFile(&mix, 0, &len);
    M_CloseMixFile(&mix);
    const int count = index != nullptr && len >= 4 ? index[2] | (index[3] << 8) : 0;
    std::free(index);
    return count;
  }
};

TEST_F(WorldAssetsTest, EveryMapHasTheGroundBandUnitsWalkOn) {
  const int maps = MapCount();
  ASSERT_GE(maps, 3) << "world1.mix lists the campaign's maps and the endless field";
  for (int m = 0; m < maps; m++) {
    ASSERT_EQ(LoadMapFreeSize("world1", m, 0, 0, 0), 1) << "map " << m;
    EXPECT_NE(GetMapType(), 0) << "map " << m << ": the battle rules run only on a typed map";
    EXPECT_EQ(swTY, 266);
    EXPECT_EQ(swTH, 240);
    for (int x = 0; x < 960; x += 8) {
      for (int z = 0; z <= 240; z++) {
        int floorY = 0, depth = 0;
        ASSERT_EQ(GetMapCol(x, swTY + z, &floorY, &depth), MAP_FLOOR) << "map " << m << " x " << x << " z " << z;
        // The ground of the cell holding the ground line, at every depth.
        ASSERT_TRUE(floorY <= swTY && swTY <= floorY + 15) << "map " << m << " x " << x << " z " << z;
        ASSERT_LE(depth, z + 15) << "map " << m << " x " << x << " z " << z;
      }
      // A body standing on the cell row of the ground line is on floor at
      // every depth of its cell grid.
      for (int z = 0; z <= 240; z += 16) EXPECT_EQ(IsMapFloor(x, 256, z), 1) << "map " << m << " x " << x;
      EXPECT_GE(GetMapMaxZ(x), 240) << "map " << m << " x " << x;
    }
  }
  // A map number past the count is the campaign's map 1.
  ASSERT_EQ(LoadMap("world1", maps + 5, 0, 1), 1);
}

TEST_F(WorldAssetsTest, TileSetsHoldTheMosaicAndTheSkyStrip) {
  for (const char* file : {"world1_1.mot", "world1_2.mot"}) {
    LoadMapTile(file);
    ASSERT_STREQ(mm.tileFile, file);
    for (int i = 0; i < 20; i++) {
      EXPECT_NE(imgTile[i].tex, 0) << file << " picture " << i;
      EXPECT_EQ(imgTile[i].w, 240) << file << " picture " << i;
      EXPECT_EQ(imgTile[i].h, i < 16 ? 180 : 140) << file << " picture " << i;
    }
  }
}

TEST_F(WorldAssetsTest, TheBackgroundIsDrawnAsARepeatingMosaic) {
  ASSERT_EQ(LoadMapFreeSize("world1", 1, 0, 1200, 0), 1);
  SetCam(nullptr, 480, 320, 0, 0, swMapW, swMapH);
  SetCamPos(100, 50);
  Eng_RemoveAllChildren();
  DrawMapFreeSize(swMapW);

  const int columns = 1200 / 240 + 1;
  ASSERT_EQ(Eng_DisplayCount(), 4 * columns + columns);
  // Mosaic row q, column j: picture 4q + j mod 4 at (240j - 100, 180q - 50).
  for (int q = 0; q < 4; q++) {
    for (int j = 0; j < columns; j++) {
      const EngSprite& s = Eng_DisplayItem(q * columns + j)->sprite;
      const _IMAGE& img = imgTile[4 * q + j % 4];
      EXPECT_EQ(s.srcX, img.x) << q << "," << j;
      EXPECT_EQ(s.srcY, img.y) << q << "," << j;
      EXPECT_FLOAT_EQ(s.x, 240.0f * j - 100) << q << "," << j;
      EXPECT_FLOAT_EQ(s.y, 320.0f - (180.0f * q - 50)) << q << "," << j;
    }
  }
  const EngSprite& sky = Eng_DisplayItem(4 * columns + 5)->sprite;
  EXPECT_EQ(sky.srcX, imgTile[16 + 5 % 4].x);
  EXPECT_FLOAT_EQ(sky.y, 320.0f - (-140.0f - 50));
}

}  // namespace
