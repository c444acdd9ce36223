// hud_ready_test.cpp — the start overlay's timing, its sounds and the slide
// of the HUD it drives; the gauge; the warnings; the minimap's dots.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/hud.h"
#include "player/champion.h"
#include "player/flags.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Frame takes the drawing function as an argument, so a test can draw one part of the HUD by
// itself and count its sprites without the rest getting in the way.
class HudReadyTest : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitGraphic();
    M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);
    M_LoadImageAllFromMotFile("play.mot", 2, imgPlay, kImageSetCap);
    M_LoadImageAllFromMotFile("clear.mot", 0, imgClear, kImageSetCap);
    InitTowerAll();
    mg.screenW = 480.0f;
    mg.screenH = 320.0f;
    // Sound is on at full volume, since the overlay test checks which effects are played.
    g_MainVolume = 1.0f;
    mg.soundMute = 0;
  }
  static void Frame(void (*draw)()) {
    Eng_RemoveAllChildren();
    InitMBtn();
    InitPlayFXFrame();
    draw();
  }
  // Names come back in the order the effects were played, and audio events of other kinds are
  // passed over.
  static std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (int i = 0; i < Eng_AudioEventCount(); ++i) {
      const EngAudioEvent* e = Eng_AudioEvent(i);
      if (std::strcmp(e->kind, "effect") == 0) names.emplace_back(e->name);
    }
    return names;
  }
  // A sprite counts as the picture when its source rectangle matches in all four values. Position,
  // scale and tint are ignored, so a picture is found wherever it is drawn.
  static int CountPicture(const _IMAGE& img) {
    int n = 0;
    for (int i = 0; i < Eng_DisplayCount(); ++i) {
      const EngSprite& s = Eng_DisplayItem(i)->sprite;
      if (!Eng_DisplayItem(i)->isLabel && s.srcX == img.x && s.srcY == img.y && s.srcW == img.w && s.srcH == img.h) ++n;
    }
    return n;
  }
};

TEST_F(HudReadyTest, TheOverlayHoldsTheHudOffScreenThenSlidesItIn) {
  StartRunning(StageFields{});
  // The battle is put back to Ready after starting, and older audio events are dropped, so the
  // overlay runs from its beginning and only its own sounds are listed.
  stBattle.phase = Ready;
  Eng_ClearAudioEvents();

  std::vector<int> shifts;
  int calls = 0;
  // The limit of 100 calls ends the loop if the phase never changes, and the ASSERT after it then
  // reports the failure.
  while (stBattle.phase == Ready && calls < 100) {
    Frame(DrawBattleUI_Ready);
    shifts.push_back(g_hud.shiftY);
    ++calls;
  }
  ASSERT_EQ(stBattle.phase, Running);
  EXPECT_EQ(calls, 18 + 26) << "17 frames of the first title, 25 of the second, one each to hand over";
  for (int i = 0; i < 18 + 17; ++i) EXPECT_EQ(shifts[i], kHudOffScreen) << i;
  const std::vector<int> slide(shifts.begin() + 18 + 17, shifts.end());
  // The first 35 of the 44 calls keep the HUD away. Over the last nine it comes in by 4 a call,
  // reaches 0 on the eighth, and the ninth hands over to the running battle.
  EXPECT_EQ(slide, (std::vector<int>{28, 24, 20, 16, 12, 8, 4, 0, 0}));
  EXPECT_EQ(g_hud.shiftX, g_hud.shiftY);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"501.ogg", "502.ogg"}));

  Frame(DrawBattleUI_Ready);
  EXPECT_EQ(g_hud.shiftY, 0) << "a running battle keeps the HUD in place";
}

TEST_F(HudReadyTest, TheEndlessModeShowsItsFloor) {
  StageFields endless;
  endless.mode = Infinity;
  StartRunning(endless);
  stBattle.floor = 7;
  Frame(DrawBattleUI_Ready);
  EXPECT_EQ(CountPicture(imgClear[4]), 1) << "the floor label at the top while running";
  EXPECT_EQ(CountPicture(imgNum[107]), 1) << "and its number";

  // Only the mode changes and the floor stays 7, so the label must depend on the mode.
  stBattle.mode = Defense;
  Frame(DrawBattleUI_Ready);
  EXPECT_EQ(CountPicture(imgClear[4]), 0);
}

TEST_F(HudReadyTest, TheGaugeFillsItsShareInIntegers) {
  struct Case {
    int value, max, fromRight;
    float x, w;
  };
  // The width is the bar's 100 times value over max, rounded down: 59 of 60 gives 98 and 1 of 3
  // gives 33. Filled from the right, that last one starts at 10 + 100 - 33 = 77. Values above max
  // stop at full, and a max of 0 draws a full bar instead of dividing.
  const Case cases[] = {
      {30, 60, 0, 10, 50},  {30, 60, 1, 60, 50},  {59, 60, 0, 10, 98}, {200, 60, 0, 10, 100},
      {-5, 60, 0, 10, 0},   {0, 0, 0, 10, 100},   {0, 0, 1, 10, 100},  {1, 3, 1, 77, 33},
  };
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    DrawBattleUIBar(10, 20, 100, 12, c.value, c.max, c.fromRight);
    // An empty gauge adds no sprite at all, so there is nothing to measure.
    if (c.w == 0) {
      EXPECT_EQ(Eng_DisplayCount(), 0) << c.value;
      continue;
    }
    ASSERT_EQ(Eng_DisplayCount(), 1) << c.value << "/" << c.max;
    const EngSprite& s = Eng_DisplayItem(0)->sprite;
    EXPECT_FLOAT_EQ(s.scaleX * 100.0f, c.w) << c.value << "/" << c.max;
    EXPECT_FLOAT_EQ(s.x, c.x) << c.value << "/" << c.max;
  }
}

TEST_F(HudReadyTest, TheGateAlarmPointsHomeOnlyFromAfar) {
  StartRunning(StageFields{});
  stBattle.homeGateHP = 50.0f;
  stBattle.homeGateMaxHP = 200.0f;
  SetCam(nullptr, 480, 320, 0, 0, swMapW, swMapH);
  struct Case {
    int camX;
    bool arrow;
  };
  // 97 and 96 sit on either side of the limit: the arrow needs a camera position above 96.
  for (const Case& c : {Case{500, true}, Case{97, true}, Case{96, false}, Case{0, false}}) {
    // Each draw takes one off the alarm, so it is set again for every case.
    stBattle.gateAlarm = 24;
    SetCamPos(c.camX, 0);
    Frame(DrawBattleUI_Warning);
    EXPECT_EQ(CountPicture(imgPlay[20]), c.arrow ? 1 : 0) << c.camX;
    EXPECT_EQ(CountPicture(imgPlay[16]), 1) << "the gate's gauge shows either way";
    EXPECT_EQ(stBattle.gateAlarm, 23);
  }
  stBattle.gateAlarm = 0;
  stBattle.championAtHome = 0;
  Frame(DrawBattleUI_Warning);
  EXPECT_EQ(CountPicture(imgPlay[16]), 0);
  // With no alarm running, the champion being at home is enough to bring up the gauge, but not the
  // arrow.
  stBattle.championAtHome = 1;
  Frame(DrawBattleUI_Warning);
  EXPECT_EQ(CountPicture(imgPlay[16]), 1);
  EXPECT_EQ(CountPicture(imgPlay[20]), 0);
}

TEST_F(HudReadyTest, TheBossBannerRunsOutWithItsTimer) {
  StartRunning(StageFields{});
  // Two draws use up the timer. The other two show that the banner stays away and that the count
  // stops at 0 instead of going negative.
  stBattle.warningTimer = 2;
  int shown = 0;
  for (int i = 0; i < 4; ++i) {
    Frame(DrawBattleUI_Warning);
    shown += CountPicture(imgPlay[17]);
  }
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(stBattle.warningTimer, 0);
}

TEST_F(HudReadyTest, TheMinimapMarksEachSideInItsColour) {
  StartRunning(StageFields{});
  swMapW = 1920;
  stBattle.fieldDepth = 240;
  InitUnitAll();
  struct Body {
    int team;
    float x, z;
  };
  // The first body is made the champion below and gets a colour of its own. The last one stands at
  // 5000 on a field 1920 wide, so it must leave no dot.
  const Body bodies[] = {{0, 500, 80}, {0, 600, 120}, {1, 900, 40}, {1, 5000, 40}};
  for (int i = 0; i < 4; ++i) {
    stUnit[i].inUse = 1;
    stUnit[i].avt.team = bodies[i].team;
    stUnit[i].avt.obj.x = bodies[i].x;
    stUnit[i].avt.obj.z = bodies[i].z;
  }
  SetChampionAvt(&stUnit[0].avt);
  _TOWER& gate = stTower[0];
  gate = _TOWER{};
  gate.inUse = 1;
  gate.isBase = 1;
  gate.side = kSideEnemy;
  gate.row = kRowEnemyGate;
  gate.db = dbTower[kRowEnemyGate];
  gate.object.x = 1856;
  _TOWER& spot = stTower[1];
  spot = _TOWER{};
  spot.inUse = 1;
  spot.db = dbTower[kRowSpot];

  Frame(DrawBattleUI_MiniMap);
  // The map shows one pixel for ten units of width, so the box is 192 wide and, centred on the 480
  // screen, starts at 144.
  const int left = 240 - 1920 / 20;
  struct Dot {
    float x, y;
    int r, g, b;
  };
  // A dot is 4 by 4, placed at x / 10 - 4 across and z / 8 - 2 down from 40. The champion at (500,
  // 80) gives 144 + 50 - 4 = 190 and 40 + 10 - 2 = 48. The rows follow the order of the unit
  // records, as the loop compares them one by one.
  const Dot expected[] = {{static_cast<float>(left + 50 - 4), 40 + 10 - 2, 0, 246, 255},
                          {static_cast<float>(left + 60 - 4), 40 + 15 - 2, 255, 252, 0},
                          {static_cast<float>(left + 90 - 4), 40 + 5 - 2, 255, 0, 0}};
  int found = 0;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngSprite& s = Eng_DisplayItem(i)->sprite;
    // Scale times 100 is the drawn size in pixels, and only the 4 by 4 dots are wanted here. The
    // box and the tower pictures are skipped.
    if (s.scaleX * 100.0f != 4.0f || s.scaleY * 100.0f != 4.0f) continue;
    ASSERT_LT(found, 3) << "the body beyond the map's end is left out";
    EXPECT_FLOAT_EQ(s.x, expected[found].x);
    // Sprite y counts up from the bottom of the 320 high screen, while the expected value counts
    // down from the top.
    EXPECT_FLOAT_EQ(s.y, 320.0f - expected[found].y);
    // Tints are held between 1 and 254, so a colour part of 0 is expected as 1 and 255 as 254,
    // while 246 stays as it is.
    EXPECT_EQ((std::vector<int>{s.tintR, s.tintG, s.tintB}),
              (std::vector<int>{std::max(1, std::min(254, expected[found].r)),
                                std::max(1, std::min(254, expected[found].g)),
                                std::max(1, std::min(254, expected[found].b))}));
    ++found;
  }
  EXPECT_EQ(found, 3);
  EXPECT_EQ(CountPicture(imgPlay[25]), 1) << "the enemy gate";
  EXPECT_EQ(CountPicture(imgPlay[27]), 0) << "spots stay off the map";
  // The unit records are shared by all tests, so the bodies are removed again.
  InitUnitAll();
}

// The box is 4 rows taller than an eighth of the depth, so a body at the
// far edge of the field still shows its whole dot inside it.
TEST_F(HudReadyTest, TheMinimapShowsABodyAtTheFarEdgeOfTheField) {
  StartRunning(StageFields{});
  const int depth = stBattle.fieldDepth;
  ASSERT_GT(depth, 0);
  stUnit[0].inUse = 1;
  stUnit[0].avt.team = 1;
  stUnit[0].avt.obj.x = 500;
  stUnit[0].avt.obj.z = static_cast<float>(depth);
  // Without a champion the enemy's dot is the only one to look for.
  SetChampionAvt(nullptr);

  Frame(DrawBattleUI_MiniMap);
  const float boxH = static_cast<float>(depth / 8 + 4);
  bool boxFound = false, dotFound = false;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngSprite& s = Eng_DisplayItem(i)->sprite;
    const float w = s.scaleX * 100.0f, h = s.scaleY * 100.0f;
    if (w == 192.0f && h == boxH) boxFound = true;
    if (w == 4.0f && h == 4.0f) {
      dotFound = true;
      const float top = 320.0f - s.y;
      EXPECT_FLOAT_EQ(top, 40 + depth / 8 - 2);
      // The box starts at 38. With a depth of 240, for example, it is 34 high and ends at 72, and
      // the dot runs from 68 to 72, so it just fits.
      EXPECT_LE(top + 4, 38 + boxH) << "the dot lies inside the box";
    }
  }
  EXPECT_TRUE(boxFound) << "a box of " << boxH << " rows";
  EXPECT_TRUE(dotFound);
  InitUnitAll();
}

}  // namespace
