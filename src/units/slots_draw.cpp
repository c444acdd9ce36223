// slots_draw.cpp — the skill slot bar and the troop slot bar. On the
// champion and troops pages a bar shows what is equipped and hints at the
// empty slot the selected entry could go to; in battle the same buttons cast
// and call, and their covers tell why a slot cannot be used yet.
#include "units/slots.h"

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "avatar/skill.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "render/touch.h"
#include "units/units.h"

namespace {

constexpr int kSlotSize = 40;
// One pixel more than the button's size, which leaves a one-pixel gap between neighbours.
constexpr int kSlotStep = 41;
constexpr int kSlotDx = 8;
constexpr int kSlotDy = 7;

constexpr float kRemoveMarkScale = 0.6f;

// Digit fonts: spirit costs in blue, unaffordable ones in red, seconds left
// in white.
constexpr int kCostFont = 6;
constexpr int kShortCostFont = 2;
constexpr int kSecondsFont = 1;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

constexpr int kHalfCover = 128;   // transparency of a "not now" cover
constexpr int kDownCover = 96;    // the grey cover while the champion is down
// The full length against which the remaining cast lock is drawn: 1 left out of 2 is half.
constexpr int kCastLockSeconds = 2;

// With the bar at x = 100, slot 0 starts at 108 and slot 2 at 190.
int SlotX(int x, int i) { return x + kSlotDx + kSlotStep * i; }
int SlotY(int y) { return y + kSlotDy; }

void DrawCost(int sx, int sy, int cost, bool shortOf) {
  // A slot whose skill record is all zero costs 0, so no figure appears on it.
  if (cost <= 0) return;
  // Right-aligned, so longer numbers grow to the left from a fixed edge 3 pixels inside the
  // button.
  DrawNum(sx + kSlotSize - 3, sy + kSlotSize - 13, cost, shortOf ? kShortCostFont : kCostFont, kAlignRight);
}

void DrawSecondsLeft(int sx, int sy, int seconds) {
  DrawNum(sx + kSlotSize / 2, sy + kSlotSize / 2 - 7, seconds, kSecondsFont, kAlignCentre);
}

void DrawWholeCover(int sx, int sy, int transparency) {
  // One part left out of one makes the blind cover the whole button.
  DrawSlotBlindAlpha(sx, sy, kSlotSize, kSlotSize, 1, 1, transparency);
}

void DrawGreyCover(int sx, int sy) {
  // The colour and transparency are shared drawing state, saved here and put back below so that
  // later drawing isn't tinted. GetAlpha counts the other way round from SetAlpha: a reading of
  // 255 is restored as 0.
  const int transparency = 255 - GetAlpha();
  const uint8_t r = mg.colorR, g = mg.colorG, b = mg.colorB;
  SetColorRGB(70, 70, 70);
  SetAlpha(kDownCover);
  FillRect(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(kSlotSize),
           static_cast<float>(kSlotSize));
  SetAlpha(transparency);
  SetColorRGB(r, g, b);
}

// The empty slot the selected entry could go to breathes in and out.
void DrawHint(int sx, int sy) {
  const int level = GetImageAlpha();
  // The level runs 0, 1, 2, 3 and starts again every four frames. The old level is put back
  // afterwards because it applies to other images too.
  SetImageAlpha(swFrame % 4);
  M_CopyImage(static_cast<float>(sx), static_cast<float>(sy), IMG_ARGS(imgMenu[pic::menu::kHintGlow]));
  SetImageAlpha(level);
}

// The champion must not be null; DrawSkillSlotState checks that before it calls.
bool ChampionCannotAct(const _AVATAR* champion) {
  return champion->frozen != 0 || champion->abnKind == ABN_STUN || champion->abnKind == ABN_FREEZE;
}

bool SelectedSkillWantsSlot() {
  const int skill = g.skillCursor;
  // Passive skills are ruled out since they never take a slot, and the upper bound keeps the
  // cursor inside the skill levels read next.
  if (skill < kFirstActiveSkill || skill >= kChamSkillsUsed) return false;
  return gm.skillLevel[skill] > 0 && IsSkillSlot(skill) == 0;
}

bool SelectedTroopWantsSlot() {
  const int kind = g.troopCursor;
  // The range test has to come before the cursor is used as an index into the troop levels.
  if (kind < 0 || kind >= kTroopKinds) return false;
  return gm.troopLevel[kind] > 0 && IsTroopSlot(kind) == 0;
}

// In battle, what a filled skill slot can do now, shown as one cover.
void DrawSkillSlotState(int slot, int sx, int sy, int cost) {
  const _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr) return;
  // The tests run from the strongest reason to the weakest and the first that holds is shown. A
  // champion who is down hides the pending pointer as well, because of the early return.
  if (Field().championDown) {
    DrawGreyCover(sx, sy);
    return;
  }
  const int cooldown = Field().skillCooldown[slot];
  if (ChampionCannotAct(champion)) {
    DrawWholeCover(sx, sy, kHalfCover);
  } else if (cooldown > 0) {
    // The time left is measured against the full cooldown in the slot's skill record.
    DrawSlotBlind(sx, sy, kSlotSize, kSlotSize, cooldown, SlotSkill[slot].cooldown);
    DrawSecondsLeft(sx, sy, cooldown);
  } else if (champion->mp < static_cast<float>(cost)) {
    DrawWholeCover(sx, sy, kHalfCover);
    // Drawn at the same place as the normal cost, which the bar has put down already, so the red
    // figure lands on top.
    DrawCost(sx, sy, cost, true);
  } else if (Field().castLock > 0) {
    DrawSlotBlind(sx, sy, kSlotSize, kSlotSize, Field().castLock, kCastLockSeconds);
  }
  // pendingSkill counts slots from 1, so 0 matches none of them. The pointer is apart from the
  // chain above and can appear together with a cover.
  if (Orders().pendingSkill == slot + 1) {
    // The frame counter moves the pointer from 2 to 6 pixels above the button, over five frames.
    M_CopyImage(static_cast<float>(sx + kSlotSize / 2), static_cast<float>(sy - 2 - swFrame % 5),
                IMG_ARGS(imgMenu[pic::menu::kTargetPointer]));
  }
}

bool TroopRefused(int kind) {
  if (Field().championDown) return true;
  if (UnitHk().troopPlaces() >= Field().troopLimit) return true;
  // Kinds below kHeroKinds are refused while already on the field; other kinds can be called
  // again. The range test guards the array index.
  return kind >= 0 && kind < kHeroKinds && Field().heroOnField[kind] != 0;
}

void DrawTroopSlotState(int slot, int kind, int sx, int sy, int cost) {
  const _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr) return;
  // A refusal outranks the cooldown and the cost, so no seconds or red figure are shown under it.
  if (TroopRefused(kind)) {
    M_CopyImage(static_cast<float>(sx), static_cast<float>(sy), IMG_ARGS(imgMenu[pic::menu::kGreyFrame]));
    DrawSlotBlind(sx, sy, kSlotSize, kSlotSize, 1, 1);
    return;
  }
  const int cooldown = Field().troopCooldown[slot];
  if (cooldown > 0) {
    DrawWholeCover(sx, sy, kHalfCover);
    // Each slot has its own full delay, so the blind shrinks in proportion to that slot's wait.
    DrawSlotBlind(sx, sy, kSlotSize, kSlotSize, cooldown, Field().troopDelay[slot]);
    DrawSecondsLeft(sx, sy, cooldown);
  } else if (champion->mp < static_cast<float>(cost)) {
    DrawWholeCover(sx, sy, kHalfCover);
    DrawCost(sx, sy, cost, true);
  }
}

void DrawRemoveMarks(const int32_t* slots, int x, int y) {
  for (int i = 0; i < kActiveSlots; ++i) {
    if (slots[i] == kEmptySlot) continue;
    // The mark sits near the top right corner: with the bar at x = 100, slot 0's mark is at 142.
    M_CopyImageEx(static_cast<float>(SlotX(x, i) + kSlotSize - 6), static_cast<float>(SlotY(y) + 6),
                  IMG_ARGS(imgMenu[pic::menu::kRemoveMark]), 0, 0.0f, kRemoveMarkScale, kRemoveMarkScale);
  }
}

}  // namespace

/*
==============
DrawChampSkillSlot
==============
*/
void DrawChampSkillSlot(int x, int y, int menu) {
  // Worked out once for the whole bar, and never in battle, where menu is 0.
  const bool hint = menu && SelectedSkillWantsSlot();
  for (int i = 0; i < kActiveSlots; ++i) {
    const int sx = SlotX(x, i);
    const int sy = SlotY(y);
    const int skill = gm.skillSlot[i];
    if (skill == kEmptySlot) {
      // An empty slot is still a button with its own key, numbered by its position in the bar.
      MakeMBtn(sx, sy, kSlotSize, kSlotSize, KEY_SKILL_SLOT + i, &imgMenu[pic::menu::kEmptyFrame], nullptr);
      // Every empty slot glows, while InsertFirstFree fills the lowest of them.
      if (hint) DrawHint(sx, sy);
      continue;
    }
    // The button's return value is added to the y of the icon and the cost, so both shift together
    // with it.
    const int p = MakeMBtn(sx, sy, kSlotSize, kSlotSize, KEY_SKILL_SLOT + i, &imgMenu[pic::menu::kFilledFrame], nullptr);
    // The stored number is checked before it picks an icon; one out of range leaves the frame
    // bare.
    if (skill >= 0 && skill < kChamSkillsUsed) {
      M_CopyImage(static_cast<float>(sx + kSlotSize / 2), static_cast<float>(sy + kSlotSize / 2 + p),
                  IMG_ARGS(imgMenuIcon[skill]));
    }
    // Read from SlotSkill, not from the saved slot, so it is right only after UpdateSkillSlot has
    // run for the present slots and champion.
    const int cost = GetSkillSlotMP(i);
    DrawCost(sx, sy + p, cost, false);
    if (!menu) DrawSkillSlotState(i, sx, sy, cost);
  }
}

void DrawChampSkillSlotCancel(int x, int y) { DrawRemoveMarks(gm.skillSlot, x, y); }

/*
==============
DrawTroopSlot
==============
*/
void DrawTroopSlot(int x, int y, int menu) {
  // The background goes first, since the buttons are drawn over it.
  if (!menu) M_CopyImage(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgMenu[pic::menu::kTroopBar]));
  const bool hint = menu && SelectedTroopWantsSlot();
  for (int i = 0; i < kActiveSlots; ++i) {
    const int sx = SlotX(x, i);
    const int sy = SlotY(y);
    const int kind = gm.troopSlot[i];
    if (kind == kEmptySlot) {
      MakeMBtn(sx, sy, kSlotSize, kSlotSize, KEY_TROOP_SLOT + i, &imgMenu[pic::menu::kEmptyFrame], nullptr);
      if (hint) DrawHint(sx, sy);
      continue;
    }
    const int p = MakeMBtn(sx, sy, kSlotSize, kSlotSize, KEY_TROOP_SLOT + i, &imgMenu[pic::menu::kFilledFrame], nullptr);
    if (kind >= 0 && kind < kImageSetCap) {
      M_CopyImage(static_cast<float>(sx + kSlotSize / 2), static_cast<float>(sy + kSlotSize / 2 + p),
                  IMG_ARGS(imgMenuIcon2[kind]));
    }
    // Troop costs are looked up by kind, so unlike skills they need no record prepared for each
    // slot.
    const int cost = GetTroopUseMP(kind);
    DrawCost(sx, sy + p, cost, false);
    if (!menu) DrawTroopSlotState(i, kind, sx, sy, cost);
  }
}

// Draws marks alone, so it has to follow DrawTroopSlot at the same x and y to lie on top of the
// buttons.
void DrawTroopSlotCancel(int x, int y) { DrawRemoveMarks(gm.troopSlot, x, y); }
