// autoplay_menus.cpp — the built-in player on the screens between battles.
// It taps start on the title, pages through the story, goes on from the
// clear and defeat screens, picks the next open stage on the world map,
// and on the way into the battle spends the gold it has earned: in the
// champion menu it learns and raises skills and fills the five skill
// slots, in the troops menu it recruits and raises troop kinds and fills
// the troop slots, then starts the battle with the troops page's right
// arrow. Every choice is one tap on a button the last frame registered.
#include <cstring>

#include "app/app.h"
#include "app/autoplay_internal.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/front_screens.h"
#include "magic/skill.h"
#include "items/items.h"
#include "menus/menus.h"
#include "menus/shop_internal.h"
#include "menus/world_map_internal.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/popup.h"
#include "render/screen.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

constexpr int kTitleWaitFrames = 30;    // the title shows a moment before start is tapped
constexpr int kStoryReadFrames = 12;    // frames a story page shows before it is turned
constexpr int kMaxMenuTaps = 400;       // a menu visit that takes more taps than this moves on
constexpr int kFirstCampaign = 1;
constexpr int kLastCampaignStage = 30;
constexpr int kMenuRunning = 1;         // g.step of the champion and troops menus at work
constexpr int kStatSkills = 4;          // skills 0..3 raise the champion's stats
constexpr int kTroopKinds = 12;

// Gold kept back from the menus for the battle: flags and a revival.
constexpr int kBattleReserve = 200;
// The share of the spendable gold the champion's skills may take; the
// troops get the rest.
constexpr int kSkillSharePercent = 50;
constexpr int kStatWeighPercent = 50;

// The shop on the world map takes at most this share of the gold above the
// battle reserve, so that the skills and troops keep the most of it.
constexpr int kShopSharePercent = 20;
constexpr int kHealStock = 2;            // heals kept in hand for a battle
constexpr int kTroopCallStock = 1;       // troop calls kept in hand
constexpr int kTroopCallRow = 11;        // the cheapest troop call
constexpr int kShopTabPotions = 1, kShopTabTroops = 2;
constexpr int kFirstPotionRow = 1, kFirstTroopRow = 11;
constexpr int kChestEvery = 5;           // the fortune chest is opened every fifth stage
constexpr int kChestPrice = 50;
constexpr int kMaxShopTaps = 60;         // a shop visit that takes more taps than this ends

// What the menus keep between decisions; cleared by MenuBot_Reset and, for
// the spending plan, each time the world map is shown.
struct MenuPlayer {
  long titleSince;
  int storyPageTapped;
  bool planned;        // the gold of this visit has been shared out
  int skillFloor;      // the champion menu spends down to this much gold
  int taps;            // taps made in this menu visit
  bool shopDone;       // the shop of this map visit is done with
  int shopBudget;      // what the shop may still spend on this visit
  int shopTaps;
  int chestStage;      // the stage the fortune chest was last opened before
};
MenuPlayer menus;

// ---------------------------------------------------------------------------
// Front screens and results
// ---------------------------------------------------------------------------

void ThinkTitle(long frame) {
  if (g.step != 1) {
    menus.titleSince = -1;
    return;
  }
  if (menus.titleSince < 0) menus.titleSince = frame;
  if (frame - menus.titleSince >= kTitleWaitFrames) Bot_TapButton(KEY_TITLE_START);
}

void ThinkStory() {
  if (g.step != 1 || introFrame < kStoryReadFrames || introStep == menus.storyPageTapped) return;
  if (Bot_TapButton(KEY_INTRO_TAP)) menus.storyPageTapped = introStep;
}

// Always on to the next stage: the menus are visited on the way there.
void ThinkClear() {
  menus.shopDone = false;
  if (g.step == CLEAR_SHOWN && g.resultStep == CLEAR_PANEL) Bot_TapButton(KEY_CLEAR_NEXT);
}

void ThinkDefeat() {
  menus.shopDone = false;
  if (g.step == DEFEAT_SHOWN && ov.step == kOverlayPanel) Bot_TapButton(KEY_TOUCH_SCREEN);
}

// ---------------------------------------------------------------------------
// The world map
// ---------------------------------------------------------------------------

int StageScore(int stage) { return gm.stageScore[kFirstCampaign][stage]; }

// A spot's button with its centre on the screen.
bool IsSpotOnScreen(int spot) {
  const MBtnEntry* b = Bot_FindButton(KEY_MAP_SPOT + spot - 1);
  if (b == nullptr) return false;
  const int cx = b->x + b->w / 2;
  return cx > 0 && cx < scrWidth;
}

// ---------------------------------------------------------------------------
// The shop and the fortune chest on the world map
// ---------------------------------------------------------------------------

// The dearest heal the shop sells that the budget pays for, or -1.
int HealToBuy() {
  int best = -1;
  for (int row = kFirstPotionRow; row < kFirstTroopRow; ++row) {
    if (GetItemType(row) != ITEM_HEAL || IsLockItem(row) != 0) continue;
    if (GetItemGold(row) > menus.shopBudget || CanBuyItem(row) == 0) continue;
    if (best < 0 || GetItemGold(row) > GetItemGold(best)) best = row;
  }
  return best;
}

int OwnedOfType(int type) {
  int n = 0;
  for (int row = 0; row < kItemRows; ++row) {
    if (GetItemType(row) == type) n += gm.itemCount[row];
  }
  return n;
}

// The next row the shop visit buys, or -1: heals first, then a troop call.
int ShopRowToBuy() {
  if (OwnedOfType(ITEM_HEAL) < kHealStock) {
    if (const int heal = HealToBuy(); heal >= 0) return heal;
  }
  if (OwnedOfType(ITEM_TROOP) < kTroopCallStock && IsLockItem(kTroopCallRow) == 0 &&
      GetItemGold(kTroopCallRow) <= menus.shopBudget && CanBuyItem(kTroopCallRow) != 0) {
    return kTroopCallRow;
  }
  return -1;
}

// An owned item that is in no slot while a slot is empty: heals first,
// then troop calls, then anything else that a battle can use.
int RowToSlot() {
  if (GetEmptyItemSlot() < 0) return -1;
  static const int kTypes[] = {ITEM_HEAL, ITEM_TROOP, ITEM_SPIRIT, ITEM_ANTIDOTE};
  for (const int type : kTypes) {
    for (int row = 0; row < kItemRows; ++row) {
      if (GetItemType(row) == type && gm.itemCount[row] > 0 && IsItemSlot(row) == 0) return row;
    }
  }
  return -1;
}

// The potions tab lists rows 1..10, the troops tab rows 11..18, each from
// its first entry.
int TabOfRow(int row) { return row >= kFirstTroopRow ? kShopTabTroops : kShopTabPotions; }
int EntryOfRow(int row) { return row - (row >= kFirstTroopRow ? kFirstTroopRow : kFirstPotionRow); }

// One tap toward the row: its tab, then its entry selected.
bool ReachRow(int row) {
  if (g_ShopList != TabOfRow(row)) return Bot_TapButton(KEY_SHOP_TAB + TabOfRow(row));
  if (stBattle.shopCursor != EntryOfRow(row)) return Bot_TapButton(KEY_SHOP_ENTRY + EntryOfRow(row));
  return false;
}

// One decision inside the open shop: buy what the visit still wants, put
// what is owned into empty slots, then close the shop.
void ThinkShop() {
  if (g.goldDialog != 0 || g.rewardOpen != 0) {
    Bot_TapButton(KEY_BACK);
    return;
  }
  if (++menus.shopTaps <= kMaxShopTaps) {
    if (const int row = ShopRowToBuy(); row >= 0) {
      if (ReachRow(row)) return;
      if (Bot_TapButton(KEY_SHOP_BUY)) {
        menus.shopBudget -= GetItemGold(row);
        return;
      }
    }
    if (const int row = RowToSlot(); row >= 0) {
      if (ReachRow(row)) return;
      // The selected entry tapped again goes into the first empty slot.
      if (Bot_TapButton(KEY_SHOP_ENTRY + EntryOfRow(row))) return;
    }
  }
  menus.shopDone = true;
  Bot_TapButton(KEY_BACK);
}

// Whether this map visit opens the shop: only when it has something to buy
// or to put into a slot.
bool WantsShop() {
  if (menus.shopDone) return false;
  const int spendable = GetGold() > kBattleReserve ? GetGold() - kBattleReserve : 0;
  menus.shopBudget = spendable * kShopSharePercent / 100;
  menus.shopTaps = 0;
  if (ShopRowToBuy() < 0 && RowToSlot() < 0) {
    menus.shopDone = true;
    return false;
  }
  return true;
}

// Every few stages, with gold to spare, the fortune chest is opened.
bool WantsChest() {
  const int next = MenuBot_NextStage();
  if (next <= 0 || next % kChestEvery != 0 || menus.chestStage == next) return false;
  if (GetGold() < kBattleReserve + kChestPrice) return false;
  menus.chestStage = next;
  return true;
}

void ThinkWorldMap() {
  menus.planned = false;
  menus.taps = 0;
  if (g.step == MAP_RUN && stBattle.shopOpen != 0) {
    ThinkShop();
    return;
  }
  // A daily gift or a reward over the map is taken, as a player would.
  if (g.step == MAP_RUN && (g.dailyBonusDue != 0 || g.rewardOpen != 0)) {
    // A fortune chest's prize comes in a closed box that is opened first.
    if (!Bot_TapButton(KEY_GIFT_RECEIVE)) Bot_TapButton(KEY_CHEST_OPEN);
    return;
  }
  if (g.step != MAP_RUN || g_SelectStageFrame < kWorldMapEntryFrames || IsWorldMapCovered()) return;
  if (WantsShop()) {
    Bot_TapButton(KEY_MAP_SHOP);
    return;
  }
  if (WantsChest()) {
    Bot_TapButton(KEY_MAP_CHEST);
    return;
  }
  const int target = MenuBot_NextStage();
  if (target <= 0) return;
  if (g.cursor == target) {
    Bot_TapButton(KEY_GO);
    return;
  }
  if (IsSpotOnScreen(target)) {
    Bot_TapButton(KEY_MAP_SPOT + target - 1);
    return;
  }
  // Off the screen: the map is scrolled toward it.
  const MBtnEntry* b = Bot_FindButton(KEY_MAP_SPOT + target - 1);
  const bool right = b != nullptr && b->x >= scrWidth;
  Bot_TapButton(right ? KEY_MAP_SCROLL_RIGHT : KEY_MAP_SCROLL_LEFT);
}

// ---------------------------------------------------------------------------
// Sharing out the gold
// ---------------------------------------------------------------------------

// The champion menu is the first stop of a visit: the gold it may spend is
// fixed there, the rest is the troops menu's down to the battle reserve.
void PlanVisit() {
  if (menus.planned) return;
  menus.planned = true;
  const int spendable = GetGold() > kBattleReserve ? GetGold() - kBattleReserve : 0;
  menus.skillFloor = GetGold() - spendable * kSkillSharePercent / 100;
}

// Stat skills and the skills already learnt are raised; a new active skill
// is learnt only while a skill slot would take it.
int CountLearntActiveSkills() {
  int n = 0;
  for (int s = kStatSkills; s < kChamSkillsUsed; ++s) n += GetChampSkillLevel(s) > 0 ? 1 : 0;
  return n;
}

// The cheapest level the skill budget pays for, or -1.
int NextSkillToBuy() {
  const bool roomForNew = CountLearntActiveSkills() < kActiveSlots;
  int best = -1, bestPrice = 0;
  for (int s = 0; s < kChamSkillsUsed; ++s) {
    const int level = GetChampSkillLevel(s);
    if (GetChampSkillMaxLevel(s) <= level || IsChampSkillLock(s)) continue;
    if (level == 0 && IsChampActiveSkill(s) && !roomForNew) continue;
    const int price = GetChampSkillPrice(s);
    if (price <= 0 || GetGold() - price < menus.skillFloor) continue;
    // The champion's stats (health, attack, troop places, spirit) carry
    // every battle, so they are weighed at a share of their price.
    const int weighed = s < kStatSkills ? price * kStatWeighPercent / 100 : price;
    if (best < 0 || weighed < bestPrice) {
      best = s;
      bestPrice = weighed;
    }
  }
  return best;
}

int RecruitedKinds() {
  int n = 0;
  for (int k = 0; k < kTroopKinds; ++k) n += GetTroopLevel(k) > 0 ? 1 : 0;
  return n;
}

// The cheapest troop level the gold above the reserve pays for, or -1.
int NextTroopToBuy() {
  const bool roomForNew = RecruitedKinds() < kActiveSlots;
  int best = -1, bestPrice = 0;
  for (int k = 0; k < kTroopKinds; ++k) {
    if (IsTroopLocked(k) || IsTroopMaxLevel(k)) continue;
    if (GetTroopLevel(k) == 0 && !roomForNew) continue;
    const int price = GetTroopPrice(k);
    if (price <= 0 || GetGold() - price < kBattleReserve) continue;
    if (best < 0 || price < bestPrice) {
      best = k;
      bestPrice = price;
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// The slots
// ---------------------------------------------------------------------------

bool InSlots(const int32_t* slots, int value) {
  for (int i = 0; i < kActiveSlots; ++i) {
    if (slots[i] == value) return true;
  }
  return false;
}

int FirstFreeSlot(const int32_t* slots) {
  for (int i = 0; i < kActiveSlots; ++i) {
    if (slots[i] == kEmptySlot) return i;
  }
  return -1;
}

// A skill's worth for a slot: its level first, then the later tiers.
int SkillWorth(int skill) { return GetChampSkillLevel(skill) * 100 + skill; }

// A troop kind's worth for a slot: what a body of it can take and deal.
long TroopWorth(int kind) {
  const int level = GetTroopLevel(kind);
  if (level <= 0) return 0;
  return static_cast<long>(GetTroopState(kind, 0, level)) * GetTroopState(kind, 1, level) + kind;
}

// Whether `value` is among the `count` best of the candidates by worth.
template <typename Worth>
bool IsAmongBest(int value, int first, int last, Worth worth, int count) {
  int better = 0;
  for (int v = first; v < last; ++v) {
    if (v != value && worth(v) > worth(value)) ++better;
  }
  return better < count;
}

// One tap that brings the slots nearer the wanted ones: a slot holding a
// skill that is not among the best five is emptied, then a best skill not
// in a slot is selected and, once selected, tapped again to go in.
bool FixSkillSlots() {
  auto worth = [](int s) { return IsChampActiveSkill(s) && GetChampSkillLevel(s) > 0 ? SkillWorth(s) : -1; };
  for (int i = 0; i < kActiveSlots; ++i) {
    const int s = gm.skillSlot[i];
    if (s != kEmptySlot && (worth(s) < 0 || !IsAmongBest(s, 0, kChamSkillsUsed, worth, kActiveSlots))) {
      return Bot_TapButton(KEY_SKILL_SLOT + i);
    }
  }
  if (FirstFreeSlot(gm.skillSlot) < 0) return false;
  for (int s = kStatSkills; s < kChamSkillsUsed; ++s) {
    if (worth(s) < 0 || InSlots(gm.skillSlot, s) || !IsAmongBest(s, 0, kChamSkillsUsed, worth, kActiveSlots)) continue;
    return Bot_TapButton(KEY_CHAMP_CELL + s);
  }
  return false;
}

bool FixTroopSlots() {
  auto worth = [](int k) { return GetTroopLevel(k) > 0 ? TroopWorth(k) : -1L; };
  for (int i = 0; i < kActiveSlots; ++i) {
    const int k = gm.troopSlot[i];
    if (k != kEmptySlot && (k < 0 || k >= kTroopKinds || worth(k) < 0 ||
                            !IsAmongBest(k, 0, kTroopKinds, worth, kActiveSlots))) {
      return Bot_TapButton(KEY_TROOP_SLOT + i);
    }
  }
  if (FirstFreeSlot(gm.troopSlot) < 0) return false;
  for (int k = 0; k < kTroopKinds; ++k) {
    if (worth(k) < 0 || InSlots(gm.troopSlot, k) || !IsAmongBest(k, 0, kTroopKinds, worth, kActiveSlots)) continue;
    return Bot_TapButton(KEY_TROOP_CELL + k);
  }
  return false;
}

// ---------------------------------------------------------------------------
// The champion menu and the troops menu
// ---------------------------------------------------------------------------

// The level-up popup at rest: buy the level when it is the one planned,
// else close it.
void AnswerSkillPopup() {
  if (gsChamp.levelUpFrame != 0) return;
  const bool wanted = NextSkillToBuy() == g.skillCursor;
  Bot_TapButton(wanted ? KEY_CHAMP_LEARN : KEY_CHAMP_POPUP_CLOSE);
}

void ThinkChampionMenu() {
  if (g.step != kMenuRunning || gsChamp.scrollFrame != 0 || g.menuTab != 0) return;
  PlanVisit();
  if (++menus.taps > kMaxMenuTaps) {
    Bot_TapButton(KEY_MENU_RIGHT);
    return;
  }
  if (gsChamp.levelUpOpen) {
    AnswerSkillPopup();
    return;
  }
  const int skill = NextSkillToBuy();
  if (skill >= 0) {
    Bot_TapButton(g.skillCursor == skill ? KEY_CHAMP_LEARN : KEY_CHAMP_CELL + skill);
    return;
  }
  if (FixSkillSlots()) return;
  menus.taps = 0;
  Bot_TapButton(KEY_MENU_RIGHT);
}

void AnswerTroopPopup() {
  if (g_TroopLevelInfoFrame != 0 || IsTroopLevelUpSliding()) return;
  const bool wanted = NextTroopToBuy() == g.troopCursor;
  Bot_TapButton(wanted ? KEY_TROOP_BUY : KEY_TROOP_POPUP_CLOSE);
}

void ThinkTroopsMenu() {
  if (g.step != kMenuRunning) return;
  PlanVisit();
  if (++menus.taps > kMaxMenuTaps) {
    Bot_TapButton(KEY_TROOP_BATTLE);
    return;
  }
  if (g_isTroopLevelInfo) {
    AnswerTroopPopup();
    return;
  }
  const int kind = NextTroopToBuy();
  if (kind >= 0) {
    Bot_TapButton(g.troopCursor == kind ? KEY_TROOP_BUY : KEY_TROOP_CELL + kind);
    return;
  }
  if (FixTroopSlots()) return;
  Bot_TapButton(KEY_TROOP_BATTLE);
}

}  // namespace

void MenuBot_Reset() {
  std::memset(&menus, 0, sizeof(menus));
  menus.titleSince = -1;
  menus.storyPageTapped = -1;
  menus.chestStage = -1;
}

int MenuBot_NextStage() {
  for (int stage = 1; stage <= kLastCampaignStage; ++stage) {
    const int score = StageScore(stage);
    if (score == 1) return stage;
    if (score <= 0) return 0;
  }
  return 0;
}

/*
==============
MenuBot_Think
==============
*/
bool MenuBot_Think(long frame) {
  switch (g.state) {
    case GS_TITLE: ThinkTitle(frame); return true;
    case GS_INTRO: ThinkStory(); return true;
    case GS_CLEAR: ThinkClear(); return true;
    case GS_GAMEOVER: ThinkDefeat(); return true;
    case GS_WORLDMAP: ThinkWorldMap(); return true;
    case GS_HERO: ThinkChampionMenu(); return true;
    case GS_TROOPS: ThinkTroopsMenu(); return true;
    case GS_PAUSE: Bot_TapButton(KEY_RESUME); return true;
    default: return false;
  }
}
