// hud_items_test.cpp — the HUD's item slots: a button for each slot that
// holds an owned item, none for an empty or used-up slot, and a press that
// uses the item and empties the slot with the last one.
#include <algorithm>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/hud.h"
#include "flow/flow.h"
#include "items/items.h"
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
#include "units/units.h"

namespace {

// The fixture empties the skill and troop slots, so the tests deal with item slots alone. As in
// play, Frame fills the button table and KeyGame acts on the key left in swKey.
class HudItemsTest : public BuiltDataBattleTest {
 protected:
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitGraphic();
    M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);
    M_LoadImageAllFromMotFile("play.mot", 2, imgPlay, kImageSetCap);
    M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu, kImageSetCap);
    M_LoadImageAllFromMotFile("clear.mot", 0, imgClear, kImageSetCap);
    InitTowerAll();
    _UNIT& u = stUnit[0];
    u = _UNIT{};
    u.inUse = 1;
    // The champion starts well below the maximum of 500, which leaves room for the full 100 points
    // an item gives back.
    u.avt.hp = 100.0f;
    u.avt.maxHp = 500.0f;
    u.avt.mp = u.avt.maxMp = 100.0f;
    SetChampionAvt(&u.avt);
    StageFields defense;
    defense.waveTotal = 10;
    StartRunning(defense);
    for (int i = 0; i < 5; ++i) {
      gm.skillSlot[i] = -1;
      gm.troopSlot[i] = -1;
    }
  }

  static void Frame() {
    Eng_RemoveAllChildren();
    InitMBtn();
    ++swFrame;
    DrawBattleUI();
  }
  // A key without a button yields a blank entry, whose used field reads as false.
  static MBtnEntry ButtonOf(int key) {
    for (const MBtnEntry& b : MBtn) {
      if (b.used && b.key == key) return b;
    }
    return MBtnEntry{};
  }
};

TEST_F(HudItemsTest, OnlySlotsHoldingOwnedItemsArePressableAtTheLeftEdge) {
  SetItemCount(1, 2);
  // A slot stores the item's number plus one, because 0 means an empty slot. Item 1 is therefore
  // stored as 2.
  SetItemSlot(0, 1 + 1);
  SetItemCount(4, 0);
  SetItemSlot(1, 4 + 1);   // used up
  SetItemSlot(2, 0);
  Frame();
  const MBtnEntry first = ButtonOf(KEY_ITEM_SLOT);
  ASSERT_TRUE(first.used);
  EXPECT_EQ(first.x, 4);
  EXPECT_EQ(first.y, 66);
  EXPECT_EQ(first.w, 44);
  EXPECT_EQ(first.h, 44);
  EXPECT_FALSE(ButtonOf(KEY_ITEM_SLOT + 1).used);
  // Nobody pressed anything: drawing the HUD is what clears a slot whose item count is 0.
  EXPECT_EQ(gm.itemSlot[1], 0) << "a used-up slot is emptied";
  EXPECT_FALSE(ButtonOf(KEY_ITEM_SLOT + 2).used);

  SetItemCount(4, 1);
  SetItemSlot(2, 4 + 1);
  Frame();
  // Slots run down the left edge 54 apart, so slot 2 lies at 66 + 108 = 174.
  EXPECT_EQ(ButtonOf(KEY_ITEM_SLOT + 2).y, 66 + 2 * 54);
}

TEST_F(HudItemsTest, PressingASlotUsesTheItemAndTheLastOneEmptiesIt) {
  SetItemCount(1, 1);
  SetItemSlot(0, 1 + 1);
  Frame();
  // Health is read before the press, so the check is on the gain: 100 becomes 200.
  const float hp = GetChampionAvt()->hp;
  swKey = KEY_ITEM_SLOT;
  KeyGame();
  EXPECT_FLOAT_EQ(GetChampionAvt()->hp, hp + 100.0f);
  EXPECT_EQ(gm.itemCount[1], 0);
  // The slot is already empty before the next Frame, so the press clears it and doesn't leave that
  // to the drawing.
  EXPECT_EQ(gm.itemSlot[0], 0);
  Frame();
  EXPECT_FALSE(ButtonOf(KEY_ITEM_SLOT).used);
}

}  // namespace
