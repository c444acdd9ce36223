// hud_mode.cpp — how the battle stands at the top right (waves sent, the
// enemy gate, the leader hunt with its clock, the endless mode's bosses) and
// the slot bars along the bottom with the troop counter.
#include "art/pictures.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "battle/hud_kit.h"
#include "player/army.h"
#include "player/champion.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "units/slots.h"
#include "world/world.h"

namespace {

// The gauge at the top right.
constexpr int kGaugeW = 96, kGaugeH = 12;
constexpr int kGaugeRight = 6, kGaugeY = 6;
constexpr int kMarkerSpan = 94;
constexpr int kPortraitDx = -14;
constexpr float kPortraitScale = 0.5f;

constexpr int kCountFont = 1;
constexpr int kClockFont = 3;
constexpr int kSlash = 2;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;

// The bars along the bottom: troops at the left, skills beside them.
constexpr int kBarH = 54;
constexpr int kTroopBarDx = -240;
constexpr int kSkillBarDx = -34;

using Rgb = HudRgb;
constexpr Rgb kMissing = kHudMissing;
constexpr Rgb kProgress{226, 160, 40};
constexpr Rgb kEnemyHealth{196, 40, 40};

void SetColor(const Rgb& c) { SetHudColor(c); }

int GaugeLeft() { return scrWidth - kGaugeRight - kGaugeW + g_hud.shiftX; }
int GaugeTop() { return kGaugeY - g_hud.shiftY; }

// The frame, then the gauge over its trough: the missing part in the dull
// colour, what is left bright from the left.
void DrawGauge(int have, int max, const Rgb& colour) {
  const int left = GaugeLeft();
  const int top = GaugeTop();
  M_CopyImage(static_cast<float>(left), static_cast<float>(top), IMG_ARGS(imgPlay[pic::play::kGaugeFrame]));
  SetColor(kMissing);
  FillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(kGaugeW),
           static_cast<float>(kGaugeH));
  SetColor(colour);
  DrawBattleUIBar(left, top, kGaugeW, kGaugeH, have, max, 0);
}

void DrawPortrait(int kind) {
  if (kind < 0 || kind >= kImageSetCap) return;
  M_CopyImageEx(static_cast<float>(GaugeLeft() + kPortraitDx), static_cast<float>(GaugeTop() + kGaugeH / 2),
                IMG_ARGS(imgEnemyIcon[kind]), 0, 0.0f, kPortraitScale, kPortraitScale);
}

void DrawWaveGauge() {
  const int total = stBattle.stage.waveTotal;
  DrawGauge(stBattle.wavesSent, total, kProgress);
  if (stBattle.stage.bossWaveMode <= 0) return;
  const int marker = stBattle.stage.bossMarker;
  const int span = marker + total > 0 ? kMarkerSpan / (marker + total) : 0;
  const float y = static_cast<float>(GaugeTop() + kGaugeH / 2);
  M_CopyImage(static_cast<float>(GaugeLeft() + marker * span), y, IMG_ARGS(imgPlay[pic::play::kBossMarker]));
  if (stBattle.stage.bossWaveMode == 2) {
    M_CopyImage(static_cast<float>(GaugeLeft() + kGaugeW / 2), y, IMG_ARGS(imgPlay[pic::play::kBossMarker]));
  }
}

// While the field is still opening up: the enemies left in this section,
// and an arrow on to the next once it is clear. Then the leader's gauge.
void DrawLeaderHunt() {
  if (stBattle.leaderUnit == nullptr) return;
  if (stBattle.frontier < swMapW) {
    const int x = scrWidth - 44 + g_hud.shiftX;
    const int y = GaugeTop() + kGaugeH / 2;
    M_CopyImage(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgPlay[pic::play::kSectionIcon]));
    DrawNum(x + 14, y - 7, stBattle.sectionLeft, kCountFont, kAlignLeft);
    if (stBattle.sectionLeft == 0) {
      M_CopyImage(static_cast<float>(scrWidth - 22 + swFrame % 5), static_cast<float>(scrCy),
                  IMG_ARGS(imgPlay[pic::play::kSectionArrow]));
    }
  } else {
    DrawGauge(stBattle.leaderHP, stBattle.leaderMaxHP, kEnemyHealth);
    DrawPortrait(stBattle.leaderKindAlive);
    stBattle.bossMusic = 1;
  }
}

void DrawClock() {
  const int y = 24 - g_hud.shiftY;
  M_CopyImage(static_cast<float>(scrCx - 34), static_cast<float>(y + 11), IMG_ARGS(imgPlay[pic::play::kClockIcon]));
  DrawTimeEx(scrCx + 6, y, stBattle.timeLeft, kClockFont, kAlignCentre, 1.0f);
}

bool IsFirstLesson() { return gm.campaign == 1 && gm.stage == 0; }

void DrawTroopCounter(int x, int y) {
  const int top = y - kFlagBarRise * pm.flagBarSlide;
  M_CopyImage(static_cast<float>(x + 18), static_cast<float>(top - 10), IMG_ARGS(imgPlay[pic::play::kTroopIcon]));
  DrawNumSlot(x + 30, top - 17, GetTroopLimit(), stBattle.troopLimit, kSlash, kCountFont, kAlignLeft);
}

}  // namespace

/*
==============
DrawBattleUI_Mode
==============
*/
void DrawBattleUI_Mode() {
  HudColorKeep keepColor;
  switch (stBattle.mode) {
    case Defense:
      DrawWaveGauge();
      break;
    case Attack:
      DrawGauge(static_cast<int>(stBattle.enemyGateHP), static_cast<int>(stBattle.enemyGateMaxHP), kEnemyHealth);
      break;
    case Champion:
      DrawLeaderHunt();
      DrawClock();
      break;
    case Infinity:
      if (stBattle.leadersHP > 0) {
        DrawGauge(stBattle.leadersHP, stBattle.leadersMaxHP, kEnemyHealth);
        DrawPortrait(stBattle.floorBossKind);
        stBattle.bossMusic = 1;
      }
      break;
    default:
      break;
  }
}

/*
==============
DrawBattleUI_Slots

The endless mode and the very first lesson fight with skills alone.
==============
*/
void DrawBattleUI_Slots() {
  const int y = scrHeight - kBarH + g_hud.shiftY;
  // The flag bar rises over the place of the slot bars: they sink below the
  // screen's edge by as much, so the bar is never hidden behind them and no
  // slot takes a tap meant for a flag. The troop counter rises above it.
  const int slotY = y + kFlagBarRise * pm.flagBarSlide;
  const int skillX = scrCx + kSkillBarDx;
  if (stBattle.mode == Infinity || (stBattle.mode == Champion && IsFirstLesson())) {
    DrawChampSkillSlot(skillX, slotY, 0);
    return;
  }
  const int troopX = scrCx + kTroopBarDx;
  DrawTroopCounter(troopX, y);
  DrawChampSkillSlot(skillX, slotY, 0);
  DrawTroopSlot(troopX, slotY, 0);
}
