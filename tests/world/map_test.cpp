// map_test.cpp — loading maps from containers built with the asset
// writers: the map index and its bases, failed loads, the collision script,
// the cell queries and the tile set.
#include <cstring>

#include "resources/image.h"
#include "world/world_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ZURUZA_ASAN 1
#endif
#endif

namespace {

constexpr const char* kNoMap = ">>ERROR:";

ScriptRec Settings(int type) { return {MAP_NONE, 0, 0, 0, 0, {static_cast<uint8_t>(type)}}; }

class MapTest : public WorldTest {
 protected:
  // Two layouts told apart by their map type: layout 0 is type 10, layout 1
  // type 11, each with the ground band.
  void WriteTwoLayouts(const Bytes& index) {
    WriteMaps(index, {{TileLayerEntry(60, 45, 1), ScriptEntry({Settings(10), GroundBand()})},
                      {TileLayerEntry(60, 45, 2), ScriptEntry({Settings(11), GroundBand()})}});
  }
  // Loads a map whose grid is painted by the given script alone.
  void LoadScript(const Bytes& script, int columns = 60, int rows = 45) {
    WriteMaps(MapIndexEntry({0, 0}), {{TileLayerEntry(columns, rows), script}});
    ASSERT_EQ(LoadMap("fx", 1, 0, 1), 1);
  }
  static int Kind(int x, int screenY, int* floorY = nullptr, int* depth = nullptr) {
    int h = -1, d = -1;
    const int kind = GetMapCol(x, screenY, &h, &d);
    if (floorY) *floorY = h;
    if (depth) *depth = d;
    return kind;
  }
};

TEST_F(MapTest, LoadSetsTheMapGlobalsFromTheLayout) {
  WriteTwoLayouts(MapIndexEntry({0, 1, 1}));
  swMapW = 1234;
  ASSERT_EQ(LoadMap("fx", 1, 0, 2), 1);
  EXPECT_EQ(swMapW, 960);
  EXPECT_EQ(swMapH, 720);
  EXPECT_EQ(swTY, 266);
  EXPECT_EQ(swTH, 240);
  EXPECT_EQ(swMapType, 11);
  EXPECT_EQ(GetMapType(), 11);
  EXPECT_EQ(swMapTile, 2);
  EXPECT_EQ(mm.colN, 60);
  EXPECT_EQ(mm.rowN, 45);
  EXPECT_EQ(mm.tilesLen, 4 + 60 * 45);
  EXPECT_EQ(GetMapTile(100, 100), 2);
  EXPECT_EQ(LogLinesWith(kNoMap), 0);

  // Map 0 with sub-map 1 is the layout after map 0's base.
  ASSERT_EQ(LoadMap("fx", 0, 1, 1), 1);
  EXPECT_EQ(swMapType, 11);
  ASSERT_EQ(LoadMap("fx", 0, 0, 1), 1);
  EXPECT_EQ(swMapType, 10);
}

TEST_F(MapTest, AMapNumberPastTheCountUsesTheBaseOfMap1) {
  WriteTwoLayouts(MapIndexEntry({0, 1}));
  ASSERT_EQ(LoadMap("fx", 7, 0, 1), 1);
  EXPECT_EQ(swMapType, 11);
}

TEST_F(MapTest, AMapWithNoBaseOrNoTilesFailsAndKeepsThePreviousMap) {
  struct Case {
    const char* what;
    Bytes index;
    int map, sub;
  };
  Bytes shortIndex = MapIndexEntry({0});
  shortIndex.resize(3);
  const Case cases[] = {
      {"a single base and a map number past it", MapIndexEntry({1}), 1, 0},
      {"a single base and a map number far past it", MapIndexEntry({1}), 9, 0},
      {"an index cut inside its count", shortIndex, 0, 0},
      {"a base past the last layout", MapIndexEntry({0, 5}), 1, 0},
      {"a sub-map past the last layout", MapIndexEntry({0, 1}), 1, 3},
      {"a negative map number", MapIndexEntry({0, 1}), -1, 0},
      {"a negative sub-map", MapIndexEntry({0, 1}), 0, -1},
  };
  for (const Case& c : cases) {
    WriteTwoLayouts(MapIndexEntry({1, 1}));
    ASSERT_EQ(LoadMap("fx", 0, 0, 1), 1) << c.what;
    const uint8_t* tilesBefore = mm.tiles;
    swMapW = 1500;

    WriteTwoLayouts(c.index);
    ClearLog();
    EXPECT_EQ(LoadMap("fx", c.map, c.sub, 1), 0) << c.what;
    EXPECT_EQ(LogLinesWith(kNoMap), 1) << c.what;
    EXPECT_EQ(swMapW, 1500) << c.what;
    EXPECT_EQ(swMapType, 11) << c.what;
    EXPECT_EQ(mm.tiles, tilesBefore) << c.what;
    EXPECT_EQ(Kind(0, 266), MAP_FLOOR) << c.what;
  }
}

TEST_F(MapTest, BrokenFilesFailTheLoad) {
  ClearLog();
  EXPECT_EQ(LoadMap("missing", 1, 0, 1), 0);
  EXPECT_EQ(LogLinesWith(kNoMap), 1);

  // A tile layer whose header counts more tiles than it holds.
  Bytes cut = TileLayerEntry(60, 45);
  cut.resize(cut.size() - 1);
  WriteMaps(MapIndexEntry({0, 0}), {{cut, ScriptEntry({GroundBand()})}});
  EXPECT_EQ(LoadMap("fx", 1, 0, 1), 0);
  EXPECT_EQ(mm.tiles, nullptr);
  EXPECT_EQ(Kind(0, 266), MAP_NONE);   // nothing loaded: no ground
}

TEST_F(MapTest, ATileLayerWhoseSizeOverflowsAnIntIsRefused) {
  // 65535 x 65535 wraps to a negative 32-bit count, which once passed the
  // size check; the script then painted far past the grid.
  struct Case {
    const char* what;
    int columns, rows;
  };
  const Case cases[] = {
      {"65535 x 65535", 65535, 65535},
      {"65535 x 32769", 65535, 32769},
      {"wide and one row more than held", 65535, 2},
  };
  for (const Case& c : cases) {
    Bytes tiles = TileLayerEntry(1, 100);
    PutU16(&tiles, 0, static_cast<uint16_t>(c.columns));
    PutU16(&tiles, 2, static_cast<uint16_t>(c.rows));
    WriteMaps(MapIndexEntry({0, 0}), {{tiles, ScriptEntry({{MAP_FLOOR, 200, 50, 50, 50, {1}}, GroundBand()})}});
    ClearLog();
    EXPECT_EQ(LoadMap("fx", 1, 0, 1), 0) << c.what;
    EXPECT_EQ(LogLinesWith(kNoMap), 1) << c.what;
    EXPECT_EQ(LogLinesWith("\"fx.mix\" entry 1: tile layer"), 1) << c.what;
    EXPECT_EQ(mm.tiles, nullptr) << c.what;
  }
}

TEST_F(MapTest, ClearingTheMapRecordFreesTheLoadedBlocks) {
#ifndef ZURUZA_ASAN
  GTEST_SKIP() << "needs the address sanitizer to see whether a block was freed";
#else
  LoadFlatMap();
  const uint8_t* blocks[] = {mm.tiles, mm.grid, mm.script};
  for (const uint8_t* b : blocks) ASSERT_FALSE(__asan_address_is_poisoned(b));
  InitMap();   // the shell's start clears the record
  EXPECT_EQ(mm.tiles, nullptr);
  for (const uint8_t* b : blocks) EXPECT_TRUE(__asan_address_is_poisoned(b));
#endif
}

TEST_F(MapTest, AMissingScriptLeavesAnEmptyGrid) {
  Bytes mix;
  ASSERT_TRUE(WriteMix({MapIndexEntry({0, 0}), TileLayerEntry(60, 45)}, &mix));
  WriteData("fx.mix", mix);
  ASSERT_EQ(LoadMap("fx", 1, 0, 1), 1);
  EXPECT_EQ(swMapType, 0);
  EXPECT_EQ(Kind(100, 300), MAP_NONE);
}

TEST_F(MapTest, ScriptDepthGrowsDownTheRectangleAtOneHeight) {
  LoadScript(ScriptEntry({{MAP_FLOOR, 2, 20, 3, 3, {4}}}));
  for (int i = 0; i < 3; i++) {
    int floorY = 0, depth = 0;
    EXPECT_EQ(Kind(40, 16 * (20 + i), &floorY, &depth), MAP_FLOOR) << "row " << 20 + i;
    EXPECT_EQ(floorY, 256) << "row " << 20 + i;
    EXPECT_EQ(depth, 16 * (4 + i)) << "row " << 20 + i;
  }
  EXPECT_EQ(IsMapFloor(40, 256, 80), 1);   // screen y 336: the second row
  EXPECT_EQ(IsMapFloor(40, 257, 79), 0);   // screen y 336 again, but nearer the back than its 80
  EXPECT_EQ(IsMapFloor(40, 256, 79), 1);   // screen y 335 is the first row, of depth 64
  EXPECT_EQ(IsMapFloor(40, 272, 64), 0);   // above the row's ground
  EXPECT_EQ(IsMapFloor(40 + 960, 256, 80), 1);   // the grid repeats along the field
  EXPECT_EQ(Kind(40 + 48, 336), MAP_NONE);       // the rectangle is 3 columns wide
  EXPECT_EQ(GetMapFloor(40, 256, 80), MAP_FLOOR);
  EXPECT_EQ(GetMapFloorY(40, 256, 80), 256);
}

TEST_F(MapTest, ScriptRecordsOverwriteClipAndSkip) {
  Bytes script = ScriptEntry({
      {MAP_FLOOR, 0, 0, 60, 45, {0}},
      {7, 0, 0, 60, 45, {3, 9, 9}},        // unknown kind: skipped, its arguments stepped over
      {MAP_WALL, 58, 43, 5, 5, {2}},      // clipped at the grid's edge
      {MAP_HOLE, 10, 10, 1, 1, {}},       // no argument counts as 0
      {MAP_NONE, 0, 0, 0, 0, {}},         // settings without an argument change nothing
      {MAP_NONE, 0, 0, 0, 0, {5, 6}},
  });
  LoadScript(script);
  EXPECT_EQ(swMapType, 5);
  EXPECT_EQ(Kind(0, 0), MAP_FLOOR);
  int floorY = 0, depth = 0;
  EXPECT_EQ(Kind(59 * 16, 44 * 16, &floorY, &depth), MAP_WALL);
  EXPECT_EQ(depth, 16 * 3);
  EXPECT_EQ(Kind(57 * 16, 44 * 16), MAP_FLOOR);
  EXPECT_EQ(Kind(160, 160, &floorY, &depth), MAP_HOLE);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(floorY, 160);
}

TEST_F(MapTest, TheScriptStopsAtItsCountOrItsEnd) {
  // The count says one record although two follow.
  Bytes counted = ScriptEntry({{MAP_FLOOR, 0, 0, 1, 1, {0}}, {MAP_WALL, 1, 0, 1, 1, {0}}});
  counted[0] = 1;
  LoadScript(counted);
  EXPECT_EQ(Kind(0, 0), MAP_FLOOR);
  EXPECT_EQ(Kind(16, 0), MAP_NONE);

  // The count says three but the entry ends inside the second record.
  Bytes cut = ScriptEntry({{MAP_FLOOR, 0, 0, 1, 1, {0}}, {MAP_WALL, 1, 0, 1, 1, {0}}});
  cut[0] = 3;
  cut.resize(cut.size() - 4);
  LoadScript(cut);
  EXPECT_EQ(Kind(0, 0), MAP_FLOOR);
  EXPECT_EQ(Kind(16, 0), MAP_NONE);
}

TEST_F(MapTest, CellQueriesOutsideTheGrid) {
  LoadScript(ScriptEntry({{MAP_FLOOR, 0, 0, 60, 45, {1}}}));
  struct Case {
    int x, y;
    int kind, floorY, depth;
  };
  const Case cases[] = {
      {-1, 300, MAP_WALL, 0, 255},     // left of the field is wall
      {5, -1, MAP_NONE, 0, 0},         // above the map: nothing
      {5, 720, MAP_WALL, 0, 255},      // below the grid: wall
      {5, 300, MAP_FLOOR, 16 * (18 - 19), 16 * 19},   // row 18 has depth 1 + 18 cells
      {965, 300, MAP_FLOOR, 16 * (18 - 19), 16 * 19},   // x wraps every 960
  };
  for (const Case& c : cases) {
    int floorY = 0, depth = 0;
    EXPECT_EQ(Kind(c.x, c.y, &floorY, &depth), c.kind) << c.x << "," << c.y;
    EXPECT_EQ(floorY, c.floorY) << c.x << "," << c.y;
    EXPECT_EQ(depth, c.depth) << c.x << "," << c.y;
  }
  EXPECT_EQ(GetMapMaxZ(100), 16 * 45);   // the bottom row's depth: 1 + 44 cells
}

TEST_F(MapTest, QueriesWithoutAMapFindNoGround) {
  int floorY = 77, depth = 77;
  EXPECT_EQ(GetMapCol(100, 300, &floorY, &depth), MAP_NONE);
  EXPECT_EQ(floorY, 77);   // nothing written
  EXPECT_EQ(depth, 77);
  EXPECT_EQ(IsMapFloor(100, 266, 10), 0);
  EXPECT_EQ(IsMapWall(100, 266, 10), 0);
  EXPECT_EQ(IsMapHole(100, 266, 10), 0);
  EXPECT_EQ(GetMapMaxZ(100), 0);
  EXPECT_EQ(GetMapTile(10, 10), 0);
  SetMapCol(0, 0, MAP_WALL, 1);   // no grid to write into
}

TEST_F(MapTest, HolesAndWalls) {
  LoadScript(ScriptEntry({GroundBand(), {MAP_HOLE, 10, 20, 2, 2, {4}}, {MAP_WALL, 20, 18, 2, 4, {2}}}));
  // The hole's first row: screen y 320..335, height 256, depth 64.
  EXPECT_EQ(IsMapHole(170, 256, 64), 1);
  EXPECT_EQ(IsMapHole(170, 256, 63), 0);   // row 19 is floor
  EXPECT_EQ(IsMapHole(170, 240, 90), 0);   // above the hole's ground
  EXPECT_EQ(IsMapFloor(170, 256, 64), 0);

  // The wall column: rows 18..21 with depths 2..5 cells, its ground at 256.
  EXPECT_EQ(IsMapWall(330, 256, -1), 1);   // behind the back edge
  EXPECT_EQ(IsMapWall(330, 266, 38), 1);   // lower than the wall's ground
  EXPECT_EQ(IsMapWall(330, 256, 40), 0);   // on its ground, at its depth
  EXPECT_EQ(IsMapWall(100, 256, 40), 0);   // open floor, on its ground
  EXPECT_EQ(IsMapWall(100, 100, 0), 0);    // nothing under the point

  SetMapCol(1, 2, MAP_WALL, 3);
  int floorY = 0, depth = 0;
  EXPECT_EQ(Kind(16, 32, &floorY, &depth), MAP_WALL);
  EXPECT_EQ(depth, 48);
  SetMapCol(60, 0, MAP_WALL, 3);   // outside: ignored
  SetMapCol(-1, 0, MAP_WALL, 3);
}

TEST_F(MapTest, FreeSizeLoadSetsTheFieldWidth) {
  WriteTwoLayouts(MapIndexEntry({0, 1}));
  ASSERT_EQ(LoadMapFreeSize("fx", 1, 0, 0, 0), 1);
  EXPECT_EQ(swMapW, 960);
  EXPECT_EQ(swMapH, 720);
  EXPECT_EQ(swMapTile, 1);
  ASSERT_EQ(LoadMapFreeSize("fx", 1, 0, 1500, 0), 1);
  EXPECT_EQ(swMapW, 1500);
  EXPECT_EQ(swMapH, 720);
  EXPECT_EQ(LoadMapFreeSize("missing", 1, 0, 2000, 900), 0);
  EXPECT_EQ(swMapW, 1500);

  FreeMap();
  EXPECT_EQ(swMapTile, -1);
  EXPECT_EQ(mm.tiles, nullptr);
  EXPECT_EQ(mm.pixW, 0);
}

TEST_F(MapTest, ATileSetIsLoadedOnceByName) {
  WriteData("fx_1.mot", TileSetFile(20, 10, 10));
  WriteData("fx_2.mot", TileSetFile(6, 20, 20));
  WriteTwoLayouts(MapIndexEntry({0, 1}));
  ASSERT_EQ(LoadMap("fx", 1, 0, 1), 1);
  EXPECT_STREQ(mm.tileFile, "fx_1.mot");
  EXPECT_EQ(imgTile[19].w, 10);

  imgTile[0].w = 99;   // a second load of the same name is skipped
  ASSERT_EQ(LoadMap("fx", 1, 0, 1), 1);
  EXPECT_EQ(imgTile[0].w, 99);

  LoadMapTile("fx_2.mot");   // another set replaces the whole table
  EXPECT_EQ(imgTile[0].w, 20);
  EXPECT_EQ(imgTile[19].w, 0);

  LoadMapTile("nothing_here.mot");   // a missing set keeps the one loaded
  EXPECT_EQ(imgTile[0].w, 20);
  EXPECT_STREQ(mm.tileFile, "fx_2.mot");
}

}  // namespace
