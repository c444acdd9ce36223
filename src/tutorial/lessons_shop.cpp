// lessons_shop.cpp — the lessons that lead through the shop over a battle:
// items and the item slots (10), heroes (11), the antidote (12), troops from
// the shop (13) and the recall to the gate (14).
#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "items/items.h"
#include "player/champion.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "resources/image.h"
#include "tutorial/tutorial_internal.h"
#include "units/units.h"

namespace {

constexpr int kListArrowY = 64;
// Eight pixels higher than for the other entries. Both heights matter only while the entry is on
// the screen, as PageListPointer uses its own height at the edges.
constexpr int kAntidoteListArrowY = 56;

// An item row selected in the shop's list as the page shows, then a gift of
// its price; the next page follows at once.
void SelectAndGift(int entry, int row) {
  // The selection comes first because PageGift turns the page within the same call; the buy page
  // that follows then acts on this entry.
  SelectLessonShopEntry(entry);
  PageGift(GetItemGold(row));
}

// ---------------------------------------------------------------------------
// Lesson 10: items and the item slots
// ---------------------------------------------------------------------------

constexpr int kPotionRow = 1;
// The entry is the place in the shop's list and the row is the number GetItemGold takes. In every
// pair used by these lessons the entry is the row less one, and the two must be changed together.
constexpr int kPotionEntry = 0;
// Each round takes two pages, so five rounds fill pages 5 to 14 and the switch goes on at case 15.
// Another number of rounds means renumbering every case from 15 up.
constexpr int kPotionRounds = 5;
constexpr int kLastItemSlot = 2;
constexpr int kFirstRoundPage = 5;

// The champion must be hurt, so that the potion has something to heal, and must have a target.
// Lesson 7 has to be finished first.
bool Lesson10Trigger() {
  if (!LessonBattleRuns() || !IsTutorialFinish(7)) return false;
  const _AVATAR* champion = LessonChampion();
  if (champion == nullptr || champion->hp >= champion->maxHp || pm.target == nullptr) return false;
  // The later pages need room to equip the potion: the last slot is empty, some slot is free and
  // no potion sits in a slot yet.
  return gm.itemSlot[kLastItemSlot] == 0 && GetEmptyItemSlot() >= 0 && IsItemSlot(kPotionRow) == 0;
}

// The slot the lesson points at: the first empty one, else the first.
int HintSlot() {
  const int slot = GetEmptyItemSlot();
  return slot >= 0 ? slot : 0;
}

// Buying runs through the page range below and the rest through the switch. The shop opens on page
// 3 and closes on page 19, and the slot chosen on page 17 is used again on page 21.
void Lesson10() {
  const int page = stTuto.page;
  // Even steps select and pay, odd steps wait for the buy button: page 5 gives 0 and pays, page 6
  // gives 1 and buys, page 14 gives 9 and is the last buy. Page 15 fails the test and reaches the
  // switch.
  if (page >= kFirstRoundPage && page < kFirstRoundPage + 2 * kPotionRounds) {
    if ((page - kFirstRoundPage) % 2 == 0) {
      SelectAndGift(kPotionEntry, kPotionRow);
    } else {
      PointAtShopBuy();
    }
    // Without this return a round page would fall to the default case and end the lesson.
    return;
  }
  switch (page) {
    case 1: PageOpening("How pitiful... The Zuruzan warrior is one with his armor and weapon.", kBalloonWide); break;
    case 2:
      PageOpening("To be a true warrior, you must know how to use items. Let's go to the Shop to buy some items.",
                  kBalloonWide);
      break;
    case 3: PointAtBattleShop(); break;
    case 4:
      PageText("You must learn how to use items strategically. Let’s use an item to recover some Health. But first, "
               "buy 5 items.",
               kBalloonWide);
      break;
    case 15: PageText("During a battle, you can also use items at the Shop.", kBalloonWide); break;
    case 16:
      PageText("However, if you equip them in the slots, you can use them anytime during a battle. Equip items into "
               "the slots.",
               kBalloonWide);
      break;
    case 17:
      // Kept in stTuto because page 21 needs the same slot after the shop has closed. Asking
      // HintSlot again there would go wrong: with slot 0 filled on this page, it would name the
      // next empty one.
      stTuto.slotHint = HintSlot();
      ++stTuto.count;
      // DrawItemSlotArrow only draws, so the count and the awaited key are set here by hand, as on
      // page 21.
      stTuto.awaitKey = KEY_ITEM_SLOT + stTuto.slotHint;
      DrawItemSlotArrow(stTuto.slotHint, 1);
      break;
    case 18: PageText("Great. Why don’t we leave the Shop now?", kBalloonWide); break;
    case 19:
      // Nothing is drawn or awaited: the shop closes and the page turns in one call, so the next
      // text appears over the battle.
      CloseLessonShop();
      NextTutorial();
      break;
    case 20: PageText("You will see item slots on the left. Let's use some items now.", kBalloonWide); break;
    case 21:
      ++stTuto.count;
      stTuto.awaitKey = KEY_ITEM_SLOT + stTuto.slotHint;
      // The same slot as in the shop, now drawn for the battle's slot bar by passing 0.
      DrawItemSlotArrow(stTuto.slotHint, 0);
      break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 11: heroes
// ---------------------------------------------------------------------------

constexpr int kHeroKind = 8;
constexpr int kHeroRow = 15;
constexpr int kHeroEntry = 14;

// Runs on stages 10 to 29, both included, and only while IsUnitInBattle(0, kHeroKind) finds no
// such hero.
bool Lesson11Trigger() {
  return LessonBattleRuns() && stBattle.phase == Running && LessonInCampaignStage(1, 10, 29) &&
         IsUnitInBattle(0, kHeroKind) == 0;
}

// The usual shop route: open the shop, select the entry, receive its price, buy, use. The
// selection has to come before the buying and the gift before the buy button.
void Lesson11() {
  switch (stTuto.page) {
    case 1:
      PageOpening("I feel something bad is going to happen. I think it is time to get help from some powerful heroes.",
                  kBalloonWide);
      break;
    case 2: PageText("If you recruit heroes from the Army menu, you can keep summoning them.", kBalloonWide); break;
    case 3:
      PageText("But if you want to summon them only for the current battle, use the Shop. Let's go visit the Shop.",
               kBalloonWide);
      break;
    case 4: PointAtBattleShop(); break;
    case 5: PageText("Tap the item slot and use the scrollbar to select the hero on the right.", kBalloonWide); break;
    // Entry 14 lies far down the list: -240 + 130 * 16 - 24 puts it at scrCx + 1816 before
    // scrolling. Until it is scrolled into view the arrow stands at the right edge and points
    // along the list.
    case 6: PageListPointer(kHeroEntry, KEY_SHOP_ENTRY + kHeroEntry, kListArrowY); break;
    case 7:
      PageText("The cost of a hero increases according to his ability. This time, let’s call heroes with the help of "
               "gods.",
               kBalloonWide);
      break;
    case 8: PageGift(GetItemGold(kHeroRow)); break;
    case 9: PointAtShopBuy(); break;
    case 10:
      PageText("You can put heroes in item slots just like other items, but let’s use them right now.", kBalloonWide);
      break;
    case 11: PointAtShopUse(); break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 12: the antidote
// ---------------------------------------------------------------------------

constexpr int kAntidoteRow = 7;
constexpr int kAntidoteEntry = 6;

// Starts on any stage, but only for a living champion who is poisoned, burning or frozen; other
// abnormal states do not count.
bool Lesson12Trigger() {
  if (!LessonBattleRuns()) return false;
  const _AVATAR* champion = LessonChampion();
  if (champion == nullptr || champion->hp <= 0.0f) return false;
  const int abnormal = champion->abnKind;
  return abnormal == ABN_POISON || abnormal == ABN_BURN || abnormal == ABN_FREEZE;
}

// Asked again on each frame of page 1, so the wording changes if the burning ends while the text
// is up. A missing champion counts as not burning.
bool ChampionBurns() {
  const _AVATAR* champion = LessonChampion();
  return champion != nullptr && champion->abnKind == ABN_BURN;
}

// Buying and using follow each other directly on pages 8 and 9, with no text between them.
void Lesson12() {
  switch (stTuto.page) {
    case 1:
      PageOpening(ChampionBurns()
                      ? "Ouch! It's hot! There’s no other solution. We have to use the antidote, the medicine of the "
                        "Oracle!"
                      : "Ouch! There’s no other solution. We have to use the antidote, the medicine of the Oracle!",
                  kBalloonWide);
      break;
    case 2: PointAtBattleShop(); break;
    case 3: PageText("The legions of darkness were magically created with fire, ice, and poison.", kBalloonWide); break;
    case 4:
      PageText("Therefore, only the antidote of the Oracle can cure you. Find and select the antidote.", kBalloonWide);
      break;
    // Entry 6 gives scrCx + 776 before scrolling, so here too the arrow may start at the screen's
    // edge.
    case 5: PageListPointer(kAntidoteEntry, KEY_SHOP_ENTRY + kAntidoteEntry, kAntidoteListArrowY); break;
    case 6:
      PageText("Great! The antidote stays effective for a while. So it is good to take it in advance. Why don’t we buy "
               "some?",
               kBalloonWide);
      break;
    case 7: PageGift(GetItemGold(kAntidoteRow)); break;
    case 8: PointAtShopBuy(); break;
    case 9: PointAtShopUse(); break;
    case 10: PageText("I feel envigorated! Let’s go! For Zuruza!", kBalloonNarrow); break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 13: troops from the shop
// ---------------------------------------------------------------------------

constexpr int kTroopCallRow = 11;
constexpr int kTroopCallEntry = 10;

// The stages 5 to 29 take in the ranges of lessons 11 and 14, so more than one of these triggers
// can hold at once.
bool Lesson13Trigger() {
  return LessonBattleRuns() && stBattle.phase == Running && LessonInCampaignStage(1, 5, 29);
}

// The page 8 gift covers one purchase, made on page 9; page 11 then waits for the use button so
// the troops come at once.
void Lesson13() {
  switch (stTuto.page) {
    case 1: PageOpening("It's finally time for our finest soldiers to step out.", kBalloonWide); break;
    case 2: PageText("The soldiers can be brought from the military menu,", kBalloonWide); break;
    case 3: PageText("I can also bring the troops by using gold, let's visit the shop.", kBalloonWide); break;
    case 4: PointAtBattleShop(); break;
    case 5: PageText("Let's select the military item on the right.", kBalloonWide); break;
    case 6: PageListPointer(kTroopCallEntry, KEY_SHOP_ENTRY + kTroopCallEntry, kListArrowY); break;
    case 7:
      PageText("Alright. I can now equip it on the item slot. But this time, I will try to use it immediately.",
               kBalloonWide);
      break;
    case 8: PageGift(GetItemGold(kTroopCallRow)); break;
    case 9: PointAtShopBuy(); break;
    case 10: PageText("I will taste the joy of victory with my soldiers!!", kBalloonWide); break;
    case 11: PointAtShopUse(); break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 14: the recall to the gate
// ---------------------------------------------------------------------------

constexpr int kRecallRow = 10;
constexpr int kRecallEntry = 9;
constexpr float kFarFromGate = 480.0f;

// A recall makes sense only for a champion who is up and away from the gate, so he must not be
// down and his x must be above 480.
bool Lesson14Trigger() {
  if (!LessonBattleRuns() || stBattle.phase != Running || stBattle.championDown != 0) return false;
  if (!LessonInCampaignStage(1, 15, 29)) return false;
  const _AVATAR* champion = LessonChampion();
  // Strictly less than half: with a maximum of 1000 the gate must be at 499 or lower, and 500 is
  // not enough. The null test stands first because his position is read last.
  return champion != nullptr && stBattle.homeGateHP < stBattle.homeGateMaxHP / 2.0f && champion->obj.x > kFarFromGate;
}

// The shortest shop route, with a single text between opening the shop and selecting the item. The
// trigger's conditions are not tested again while it runs.
void Lesson14() {
  switch (stTuto.page) {
    case 1: PageOpening("The gate of Zuruza is in danger! I must move!!", kBalloonWide); break;
    case 2: PointAtBattleShop(); break;
    case 3: PageText("I will use the item that will transport me to the gate immediately!!", kBalloonWide); break;
    case 4: PageListPointer(kRecallEntry, KEY_SHOP_ENTRY + kRecallEntry, kListArrowY); break;
    case 5: PageGift(GetItemGold(kRecallRow)); break;
    case 6: PointAtShopBuy(); break;
    case 7: PointAtShopUse(); break;
    default: PageEnd(); break;
  }
}

}  // namespace

// The numbers are the fallback place, used while no button with KEY_SHOP is registered. The same
// goes for the two functions below.
void PointAtBattleShop() {
  PagePointer(static_cast<float>(scrCx + 212), static_cast<float>(279 - scrY), -180.0f, KEY_SHOP);
}

void PointAtShopBuy() { PagePointer(static_cast<float>(scrCx + 172), 210.0f, -180.0f, KEY_SHOP_BUY); }

// Stands 100 pixels left of the buy arrow at the same height.
void PointAtShopUse() { PagePointer(static_cast<float>(scrCx + 72), 210.0f, -180.0f, KEY_SHOP_USE); }

/*
==============
DrawItemSlotArrow

In the shop the arrow stands over the slot bar pointing down at the slot;
in the battle HUD it stands right of the slot pointing left at it.
==============
*/
void DrawItemSlotArrow(int slot, int inShop) {
  const float bob = static_cast<float>(swFrame % 5);
  if (inShop) {
    // Slot 2 gives scrCx + 82 - 154 = scrCx - 72. The bob is subtracted from y, so the arrow lifts
    // off the slot by up to 4 pixels and returns.
    DrawLessonArrow(static_cast<float>(scrCx + 41 * slot - 154), 296.0f - bob, -180.0f);
  } else {
    // The battle's slots are stacked 54 pixels apart: slot 1 gives y = 138. Here the bob moves the
    // arrow to the right, away from the slot.
    DrawLessonArrow(38.0f + bob, static_cast<float>(84 + 54 * slot), 90.0f);
  }
}

// None of these lessons needs a start function; lesson 10 makes its selection on its own pages.
void FillShopLessons() {
  pTutorial[10] = {Lesson10Trigger, nullptr, Lesson10};
  pTutorial[11] = {Lesson11Trigger, nullptr, Lesson11};
  pTutorial[12] = {Lesson12Trigger, nullptr, Lesson12};
  pTutorial[13] = {Lesson13Trigger, nullptr, Lesson13};
  pTutorial[14] = {Lesson14Trigger, nullptr, Lesson14};
}
