// play.cpp — the play screen's frame: the battle update in its fixed order,
// the drawing of the field back to front, the battle music and the shadow
// under bodies and drops.
#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "battle/fog.h"
#include "battle/hud.h"
#include "effects/effects.h"
#include "flow/flow.h"
#include "items/items.h"
#include "magic/magic.h"
#include "menus/menus.h"
#include "player/bullets.h"
#include "player/champion.h"
#include "player/flags.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/image.h"
#include "shell/host/host.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kBossMusic = 1;
constexpr int kBattleMusic = 3;
constexpr int kSecondBattleMusic = 4;
constexpr int kFrameRightX = 240;
constexpr int kBackLayer = 0;
constexpr int kFrontLayer = 1;

void ShowObjective() {
  if (stBattle.objectiveShown || LessonShowing() != 0 || stBattle.phase != Running) return;
  switch (stBattle.mode) {
    case Defense: OpenAlarm("Defense Object"); break;
    case Attack: OpenAlarm("Attack Object"); break;
    default: OpenAlarm("Champion Object"); break;
  }
  MarkObjectiveShown();
}

}  // namespace

/*
==============
PlayGame

One frame of battle logic, in the order every battle relies on: the
player's orders first, the bodies they act on after.
==============
*/
void PlayGame() {
  if (mg.suspended) return;
  Interstitial_Hide(0);
  if (LessonPlay() != 0) return;
  if (!IsPlayGame()) return;

  ShowObjective();

  DoPlayer();
  MoveMagicAll();
  DoTowerAll();
  DoBulletAll();
  DoUnitAll();
  MoveDropItemAll();
  DoParticleAll();
  if (g.state == GS_PLAY) ManagerPlayBGM();
}

/*
==============
RenderGame

The field back to front: map, ground pieces, the bodies in depth order,
the gate's front, effects and fog on top, then the frame and the HUD.
==============
*/
void RenderGame() {
  SetLookAt(0);
  DrawField();
  DrawTowerSpot();
  DrawPlayerUI();
  DrawMagicAurora();
  DrawFXAll(kBackLayer);
  DarwObjPtr();
  DrawTowerFront();
  DrawFXAll(kFrontLayer);
  DrawFogAll();
  DrawUIFXAll();
  SetLookAt(1);

  const float bottom = static_cast<float>(scrHeight);
  M_CopyImage(0.0f, bottom, IMG_ARGS(imgClear[pic::clear::kFrameLeft]));
  M_CopyImage(static_cast<float>(kFrameRightX), bottom, IMG_ARGS(imgClear[pic::clear::kFrameRight]));

  if (g.state == GS_PLAY) DrawBattleUI();
  if (g.rewardOpen) DrawReward();
}

/*
==============
ManagerPlayBGM
==============
*/
// The progress record's third word picks the second battle theme.
void ManagerPlayBGM() {
  if (stBattle.bossMusic) {
    PlayBGM(kBossMusic);
    return;
  }
  PlayBGM(gm.reserved0 != 0 ? kSecondBattleMusic : kBattleMusic);
}
