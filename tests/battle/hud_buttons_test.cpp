// hud_buttons_test.cpp — the buttons the battle HUD registers for the play
// screen's keys, mode by mode, with the champion standing and fallen, and
// the plant-flag button on free and taken spots.
#include <algorithm>
#include <cstring>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/hud.h"
#include "player/champion.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

// Comparing whole rectangles lets one EXPECT_EQ check place and size together. A rectangle of four
// -1 values stands for a button that isn't there, as RectOf returns it.
struct Rect {
  int x, y, w, h;
  bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// Each test sets battle state by hand, calls Frame to redraw the HUD, and then reads the button
// table through Keys, Has, RectOf or TapKey. These helpers see only what the last Frame
// registered, so a state change shows up only after another Frame.
class HudButtonsTest : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitGraphic();
    M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);
    M_LoadImageAllFromMotFile("play.mot", 1, imgNumIcon, kImageSetCap);
    M_LoadImageAllFromMotFile("play.mot", 2, imgPlay, kImageSetCap);
    M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu, kImageSetCap);
    M_LoadImageAllFromMotFile("clear.mot", 0, imgClear, kImageSetCap);
    InitTowerAll();
    _UNIT& u = stUnit[0];
    // The record is wiped before it is filled, so no revival countdown or other value from earlier
    // use reaches the test. Full health makes the champion a standing one.
    u = _UNIT{};
    u.inUse = 1;
    u.avt.hp = u.avt.maxHp = 500.0f;
    u.avt.mp = u.avt.maxMp = 100.0f;
    SetChampionAvt(&u.avt);
    StageFields defense;
    defense.waveTotal = 10;
    StartRunning(defense);
    stBattle.troopLimit = 3;
    gm.stage = 4;
    // All ten slots are filled, troops with 0 to 4 and skills with 4 to 8, so both bars have five
    // buttons to register.
    for (int i = 0; i < 5; ++i) {
      gm.skillSlot[i] = 4 + i;
      gm.troopSlot[i] = i;
    }
  }

  static void Frame() {
    // The display list and the button table are emptied before drawing, so whatever the tests find
    // afterwards comes from this single DrawBattleUI call.
    Eng_RemoveAllChildren();
    InitMBtn();
    ++swFrame;
    DrawBattleUI();
  }
  static std::vector<int> Keys() {
    std::vector<int> keys;
    for (const MBtnEntry& b : MBtn) {
      if (b.used) keys.push_back(b.key);
    }
    // Sorting makes the comparison independent of the order in which the HUD registers its
    // buttons. Duplicates are kept, so a key registered twice would still break an exact match.
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  static bool Has(int key) {
    const std::vector<int> keys = Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  // The first used entry with the key wins. A width of -1 tells the caller that there is none.
  static Rect RectOf(int key) {
    for (const MBtnEntry& b : MBtn) {
      if (b.used && b.key == key) return {b.x, b.y, b.w, b.h};
    }
    return {-1, -1, -1, -1};
  }
  // The key a finger lifted at (x, y) sends.
  static int TapKey(int x, int y) {
    // The press has to come before the lift. Its own result is dropped, and only what the lift
    // returns counts as the tapped key.
    CheckMBtn(x, y, 1);
    return CheckMBtn(x, y, 3);
  }

  // A flag spot under the champion, with a flag of that side on it or none.
  _TOWER* SpotWithFlag(int flagSide) {
    // Record 0 becomes the spot and record 1 its flag, whatever they held before. A negative side
    // leaves the spot without a flag.
    _TOWER* spot = &stTower[0];
    *spot = _TOWER{};
    spot->inUse = 1;
    spot->row = kRowSpot;
    spot->db = dbTower[kRowSpot];
    spot->spotFlag = kNoTower;
    if (flagSide >= 0) {
      _TOWER* flag = &stTower[1];
      *flag = _TOWER{};
      flag->inUse = 1;
      flag->index = 1;
      flag->side = flagSide;
      flag->row = flagSide == kSideEnemy ? kRowFirstEnemyFlag : kRowFirstPlantable;
      flag->db = dbTower[flag->row];
      // The link is an index into stTower, not a pointer, so 1 has to match the record the flag
      // was built in.
      spot->spotFlag = 1;
    }
    // The spot is handed to the champion directly, so the champion's position plays no part in
    // these tests.
    pm.spotUnderChampion = spot;
    return spot;
  }
};

std::vector<int> Range(int first, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}

TEST_F(HudButtonsTest, ARunningBattleOffersPauseShopEagleEyeAndBothSlotBars) {
  Frame();
  // Pause is 3, the shop 26 and the eagle eye 27, and the slot bars add 54 to 58 for troops and 59
  // to 63 for skills. The lists must match exactly, so a fourteenth button fails the test as
  // surely as a missing one.
  std::vector<int> expected = {3, 26, 27};
  for (int k : Range(54, 5)) expected.push_back(k);
  for (int k : Range(59, 5)) expected.push_back(k);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Keys(), expected);

  EXPECT_EQ(RectOf(3), (Rect{2, 2, 38, 38}));
  EXPECT_EQ(RectOf(26), (Rect{480 - 55, 320 - 54, 55, 54}));
  EXPECT_EQ(RectOf(27).w, 38);
  EXPECT_EQ(RectOf(27).h, 35);
  for (int i = 0; i < 5; ++i) {
    const Rect troop = RectOf(54 + i);
    const Rect skill = RectOf(59 + i);
    EXPECT_EQ(troop.w, 40);
    EXPECT_EQ(skill.h, 40);
    EXPECT_EQ(troop.x, 8 + 41 * i) << "troop slots 41 apart from the bar's left + 8";
    // Skill slots are measured from the first one, so the bar's own left edge isn't fixed here.
    // The two checks after the loop only keep it between the troop bar and the shop: the last
    // troop slot ends at 8 + 41 * 4 + 40 = 212.
    EXPECT_EQ(skill.x - RectOf(59).x, 41 * i);
    EXPECT_EQ(troop.y, 320 - 54 + 7);
    EXPECT_EQ(skill.y, 320 - 54 + 7);
  }
  EXPECT_LT(RectOf(63).x + 40, RectOf(26).x) << "the skill bar stops short of the shop";
  EXPECT_LT(RectOf(58).x + 40, RectOf(59).x);
  EXPECT_EQ(TapKey(RectOf(61).x + 20, RectOf(61).y + 20), 61);
}

TEST_F(HudButtonsTest, EndlessAndTheFirstLessonFightWithSkillsAlone) {
  struct Case {
    int mode, campaign, stage;
    bool troops;
  };
  // The rows with stage 0 show that the lesson without troops is Champion mode in campaign 1 only:
  // the same stage in campaign 2, or in Defense mode, keeps its troop bar. Infinity has none even
  // at stage 4.
  const Case cases[] = {
      {Infinity, 1, 4, false}, {Champion, 1, 0, false}, {Champion, 1, 1, true}, {Champion, 2, 0, true},
      {Defense, 1, 0, true},   {Attack, 1, 3, true},
  };
  for (const Case& c : cases) {
    stBattle.mode = c.mode;
    gm.campaign = c.campaign;
    gm.stage = c.stage;
    Frame();
    EXPECT_EQ(Has(54), c.troops) << c.mode << " " << c.stage;
    EXPECT_TRUE(Has(59)) << c.mode;
  }
}

TEST_F(HudButtonsTest, AFallenChampionsCountdownMakesTheScreenTheRevivalButton) {
  stBattle.championDown = 1;
  stUnit[0].avt.hp = 0.0f;
  stUnit[0].reviveSec = 10;
  Frame();
  EXPECT_EQ(RectOf(34), (Rect{0, 0, 480, 320}));
  EXPECT_EQ(TapKey(240, 150), 34);
  // This point lies inside both the full-screen revival button and the pause button at (2, 2, 38,
  // 38), so it checks which of two overlapping buttons gets the tap.
  EXPECT_EQ(TapKey(20, 20), 3) << "the pause button stays on top";

  // The flag is carried over both frames, so finding the label in either one is enough.
  bool prompt = false;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (item->isLabel && std::strcmp(item->label.text, "Touch Screen!") == 0) prompt = true;
  }
  Frame();   // the prompt blinks: shown on one of two four-frame halves
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (item->isLabel && std::strcmp(item->label.text, "Touch Screen!") == 0) prompt = true;
  }
  EXPECT_TRUE(prompt);

  // The champion is still down with no health here. Only the countdown has ended, which shows that
  // the button depends on it and not on the fall alone.
  stUnit[0].reviveSec = 0;
  Frame();
  EXPECT_FALSE(Has(34)) << "no countdown, no offer";
}

TEST_F(HudButtonsTest, ThePlantFlagButtonNeedsASpotThatTakesThePlayersFlag) {
  struct Case {
    bool spot;
    int flagSide;   // -1 no flag on it
    int campaign, stage;
    bool barOpen;
    bool shown;
  };
  // The first two rows are the accepted ones: a bare spot and a spot with the player's own flag.
  // Each later row changes one thing from the first, namely an enemy flag, no spot, stage 0 of
  // campaign 1, or a bar already open, and that alone hides the button.
  const Case cases[] = {
      {true, -1, 1, 4, false, true},          {true, kSidePlayer, 1, 4, false, true},
      {true, kSideEnemy, 1, 4, false, false}, {false, -1, 1, 4, false, false},
      {true, -1, 1, 0, false, false},         {true, -1, 1, 4, true, false},
  };
  for (const Case& c : cases) {
    // Towers and the spot pointer are reset for each case, or the flag of the case before would
    // still be under the champion.
    InitTowerAll();
    pm.spotUnderChampion = nullptr;
    if (c.spot) SpotWithFlag(c.flagSide);
    gm.campaign = c.campaign;
    gm.stage = c.stage;
    stBattle.flagBarOpen = c.barOpen;
    // 8 is the fully risen position, so an open bar is drawn at rest and not partway up.
    pm.flagBarSlide = c.barOpen ? 8 : 0;
    Frame();
    EXPECT_EQ(Has(25), c.shown) << c.spot << " " << c.flagSide << " " << c.stage;
    EXPECT_EQ(stBattle.flagButtonShown != 0, c.shown);
  }
}

TEST_F(HudButtonsTest, ThePlantFlagButtonsBlinkRestartsWhenItReturns) {
  SpotWithFlag(-1);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(stBattle.flagButtonFrame, 5);
  // One frame off the spot must drop the count. Without that, the next frame on a spot would
  // continue from 5 instead of starting again at 1.
  pm.spotUnderChampion = nullptr;
  Frame();
  SpotWithFlag(-1);
  Frame();
  EXPECT_EQ(stBattle.flagButtonFrame, 1);
}

TEST_F(HudButtonsTest, TheFlagBarRisesOnTheSpotAndClosesOffIt) {
  SpotWithFlag(-1);
  stBattle.flagBarOpen = 1;
  std::vector<int> slides;
  for (int i = 0; i < 10; ++i) {
    Frame();
    slides.push_back(pm.flagBarSlide);
  }
  // The bar moves one step a frame and stops at 8, so the last two frames add nothing.
  EXPECT_EQ(slides, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8}));

  // Nothing but the spot is taken away. The HUD itself lowers the bar a step a frame and clears
  // flagBarOpen, which the test never touches again.
  pm.spotUnderChampion = nullptr;   // the champion walked off
  slides.clear();
  for (int i = 0; i < 9; ++i) {
    Frame();
    slides.push_back(pm.flagBarSlide);
  }
  EXPECT_EQ(slides, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(stBattle.flagBarOpen, 0);
}

// The flag bar rises where the slot bars stand: once it is out, a tap on
// each flag reaches that flag, the slot bars and the shop button have sunk
// below the screen's edge, and the troop counter stands above the bar.
TEST_F(HudButtonsTest, TheRisenFlagBarIsNeverCoveredByTheSlotBarsOrTheShop) {
  SpotWithFlag(-1);
  stBattle.flagBarOpen = 1;
  // Eight frames are exactly what the bar needs to rise from 0 to 8.
  for (int i = 0; i < 8; ++i) Frame();
  ASSERT_EQ(pm.flagBarSlide, 8);
  for (int kind = 0; kind < kPlantableKinds; ++kind) {
    const Rect r = RectOf(KEY_FLAG_KIND + kind);
    ASSERT_GE(r.w, 0) << "flag kind " << kind;
    EXPECT_EQ(TapKey(r.x + r.w / 2, r.y + r.h / 2), KEY_FLAG_KIND + kind) << "flag kind " << kind;
  }
  for (const int key : {KEY_SKILL_SLOT, KEY_TROOP_SLOT, KEY_SHOP}) {
    // A bar may either leave its buttons out, which gives a width of -1, or keep them at or below
    // the screen's bottom edge. The first slot speaks for its whole bar, as the slots share one y.
    const Rect r = RectOf(key);
    if (r.w >= 0) EXPECT_GE(r.y, scrHeight) << "key " << key << " stays on the screen";
  }

  // Back down, the slots come back where they were.
  pm.spotUnderChampion = nullptr;
  // Eight frames lower the bar and the ninth draws it at rest.
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_LT(RectOf(KEY_TROOP_SLOT).y, scrHeight);
  EXPECT_LT(RectOf(KEY_SHOP).y, scrHeight);
}

TEST_F(HudButtonsTest, TheInfoBoxSlidesInWithAPickAndForgetsItOnceOut) {
  SpotWithFlag(-1);
  stBattle.flagPicked = 1;
  stBattle.pickedFlag = 3;
  // Two frames more than the slide has steps, so this also shows that it holds at 8.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(stBattle.infoBoxSlide, 8);

  // The champion's fall sends the box out at two steps a frame, 8 to 0 in four frames. The pick is
  // checked only after the box is fully out.
  stBattle.championDown = 1;
  std::vector<int> slides;
  for (int i = 0; i < 4; ++i) {
    Frame();
    slides.push_back(stBattle.infoBoxSlide);
  }
  EXPECT_EQ(slides, (std::vector<int>{6, 4, 2, 0}));
  EXPECT_EQ(stBattle.flagPicked, 0);
  EXPECT_EQ(stBattle.pickedFlag, -1);
}

TEST_F(HudButtonsTest, NothingIsDrawnOrOfferedUnderTheShop) {
  // Frame has emptied both tables, so any button or sprite found here could only come from the HUD
  // drawing under the open shop.
  stBattle.shopOpen = 1;
  Frame();
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(Eng_DisplayCount(), 0);
}

}  // namespace
