// flag_setup.cpp — the structures a battle starts with: the home gate and
// its spot, the enemy gate when storming, the spots along the field where
// the enemy leader may plant flags, the breakable boxes, and in the endless
// mode two spots and the chest instead of the gate.
#include "player/battle_context.h"
#include "player/flags.h"
#include "render/render.h"
#include "world/world.h"

namespace {

constexpr int kScreenWidth = 480;
constexpr int kHomeGateX = 64;
constexpr int kHomeSpotX = 264;
constexpr int kEnemyGateFromEnd = 64;
constexpr int kFarSpotFromEnd = 224;
constexpr int kFarSpotFieldWidth = 2000;
constexpr int kFloorSpotFromEdge = 284;
constexpr int kFloorSpotRise = 16;
constexpr int kFirstBoxX = 720;
constexpr int kBoxFromEdge = 16;

// The middle of the ground band, as a height on the field.
int MiddleOfField() { return Battle().fieldTop - 16 + Battle().fieldDepth / 2; }

void SetFloorTowers(int w, int m) {
  MakeTower(kSideEnemy, kRowSpot, w - kFloorSpotFromEdge, m - kFloorSpotRise, 0);
  MakeTower(kSidePlayer, kRowSpot, kFloorSpotFromEdge, m - kFloorSpotRise, 0);
  MakeTower(kSidePlayer, kRowChest, w / 2, Battle().fieldTop + kBoxFromEdge, 0);
}

void SetGateTowers(int w, int m) {
  MakeTower(kSidePlayer, kRowHomeGate, kHomeGateX, Battle().fieldTop, 1);
  MakeTower(kSidePlayer, kRowSpot, kHomeSpotX, m, 0);
  if (Battle().mode != Attack) return;
  MakeTower(kSideEnemy, kRowEnemyGate, w - kEnemyGateFromEnd, m, 1);
  if (Battle().fieldWidth > kFarSpotFieldWidth) MakeTower(kSidePlayer, kRowSpot, w - kFarSpotFromEnd, m, 0);
}

// One spot every screen from the third on, and a box in the middle of every
// screen from the second on that lies before the frontier.
void SetFieldTowers(int w, int m) {
  const int n = w / kScreenWidth;
  for (int k = 2; k <= n - 1; ++k) MakeTower(kSideEnemy, kRowSpot, kScreenWidth * k, m, 0);
  if (Battle().mode == Champion) return;
  for (int k = 1; k <= n - 1; ++k) {
    const int x = kFirstBoxX + kScreenWidth * (k - 1);
    if (x >= Battle().frontier) continue;
    const int y = Rand(0, 2) == 0 ? Battle().fieldTop + kBoxFromEdge
                                  : Battle().fieldTop + Battle().fieldDepth - kBoxFromEdge;
    MakeTower(kSideEnemy, kRowBox, x, y, 0);
  }
}

}  // namespace

/*
==============
SetTower
==============
*/
void SetTower() {
  const int w = swMapW;
  const int m = MiddleOfField();
  if (Battle().mode == Infinity) {
    SetFloorTowers(w, m);
  } else {
    SetGateTowers(w, m);
  }
  BattleHk().makeStageLeaders();
  SetFieldTowers(w, m);
}
