// unit_draw.cpp — the draw callback of every unit's world object: shadow,
// body at its scale, the kinds' extra pieces, health bar, target marker,
// buffs and abnormal countdown; it also renews a charmer's hold.
//
// Runs inside the depth-sorted draw pass; drawing state is restored before
// it returns.
#include <iterator>

#include "art/pictures.h"
#include "effects/effects.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"
#include "units/units.h"
#include "units/units_internal.h"
#include "world/world.h"

namespace {

constexpr int kFxUnderDust = 67;
constexpr int kFxUnderMound = 66;
constexpr float kBossFxScale = 1.5f;
constexpr int kAlphaHidden = 3;
constexpr int kHpBarFade = 7;
constexpr int kCharmRenewSeconds = 2;

void DrawBodyScaled(_UNIT* u, float scale) {
  // The drawn flag is raised here alone; DrawUnit clears it first, so a unit that returns early or
  // shows only its mound keeps 0.
  _AVATAR* a = &u->avt;
  DrawAvt(a, a->sprite, a->obj.flip, scale, scale);
  u->drawn = 1;
}

void DrawUnderground(_UNIT* u) {
  // Both effects start on every fourth frame only, the dust at a fixed point and the mound handed
  // the unit's own object.
  if (swFrame % 4 != 0) return;
  _AVATAR* a = &u->avt;
  const float s = u->isBoss ? kBossFxScale : 1.0f;
  SetFXEx(kFxUnderDust, 0, TruncI(a->obj.x), TruncI(a->obj.y + a->obj.z), 0, nullptr, s, s);
  SetFXEx(kFxUnderMound, 1, 0, 0, a->obj.flip, &a->obj, s, s);
}

// A bomber's fuse: by rank, the effect it trails and every how many frames.
struct FuseTrail {
  int fx;
  int every;
};
constexpr FuseTrail kFuseTrails[] = {{10, 4}, {18, 6}, {17, 4}};
constexpr int kFuseRanks = static_cast<int>(std::size(kFuseTrails));

void DrawFuse(_UNIT* u) {
  _AVATAR* a = &u->avt;
  if (!IsBomber(u)) return;
  const int rank = GetEnemyRank(a->kind);
  // The rank indexes kFuseTrails, so a bomber whose rank has no row trails nothing.
  if (rank < 0 || rank >= kFuseRanks) return;
  if (swFrame % kFuseTrails[rank].every == 0) SetFX(kFuseTrails[rank].fx, 1, 0, 0, a->obj.flip, &a->obj);
}

void DrawKindExtras(_UNIT* u, float sx) {
  _AVATAR* a = &u->avt;
  DrawFuse(u);
  if (!u->barricade) return;
  // The barricade's frame and its wheel, turning as it rolls.
  static constexpr int kPictures[3][2] = {{pic::play::kCartSpikesBody, pic::play::kCartSpikesWheel},
                                             {pic::play::kCartShieldsBody, pic::play::kCartShieldsWheel},
                                             {pic::play::kCartRamBody, pic::play::kCartRamWheel}};
  const int row = GetEnemyRank(a->kind);
  if (!IsUnitFamily(u, EnemyFamily::Barricade) || row < 0 || row > 2) return;
  const float bx = sx - 24.0f;
  const float by = a->obj.y + a->obj.z - static_cast<float>(GetCamY());
  const float lift = row == kRankArmedBarricade ? 13.0f : 0.0f;
  M_CopyImage(bx, by - lift, IMG_ARGS(imgPlay[kPictures[row][0]]));
  // Four degrees a pixel, so 90 pixels make a full turn: 100 pixels short of swMapW leaves 10
  // after the modulo, hence 40 degrees.
  const float angle = 4.0f * static_cast<float>((swMapW - TruncI(a->obj.x)) % 90);
  M_CopyImageEx(bx, by, IMG_ARGS(imgPlay[kPictures[row][1]]), 0, angle, 1.0f, 1.0f);
}

void DrawHpBar(_UNIT* u, float sx, float sy) {
  _AVATAR* a = &u->avt;
  // Counted once per draw and before the test, so a timer of 1 reaches 0 here and the bar shows
  // only if health is low.
  --u->hpBarTimer;
  // The bar stays up below a third of full health (hp x 3 against maxHp,
  // exact where maxHp / 3 would round).
  if (u->hpBarTimer <= 0 && static_cast<double>(a->hp) * 3.0 >= static_cast<double>(a->maxHp)) return;
  const bool champion = IsChampionUnit(u);
  SetImageAlpha(1);
  // The last draws step the alpha from 1 at 7 up to 4 at 1; a bar kept up by low health alone
  // stays at 1.
  if (u->hpBarTimer > 0 && u->hpBarTimer <= kHpBarFade) SetImageAlpha(4 - u->hpBarTimer / 2);
  SetColorRGB(52, 46, 44);
  FillRect(sx - 26.0f, sy - 2.0f, 52.0f, champion ? 9.0f : 7.0f);
  if (IsEnemyUnit(u)) SetColorRGB(0, 255, 124);
  else SetColorRGB(237, 26, 33);
  const int maxHp = TruncI(a->maxHp);
  // The gauge sits two pixels inside the plate on each side: 48 within 52 across, 5 within 9 or 3
  // within 7 down.
  UnitHk().drawGauge(TruncI(sx) - 24, TruncI(sy), 48, champion ? 5 : 3, TruncI(a->hp), maxHp, 0);
  SetImageAlpha(0);
}

void DrawTargetMark(const _UNIT* u, float sx, float sy) {
  if (!IsEnemyUnit(u) || u->avt.hp <= 0.0f) return;
  const OrdersContext& o = Orders();
  // A skill's target counts only while that skill is pending; the ordinary target needs no such
  // condition.
  const bool chosen = o.target == u || (o.skillTarget == u && o.pendingSkill != 0);
  if (!chosen) return;
  M_CopyImage(sx, sy - static_cast<float>(swFrame % 5), IMG_ARGS(imgPlay[pic::play::kTargetMark]));
}

void DrawAbnormalCountdown(const _AVATAR* a, float sx, float sy) {
  DrawAvtBuff(a);
  // Buffs are drawn before this return. A charm shows no number, since RenewCharm keeps pushing
  // its end forward.
  if (a->abnKind == 0 || a->abnKind == ABN_CHARM) return;
  DrawNum(TruncI(sx), TruncI(sy), a->abnEnd - Field().seconds, 0, 1);
}

// A charm lasts while its caster is drawn, and two seconds after.
void RenewCharm(const _UNIT* u) {
  _AVATAR* held = u->linkAvt;
  // A hold that has already ended is not started again.
  if (held == nullptr || held->abnKind == 0) return;
  held->abnKind = ABN_CHARM;
  held->abnTick = 0;
  held->abnEnd = Field().seconds + kCharmRenewSeconds;
}

void ResetDrawingState() {
  SetImageAlpha(0);
  SetImageColor(0);
  SetImageFX(0.0f);
}

}  // namespace

// Sums the size rules: an ordinary Large enemy is 0.8 + 0.4 = 1.2 outside Infinity, and a bomber
// at frame 10 of AVT_SKILL swells by 0.3.
float EnemyBodyScale(const _UNIT* u) {
  const _AVATAR* a = &u->avt;
  float scale = u->isBoss ? 1.5f : (Field().mode == Infinity ? 1.0f : 0.8f);
  if (IsUnitFamily(u, EnemyFamily::Large)) scale += 0.4f;
  if (IsBomber(u) && a->state == AVT_SKILL) {
    scale += 0.03f * static_cast<float>(a->frame);
  }
  return scale;
}

/*
==============
DrawUnit
==============
*/
void DrawUnit(int32_t index) {
  if (index < 0 || index >= kMaxUnits) return;
  _UNIT* u = &stUnit[index];
  u->drawn = 0;
  if (!u->inUse || u->castOnce) return;
  _AVATAR* a = &u->avt;
  // A unit still waiting to appear is skipped, except a reviving champion, who gets shadow and
  // body but no bar or marks.
  if (u->appearDelay >= 1) {
    if (IsChampionUnit(u) && u->reviveSec > 0) {
      DrawShadow(&a->obj);
      DrawBodyScaled(u, a->scale);
    }
    return;
  }
  if (u->underground && a->obj.y == static_cast<float>(swTY)) {
    DrawUnderground(u);
    return;
  }

  if (!(IsEnemyUnit(u) && a->state == AVT_DYING)) DrawShadow(&a->obj);
  // The fade count doubles as the alpha and falls by one per draw; while it runs it takes
  // precedence over the hidden look.
  if (u->fadeCount > 0) {
    SetImageAlpha(u->fadeCount);
    --u->fadeCount;
  } else if (u->invisible || u->fogged) {
    SetImageAlpha(kAlphaHidden);
  }
  // Kept so the extra pieces share the body's alpha, whatever drawing the body leaves set.
  const int alpha = GetImageAlpha();

  float scale = a->scale;
  if (IsEnemyUnit(u)) {
    scale = EnemyBodyScale(u);
    // Stored on the avatar at each draw, so an enemy's scale set elsewhere lasts only until here.
    a->scale = scale;
  }
  DrawBodyScaled(u, scale);
  SetImageAlpha(alpha);

  const float sx = a->obj.x - static_cast<float>(GetCamX());
  const float sy = a->obj.y + a->obj.z - 64.0f - static_cast<float>(GetCamY());
  DrawKindExtras(u, sx);
  // Cleared so that a hidden or fading unit's alpha does not carry into the marks when DrawHpBar
  // returns early.
  SetImageAlpha(0);
  DrawHpBar(u, sx, sy);
  DrawTargetMark(u, sx, sy);
  DrawAbnormalCountdown(a, sx, sy);
  RenewCharm(u);
  if (IsChampionUnit(u) && Orders().exitLocked) {
    M_CopyImage(sx, a->obj.y + a->obj.z - 80.0f - static_cast<float>(GetCamY()), IMG_ARGS(imgPlay[pic::play::kExitLock]));
  }
  ResetDrawingState();
}
