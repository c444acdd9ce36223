// world_map_test.cpp — the world map: what entering it opens and selects,
// its keys and where they lead, the scroll and its clamps, the stage bar's
// roster and texts, the enemy popup's slide, and a headless screenshot of
// the map with and without the popup that checks every drawn picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "menus/menus.h"
#include "menus_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/fonts.h"
#include "support/display_list.h"
#include "support/game_reset.h"
#include "units/units.h"

namespace {

class WorldMapTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    ResetGameTo(RecordScope::Game);
    InitHeroInfo();
    ResetTouch();
    SetStagePosition(1, 0);
    SetGameState(GS_WORLDMAP);
  }

  // One frame of the map as the frame loop runs it: buttons cleared, drawn.
  void Frame() {
    Eng_RemoveAllChildren();
    InitMBtn();
    PlayWorldMap();
    ++swFrame;
  }

  void Press(int key) {
    swKey = key;
    KeyWorldMap();
    swKey = 0;
  }

  static bool HasButton(int key) {
    for (const MBtnEntry& b : MBtn) {
      if (b.used && b.key == key) return true;
    }
    return false;
  }

  static bool HasLabel(const std::string& text) {
    for (const EngDisplayItem& l : Labels()) {
      if (text == l.label.text) return true;
    }
    return false;
  }

  static bool Played(const std::string& name) {
    const std::vector<std::string> e = Effects();
    return std::find(e.begin(), e.end(), name) != e.end();
  }
};

TEST_F(WorldMapTest, AFreshSaveOpensAndSelectsStageOne) {
  Frame();
  EXPECT_EQ(g.step, MAP_RUN);
  EXPECT_EQ(gm.stageScore[1][1], 1);
  EXPECT_EQ(g.cursor, 1);
  EXPECT_EQ(g_worldMapScollX, 0.0f);   // spot 1 is near the left edge: clamped at 0
  EXPECT_EQ(gm.stageScore[1][kInfinitySpot], 0);
}

TEST_F(WorldMapTest, ClearingStageThirtyOpensTheEndlessStage) {
  struct Case {
    int stage30, stage31Before, stage31After;
  };
  const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {500, 0, 1}, {500, 7, 7}};
  for (const Case& c : cases) {
    ResetGameTo(RecordScope::Game);
    SetStagePosition(1, 30);
    gm.stageScore[1][30] = c.stage30;
    gm.stageScore[1][31] = c.stage31Before;
    SetGameState(GS_WORLDMAP);
    Frame();
    EXPECT_EQ(gm.stageScore[1][31], c.stage31After) << "stage 30 score " << c.stage30;
    EXPECT_EQ(g.cursor, 30);
  }
}

TEST_F(WorldMapTest, TheSelectedSpotIsCentredWithinTheMap) {
  struct Case {
    int spot;
    float scroll;
  };
  // 480 wide: the scroll runs from 480 - 1020 = -540 to 0.
  const Case cases[] = {{1, 0.0f}, {10, 240.0f - 327.0f}, {20, 240.0f - 620.0f}, {30, -540.0f}, {31, -540.0f}};
  for (const Case& c : cases) EXPECT_EQ(WorldMapScrollFor(c.spot), c.scroll) << "spot " << c.spot;

  gm.stageScore[1][20] = 1;
  SetStagePosition(1, 20);
  SetGameState(GS_WORLDMAP);
  Frame();
  EXPECT_EQ(g_worldMapScollX, 240.0f - 620.0f);
}

TEST_F(WorldMapTest, GoLeadsToTheChampionMenuOnlyFromAnOpenSpot) {
  Frame();
  Press(KEY_MAP_SPOT + 4);   // spot 5, locked
  EXPECT_EQ(g.cursor, 5);
  EXPECT_TRUE(Played("615.ogg"));
  Frame();
  EXPECT_FALSE(HasButton(KEY_GO));   // the title bar shows a disabled arrow instead
  Press(KEY_GO);
  EXPECT_EQ(g.step, MAP_RUN);
  EXPECT_EQ(gm.stage, 0);

  gm.stageScore[1][5] = 1;
  Frame();
  EXPECT_TRUE(HasButton(KEY_GO));
  Press(KEY_GO);
  EXPECT_EQ(gm.stage, 5);
  EXPECT_EQ(g.step, MAP_LEAVE_HERO);
  EXPECT_TRUE(Played("618.ogg"));
  Frame();
  EXPECT_EQ(g.state, GS_HERO);
}

TEST_F(WorldMapTest, BackClosesTheCurtainThenShowsTheTitle) {
  Frame();
  Press(KEY_BACK);
  EXPECT_EQ(g.step, MAP_LEAVE_TITLE);
  int frames = 0;
  while (g.state == GS_WORLDMAP && frames < 40) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(g.state, GS_TITLE);
  EXPECT_GT(frames, 1);   // the curtain takes its frames to close
}

TEST_F(WorldMapTest, MapKeysWaitForTheRunningStep) {
  // Keys of the frame before the map has entered do nothing.
  Press(KEY_MAP_SPOT + 2);
  EXPECT_EQ(g.step, MAP_ENTER);
  EXPECT_EQ(g.cursor, 0);
}

TEST_F(WorldMapTest, ArrowsGlideTheMapAndTheScrollStaysInRange) {
  Frame();
  EXPECT_FALSE(HasButton(KEY_MAP_SCROLL_LEFT));   // at the left edge
  EXPECT_TRUE(HasButton(KEY_MAP_SCROLL_RIGHT));
  Press(KEY_MAP_SCROLL_RIGHT);
  EXPECT_EQ(g_worldMapMoveScrollX, -60.0f);
  float last = g_worldMapScollX;
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_LE(g_worldMapScollX, last);
    last = g_worldMapScollX;
  }
  EXPECT_LT(g_worldMapScollX, -100.0f);
  EXPECT_EQ(g_worldMapMoveScrollX, 0.0f);   // the glide has died away
  EXPECT_TRUE(HasButton(KEY_MAP_SCROLL_LEFT));

  for (int i = 0; i < 20; ++i) {
    Press(KEY_MAP_SCROLL_RIGHT);
    Frame();
  }
  EXPECT_EQ(g_worldMapScollX, -540.0f);
  EXPECT_FALSE(HasButton(KEY_MAP_SCROLL_RIGHT));

  for (int i = 0; i < 20; ++i) {
    Press(KEY_MAP_SCROLL_LEFT);
    Frame();
  }
  EXPECT_EQ(g_worldMapScollX, 0.0f);
}

TEST_F(WorldMapTest, TheMapFollowsADraggingFinger) {
  Frame();
  mTouch.state = TOUCH_BEGAN;
  mTouch.x = 300;
  Frame();
  EXPECT_EQ(g_worldMapScollX, 0.0f);   // the first contact only remembers the finger
  mTouch.state = TOUCH_MOVED;
  mTouch.x = 260;
  Frame();
  EXPECT_EQ(g_worldMapScollX, -40.0f);
  mTouch.x = 200;
  Frame();
  EXPECT_EQ(g_worldMapScollX, -100.0f);
  mTouch.state = TOUCH_ENDED;
  Frame();
  EXPECT_LT(g_worldMapScollX, -100.0f);   // it glides on after release
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(g_worldMapMoveScrollX, 0.0f);

  // With the enemy popup open the map holds still.
  const float held = g_worldMapScollX;
  g_dbStage[1].list0Count = 1;
  g_dbStage[1].list0[0] = 0;
  Press(KEY_MAP_ENEMY);
  ASSERT_TRUE(g_isSelectEnemySlot);
  mTouch.state = TOUCH_BEGAN;
  mTouch.x = 300;
  Frame();
  mTouch.state = TOUCH_MOVED;
  mTouch.x = 100;
  Frame();
  EXPECT_EQ(g_worldMapScollX, held);
}

TEST_F(WorldMapTest, AScreenAsWideAsTheMapCannotScroll) {
  scrWidth = 1100;
  scrCx = 550;
  EXPECT_EQ(WorldMapMinScroll(), 0.0f);
  EXPECT_EQ(WorldMapScrollFor(31), 0.0f);
  Frame();
  Press(KEY_MAP_SCROLL_RIGHT);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(g_worldMapScollX, 0.0f);
  EXPECT_FALSE(HasButton(KEY_MAP_SCROLL_LEFT));
  EXPECT_FALSE(HasButton(KEY_MAP_SCROLL_RIGHT));
}

// A stage row holding the given kinds in its three lists and a leader.
void SetStageRow(int row, std::vector<int> list0, std::vector<int> list1, std::vector<int> boss, int leader) {
  StageRecord& s = g_dbStage[row];
  std::memset(&s, 0, sizeof(s));
  s.list0Count = static_cast<int32_t>(list0.size());
  for (size_t i = 0; i < list0.size(); ++i) s.list0[i] = static_cast<int8_t>(list0[i]);
  s.list1Count = static_cast<int32_t>(list1.size());
  for (size_t i = 0; i < list1.size(); ++i) s.list1[i] = static_cast<int8_t>(list1[i]);
  s.bossCount = static_cast<int32_t>(boss.size());
  for (size_t i = 0; i < boss.size(); ++i) s.bossList[i] = static_cast<int8_t>(boss[i]);
  s.leaderKind = leader;
}

std::vector<int> Roster() {
  std::vector<int> out;
  for (const int kind : sortEnemy) {
    if (kind >= 0) out.push_back(kind);
  }
  return out;
}

TEST_F(WorldMapTest, TheRosterKeepsTheStrongestOfEachFamilyInKindOrder) {
  // Kinds 3..5 are one family (axes, ranks 0..2), 0..2 another (soldiers);
  // 18..20 have no ranks (shamans), 39 none at all.
  ASSERT_EQ(GetEnemyFamily(3), GetEnemyFamily(5));
  ASSERT_NE(GetEnemyFamily(3), GetEnemyFamily(2));
  ASSERT_EQ(GetEnemyRank(18), kNoRank);
  struct Case {
    const char* what;
    std::vector<int> list0, list1, boss;
    int leader;
    std::vector<int> roster;
  };
  const Case cases[] = {
      {"weaker then stronger", {3, 4}, {}, {}, 0, {4}},
      {"stronger then weaker", {4, 3}, {}, {}, 0, {4}},
      {"a family climbs through the lists", {3}, {4}, {5}, 0, {5}},
      {"kinds listed twice", {1, 1, 7}, {7}, {}, 0, {1, 7}},
      {"sorted by kind", {9, 0, 6}, {}, {}, 0, {0, 6, 9}},
      {"unranked kinds of one family all shown", {18, 19, 20}, {}, {}, 0, {18, 19, 20}},
      {"the leader after the sort", {9, 6}, {}, {}, 3, {6, 9, 3}},
      {"a leader stands in for its weaker kin", {0, 6}, {}, {}, 8, {0, 8}},
      {"a weaker leader is left out", {5}, {}, {}, 4, {5}},
      {"a negative entry names nothing", {-1, 2}, {}, {}, 0, {2}},
  };
  for (const Case& c : cases) {
    SetStageRow(7, c.list0, c.list1, c.boss, c.leader);
    SortStageEnemyInfo(7);
    EXPECT_EQ(Roster(), c.roster) << c.what;
  }

  // More kinds than entries: the first ten are kept.
  SetStageRow(7, {0, 3, 6, 9, 12, 15, 18, 19, 20, 21, 24, 27}, {}, {}, 0);
  SortStageEnemyInfo(7);
  EXPECT_EQ(Roster(), (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 19, 20, 21}));

  SortStageEnemyInfo(-1);
  EXPECT_TRUE(Roster().empty());
  SortStageEnemyInfo(kMaxStages);
  EXPECT_TRUE(Roster().empty());
}

TEST_F(WorldMapTest, TheStageBarShowsTheScoreOrTheLastFloor) {
  struct Case {
    int spot, score;
    const char* line;
  };
  const Case cases[] = {
      {3, 0, "High Score: 0"}, {3, 1, "High Score: 0"}, {3, 100, "High Score: 0"},
      {3, 101, "High Score: 101"}, {12, 4520, "High Score: 4520"}, {31, 9000, "Last Floor: 7"},
  };
  gm.infinityFloor = 7;
  for (const Case& c : cases) {
    gm.stageScore[1][c.spot] = c.score;
    Eng_RemoveAllChildren();
    InitMBtn();
    DrawStageTail(0, 276, c.spot);
    EXPECT_TRUE(HasLabel("Stage " + std::to_string(c.spot))) << c.spot;
    EXPECT_TRUE(HasLabel(c.line)) << c.line;
  }
}

TEST_F(WorldMapTest, TheEnemyPopupOpensOnlyForShownKindsAndSlides) {
  Frame();
  SetStageRow(1, {0, 39}, {}, {}, 0);   // 39 is beyond what the popup shows
  Frame();
  ASSERT_EQ(Roster(), (std::vector<int>{0, 39}));
  EXPECT_TRUE(HasButton(KEY_MAP_ENEMY));
  EXPECT_TRUE(HasButton(KEY_MAP_ENEMY + 1));
  EXPECT_FALSE(HasButton(KEY_MAP_ENEMY + 2));   // empty entries have no button

  Press(KEY_MAP_ENEMY + 1);
  EXPECT_FALSE(g_isSelectEnemySlot);
  Press(KEY_MAP_ENEMY + 2);
  EXPECT_FALSE(g_isSelectEnemySlot);
  Press(KEY_MAP_ENEMY);
  ASSERT_TRUE(g_isSelectEnemySlot);
  EXPECT_TRUE(Played("32.ogg"));

  // Only the popup's close button works while it is open.
  Frame();
  EXPECT_TRUE(HasButton(KEY_INFO_CLOSE));
  EXPECT_FALSE(HasButton(KEY_MAP_SPOT));
  EXPECT_FALSE(HasButton(KEY_GO));
  EXPECT_FALSE(HasLabel("Skeleton Recruit"));   // the name hides while it slides
  Frame();
  EXPECT_TRUE(HasLabel(GetLocalString("Enemy name 0")));

  Press(KEY_INFO_CLOSE);
  Frame();
  EXPECT_TRUE(g_isSelectEnemySlot);   // sliding out
  Frame();
  EXPECT_FALSE(g_isSelectEnemySlot);
  Frame();
  EXPECT_TRUE(HasButton(KEY_MAP_SPOT));

  // The back key closes the popup before it leaves the map.
  Press(KEY_MAP_ENEMY);
  Frame();
  Press(KEY_BACK);
  EXPECT_EQ(g.step, MAP_RUN);
  Frame();
  Frame();
  EXPECT_FALSE(g_isSelectEnemySlot);
}

TEST_F(WorldMapTest, TheShopOpensOverTheMapAndTheChestSellsForFiftyGold) {
  Frame();
  Press(KEY_MAP_SPOT + 2);
  Press(KEY_MAP_SHOP);
  EXPECT_EQ(gm.stage, 3);   // the shop sells for the selected stage
  EXPECT_EQ(g.state, GS_WORLDMAP);
  EXPECT_EQ(stBattle.shopOpen, 1);
  Press(KEY_BACK);   // the shop has the keys: the back key closes it, the map stays
  EXPECT_EQ(stBattle.shopOpen, 0);
  EXPECT_EQ(g.step, MAP_RUN);

  Press(KEY_MAP_CHEST);
  ASSERT_TRUE(IsSelect());
  EXPECT_STREQ(SelMenu.text, "Get Fortune!!\nValue 50 Gold.");
  swKey = KEY_YES;
  KeyWorldMap();   // the popup takes the key first
  EXPECT_TRUE(IsSelect());   // 0 gold: asked to get more
  EXPECT_STRNE(SelMenu.text, "Get Fortune!!\nValue 50 Gold.");
  swKey = KEY_NO;
  KeyWorldMap();
  EXPECT_FALSE(IsSelect());
  EXPECT_EQ(g.rewardOpen, 0);

  AddGold(80);
  Press(KEY_MAP_CHEST);
  swKey = KEY_YES;
  KeyWorldMap();
  EXPECT_FALSE(IsSelect());
  EXPECT_EQ(g.rewardOpen, 1) << "the chest opens in the reward popup";
  EXPECT_GE(GetGold(), 30) << "50 gold paid; a gold prize of the fortune table may add some back";
  EXPECT_LE(GetGold(), 30 + 200);
}

// ---------------------------------------------------------------------------
// The screenshot: every picture the map draws is real.
// ---------------------------------------------------------------------------

void ExpectEveryPictureReal(const char* what) {
  int sprites = 0;
  for (const EngDisplayItem& s : DisplayedSprites()) {
    ++sprites;
    EXPECT_GT(s.sprite.texture, 0) << what << ": sprite " << sprites << " has no texture";
    EXPECT_GT(s.sprite.srcW, 0) << what << ": sprite " << sprites;
    EXPECT_GT(s.sprite.srcH, 0) << what << ": sprite " << sprites;
  }
  EXPECT_GT(sprites, 40) << what;
}

// Distinct colours of a screenshot, and the share of its most common one.
void ExpectNotBlank(const std::string& path) {
  int w = 0, h = 0;
  uint32_t* px = Eng_ReadPNG(path.c_str(), &w, &h);
  ASSERT_NE(px, nullptr) << path;
  std::vector<uint32_t> all(px, px + static_cast<size_t>(w) * h);
  Eng_FreePNG(px);
  std::sort(all.begin(), all.end());
  size_t distinct = 0, longest = 0, run = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    run = (i > 0 && all[i] == all[i - 1]) ? run + 1 : 1;
    if (run == 1) ++distinct;
    longest = std::max(longest, run);
  }
  EXPECT_GT(distinct, 500u) << path;
  EXPECT_LT(longest, all.size() / 3) << path;
}

TEST_F(WorldMapTest, ScreenshotsShowRealArt) {
  InitFonts(1);
  M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);   // the stats' digits
  ASSERT_EQ(M_OpenLocalString("Localizable_english.txt"), 1);
  const std::string dir = "/tmp/shots-map";
  std::filesystem::create_directories(dir);
  // A campaign well under way: cleared, open and locked spots of every mode.
  ASSERT_EQ(LoadStageInfo(1), 0);
  for (int s = 0; s <= 12; ++s) gm.stageScore[1][s] = 1200 + 37 * s;
  gm.stageScore[1][13] = 1;
  SetStagePosition(1, 6);
  AddGold(3400);
  SetGameState(GS_WORLDMAP);
  for (int i = 0; i < 12; ++i) Frame();
  ExpectEveryPictureReal("world map");
  ASSERT_EQ(Eng_SaveScreenshot((dir + "/worldmap.png").c_str()), 0);
  ExpectNotBlank(dir + "/worldmap.png");

  // The popup over it with its live preview body.
  ASSERT_GE(sortEnemy[0], 0);
  Press(KEY_MAP_ENEMY);
  ASSERT_TRUE(g_isSelectEnemySlot);
  for (int i = 0; i < 4; ++i) Frame();
  ExpectEveryPictureReal("enemy popup");
  const _AVTMOT* mot = LoadAvMot(GetEnemyUnitID(sortEnemy[0]));
  ASSERT_NE(mot, nullptr);
  ASSERT_TRUE(mot->inUse);
  std::vector<int> bodyTextures;
  for (const _IMAGE& img : mot->img) {
    if (img.tex > 0) bodyTextures.push_back(g_Texture[img.tex - 1].texture);
  }
  size_t bodyPieces = 0;
  for (const EngDisplayItem& s : DisplayedSprites()) {
    if (std::find(bodyTextures.begin(), bodyTextures.end(), s.sprite.texture) != bodyTextures.end()) ++bodyPieces;
  }
  EXPECT_GT(bodyPieces, 0u) << "the preview body draws";
  ASSERT_EQ(Eng_SaveScreenshot((dir + "/worldmap_enemy.png").c_str()), 0);
  ExpectNotBlank(dir + "/worldmap_enemy.png");
  // The other tests of this program draw the texts as the code writes them.
  g_localTextNum = 0;
  g_isLocalText = false;
}

}  // namespace
