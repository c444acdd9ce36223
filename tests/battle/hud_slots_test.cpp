// hud_slots_test.cpp — what the slot bars show about each slot: in battle the
// covers of cooldowns, spirit shortage, a fallen champion, spent troop places
// and a living hero; on the menu pages the hint and the remove marks.
#include <cstring>
#include <vector>

#include "battle/battle_fixture.h"
#include "magic/skill.h"
#include "player/army.h"
#include "player/champion.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

// Picture counts compare source rectangles and scales, not screen positions, so this origin has no
// bearing on them.
constexpr int kBarX = 100, kBarY = 200;

// Each test sets battle or menu state, draws one bar into the engine's display list and reads that
// list back through the counting helpers. Unit 0 stands in as the champion, so a test changes his
// spirit or ailment through stUnit[0].avt.
class HudSlotsTest : public BuiltDataBattleTest {
 protected:
  // The base set-up comes first because the picture tables are loaded from the built data. The
  // champion is registered before the battle starts, and the troop places are set after
  // StartRunning so that the start of the battle cannot overwrite them.
  void SetUp() override {
    BuiltDataBattleTest::SetUp();
    InitGraphic();
    M_LoadImageAllFromMotFile("play.mot", 0, imgNum, kImageSetCap);
    M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu, kImageSetCap);
    M_LoadImageAllFromMotFile("menu.mot", 1, imgMenuIcon, kImageSetCap);
    M_LoadImageAllFromMotFile("menu.mot", 2, imgMenuIcon2, kImageSetCap);
    _UNIT& u = stUnit[0];
    u = _UNIT{};
    u.inUse = 1;
    u.avt.hp = u.avt.maxHp = 500.0f;
    u.avt.mp = u.avt.maxMp = 300.0f;
    SetChampionAvt(&u.avt);
    StartRunning(StageFields{});
    // A limit of zero would leave no room and put every troop slot in the used-up state, so 3
    // places are assumed then.
    stBattle.troopLimit = stBattle.troopLimit > 0 ? stBattle.troopLimit : 3;
    stBattle.troopRoom = static_cast<float>(stBattle.troopLimit);
    stBattle.troopsInUse = 0.0f;
    ResetSlotSkills();
  }
  // cooldown is the full length of the wait; the part still to run is kept apart in
  // stBattle.skillCooldown.
  void FillSkillSlot(int slot, int skill, int cost, int cooldown) {
    gm.skillSlot[slot] = skill;
    SlotSkill[slot].mpCost = cost;
    SlotSkill[slot].cooldown = cooldown;
  }
  // The display list is emptied first, so that a count taken afterwards belongs to this one draw.
  // A menu of 0 draws the battle form of the bar, 1 the menu form.
  static void Draw(void (*bar)(int, int, int), int menu) {
    Eng_RemoveAllChildren();
    InitMBtn();
    bar(kBarX, kBarY, menu);
  }
  // Pictures are told apart by source rectangle alone, so two pictures with the same rectangle
  // would be counted together.
  static int CountPicture(const _IMAGE& img) {
    int n = 0;
    for (int i = 0; i < Eng_DisplayCount(); ++i) {
      const EngDisplayItem* item = Eng_DisplayItem(i);
      const EngSprite& s = item->sprite;
      if (!item->isLabel && s.srcX == img.x && s.srcY == img.y && s.srcW == img.w && s.srcH == img.h) ++n;
    }
    return n;
  }
  // Heights of the untextured-looking covers: the fill square stretched
  // over a 40-wide slot.
  static std::vector<int> CoverHeights() {
    // Heights are returned in display order, and the tests compare the whole vector, so the order
    // and number of covers matter as well as their sizes.
    std::vector<int> heights;
    for (int i = 0; i < Eng_DisplayCount(); ++i) {
      const EngDisplayItem* item = Eng_DisplayItem(i);
      const EngSprite& s = item->sprite;
      if (item->isLabel || s.srcX != imgRect[0].x || s.srcY != imgRect[0].y || s.srcW != imgRect[0].w) continue;
      // Scales are rounded to hundredths, so a float just below 0.40 still counts as 40; fills of
      // another width are left out.
      if (static_cast<int>(s.scaleX * 100.0f + 0.5f) != 40) continue;
      heights.push_back(static_cast<int>(s.scaleY * 100.0f + 0.5f));
    }
    return heights;
  }
  // Each font takes ten consecutive entries of imgNum: font 2 is entries 20 to 29.
  static int DigitsOfFont(int font) {
    int n = 0;
    for (int d = 0; d < 10; ++d) n += CountPicture(imgNum[10 * font + d]);
    return n;
  }
};

// A cooldown covers its remaining share of the 40-high slot: 5 of 20 gives 40 * 5 / 20 = 10. A
// stun or a fallen champion replaces that with one full cover instead of adding a second. Only the
// spirit shortage, 10 against a cost of 30, turns the cost red.
TEST_F(HudSlotsTest, ASkillSlotShowsWhyItCannotBeCastNow) {
  struct Case {
    const char* why;
    int cooldown, castLock;
    float mp;
    int abn;
    bool down;
    std::vector<int> covers;
    bool redCost;
  };
  const std::vector<Case> cases = {
      {"ready", 0, 0, 300, 0, false, {}, false},
      {"cooling down 5 of 20 s", 5, 0, 300, 0, false, {10}, false},
      {"short of spirit", 0, 0, 10, 0, false, {40}, true},
      {"cast lock", 0, 1, 300, 0, false, {20}, false},
      {"stunned", 3, 0, 300, ABN_STUN, false, {40}, false},
      {"champion down", 5, 0, 300, 0, true, {40}, false},
  };
  for (const Case& c : cases) {
    gm.skillSlot[0] = kEmptySlot;
    FillSkillSlot(0, 6, 30, 20);
    stBattle.skillCooldown[0] = c.cooldown;
    stBattle.castLock = c.castLock;
    stBattle.championDown = c.down;
    stUnit[0].avt.mp = c.mp;
    stUnit[0].avt.abnKind = static_cast<int8_t>(c.abn);
    Draw(DrawChampSkillSlot, 0);
    EXPECT_EQ(CoverHeights(), c.covers) << c.why;
    EXPECT_EQ(DigitsOfFont(2) > 0, c.redCost) << c.why;
    EXPECT_EQ(CountPicture(imgMenuIcon[6]), 1) << c.why;
  }
}

TEST_F(HudSlotsTest, APendingTargetedSkillIsPointedAt) {
  FillSkillSlot(2, 9, 10, 0);
  // The pending skill is stored as slot number plus one, so 3 points at slot 2 and 0 means that
  // nothing is pending.
  pm.pendingSkill = 3;
  Draw(DrawChampSkillSlot, 0);
  EXPECT_EQ(CountPicture(imgMenu[155]), 1);
  pm.pendingSkill = 0;
  Draw(DrawChampSkillSlot, 0);
  EXPECT_EQ(CountPicture(imgMenu[155]), 0);
}

// A cooling slot gets two covers, a full one and one for the remaining share: 40 * 2 / 8 = 10. The
// grey picture goes with used places, a hero already out and a fallen champion, but not with a
// cooldown or a spirit shortage.
TEST_F(HudSlotsTest, ATroopSlotShowsWhyItCannotBeCalledNow) {
  struct Case {
    const char* why;
    int cooldown;
    float room;
    bool heroOut, down;
    float mp;
    bool grey;
    std::vector<int> covers;
  };
  const std::vector<Case> cases = {
      {"ready", 0, 3, false, false, 300, false, {}},
      {"cooling down 2 of 8 s", 2, 3, false, false, 300, false, {40, 10}},
      {"places used up", 0, 0, false, false, 300, true, {40}},
      {"its hero is out", 0, 3, true, false, 300, true, {40}},
      {"champion down", 0, 3, false, true, 300, true, {40}},
      {"short of spirit", 0, 3, false, false, 0, false, {40}},
  };
  const int kind = 6;
  for (const Case& c : cases) {
    gm.troopSlot[0] = kind;
    stBattle.troopCooldown[0] = c.cooldown;
    stBattle.troopDelay[0] = 8;
    stBattle.troopRoom = c.room;
    // This flag is indexed by troop kind, not by slot.
    stBattle.heroOnField[kind] = c.heroOut;
    stBattle.championDown = c.down;
    stUnit[0].avt.mp = c.mp;
    if (c.mp == 0 && GetTroopUseMP(kind) <= 0) continue;   // a kind that costs nothing is never short
    Draw(DrawTroopSlot, 0);
    EXPECT_EQ(CountPicture(imgMenu[152]), c.grey ? 1 : 0) << c.why;
    EXPECT_EQ(CoverHeights(), c.covers) << c.why;
    EXPECT_EQ(CountPicture(imgMenu[153]), 1) << "the bar's board behind the battle's troop slots";
  }
}

TEST_F(HudSlotsTest, MenuPagesHintAtTheFreeSlotAndMarkWhatCanBeRemoved) {
  g.state = GS_HERO;
  FillSkillSlot(0, 5, 20, 0);
  gm.skillLevel[7] = 1;
  struct Case {
    int cursor;
    int glowingSlots;
  };
  // The glow breathes through four alpha levels on every free slot while the
  // selected skill could go there.
  for (const Case& c : {Case{7, 4}, Case{5, 0}, Case{8, 0}, Case{2, 0}}) {
    g.skillCursor = c.cursor;
    int glows = 0;
    for (int f = 0; f < 4; ++f) {
      swFrame = f;
      Draw(DrawChampSkillSlot, 1);
      glows += CountPicture(imgMenu[156]);
    }
    EXPECT_EQ(glows, c.glowingSlots * 4) << c.cursor;
  }

  Draw(DrawChampSkillSlot, 1);
  EXPECT_TRUE(CoverHeights().empty()) << "the menu shows no battle covers";
  // The cancel functions are called without Draw, so the list is emptied by hand before each;
  // otherwise the two troop marks would be added to the single skill mark.
  Eng_RemoveAllChildren();
  gm.troopSlot[0] = 1;
  gm.troopSlot[1] = 3;
  DrawTroopSlotCancel(kBarX, kBarY);
  EXPECT_EQ(CountPicture(imgMenu[154]), 2);
  Eng_RemoveAllChildren();
  DrawChampSkillSlotCancel(kBarX, kBarY);
  EXPECT_EQ(CountPicture(imgMenu[154]), 1);
}

}  // namespace
