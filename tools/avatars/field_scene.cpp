// field_scene.cpp — the battlefield picture's set-up: the cast, placing it
// on the campaign map, stepping its animation and drawing it in depth order.
#include "field_scene.h"

#include <cstring>

#include "battle/battle.h"
#include "flow/flow.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

constexpr const char* kMapName = "world1";
constexpr int kCampaignMap = 1;
constexpr int kFieldWidth = 1920;
constexpr int kCameraX = 180;
constexpr int kCameraY = 150;
constexpr float kWalkPace = 1.5f;
constexpr float kFullHealth = 100.0f;

// The battle's body scales: the champion 1, troops 0.7, enemies 0.8 in a
// campaign battle, the large skeletons 0.4 more and a leader 1.5.
constexpr float kChampion = 1.0f;
constexpr float kTroop = 0.7f;
constexpr float kEnemy = 0.8f;
constexpr float kLeader = 1.5f;

// The attack each body plays: the action of its first skill record.
int AttackAction(const _AVATAR& a) {
  _SKILL skill;
  if (a.avtMot == nullptr || GetSkill(&skill, &a.avtMot->mot, 0) != 1) return AVT_SKILL;
  return skill.action;
}

// A body's draw in the depth pass, as a unit draws it: the shadow on the
// ground, then the body at its scale and its buff icons.
void DrawFieldBody(int32_t owner) {
  if (owner < 0 || owner >= kFieldBodies) return;
  FieldBody& b = g_fieldBody[owner];
  b.firstItem = Eng_DisplayCount();
  DrawShadow(&b.avt.obj);
  DrawAvt(&b.avt, b.avt.sprite, b.avt.obj.flip, b.avt.scale, b.avt.scale);
  DrawAvtBuff(&b.avt);
  b.endItem = Eng_DisplayCount();
}

void StartPose(FieldBody* b, const FieldCast& c) {
  _AVATAR& a = b->avt;
  switch (c.pose) {
    case FIELD_STAND: SetAction(&a, c.team == 0 ? AVT_STAND : AVT_READY); break;
    case FIELD_WALK: SetAction(&a, AVT_WALK); break;
    case FIELD_ATTACK: SetAction(&a, AttackAction(a)); break;
  }
  a.obj.vx = c.pose == FIELD_WALK ? kWalkPace * a.obj.dir : 0.0f;
}

bool PlaceBody(int i) {
  const FieldCast& c = kFieldCast[i];
  FieldBody& b = g_fieldBody[i];
  std::memset(&b, 0, sizeof(b));
  _AVATAR& a = b.avt;
  a.motId = c.motion;
  a.avtMot = LoadAvMot(c.motion);
  if (a.avtMot == nullptr || !a.avtMot->inUse) return false;
  a.team = c.team;
  a.hp = a.maxHp = kFullHealth;
  a.scale = c.scale;
  a.aiMode = c.pose == FIELD_STAND ? 0 : 1;
  SetObj(&a.obj, c.x, swTY, c.z, i, DrawFieldBody);
  a.obj.flip = c.team == 0 ? 1 : 0;
  a.obj.dir = c.team == 0 ? 1.0f : -1.0f;
  StartPose(&b, c);
  a.frame = static_cast<int8_t>(c.phase);
  return true;
}

}  // namespace

const FieldCast kFieldCast[kFieldBodies] = {
    {"champion", 1, 0, 470, 132, FIELD_ATTACK, kChampion, 2},
    {"spearman", 11, 0, 360, 70, FIELD_WALK, kTroop, 1},
    {"archer", 13, 0, 300, 196, FIELD_ATTACK, kTroop, 3},
    {"phalanx", 15, 0, 420, 226, FIELD_STAND, kTroop, 0},
    {"skeleton soldier", 100, 1, 560, 112, FIELD_ATTACK, kEnemy, 1},
    {"skeleton soldier", 101, 1, 650, 40, FIELD_WALK, kEnemy, 4},
    {"spear skeleton", 106, 1, 610, 206, FIELD_ATTACK, kEnemy, 0},
    {"shield skeleton", 112, 1, 700, 150, FIELD_STAND, kEnemy, 0},
    {"archer skeleton", 109, 1, 830, 76, FIELD_ATTACK, kEnemy, 2},
    {"drummer", 115, 1, 880, 182, FIELD_ATTACK, kEnemy, 0},
    {"poison shaman", 118, 1, 770, 228, FIELD_ATTACK, kEnemy, 1},
    {"wolf", 127, 1, 540, 20, FIELD_WALK, kEnemy, 2},
    {"giant", 139, 1, 905, 120, FIELD_WALK, kLeader, 0},
};

FieldBody g_fieldBody[kFieldBodies];

/*
==============
SetFieldScene
==============
*/
bool SetFieldScene() {
  InitMap();
  if (LoadMapFreeSize(kMapName, kCampaignMap, 0, kFieldWidth, 0) != 1) return false;
  M_LoadImageAllFromMotFile("play.mot", 2, imgPlay, kImageSetCap);
  M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu, kImageSetCap);

  stBattle.fieldDepth = swTH;
  stBattle.seconds = 0;
  stBattle.ticks = 0;

  InitCam();
  SetCam(nullptr, kFieldViewW, kFieldViewH, 0, 0, swMapW, swMapH);
  SetCamPos(kCameraX, kCameraY);

  InitAvtMotDB();
  InitObjPtr();
  for (int i = 0; i < kFieldBodies; i++) {
    if (!PlaceBody(i)) return false;
  }
  return true;
}

/*
==============
StepFieldScene

The order of a battle frame: each body moves, then animates.
==============
*/
void StepFieldScene() {
  for (int i = 0; i < kFieldBodies; i++) {
    const FieldCast& c = kFieldCast[i];
    FieldBody& b = g_fieldBody[i];
    MoveAvt(&b.avt);
    UpdateAvtAni(&b.avt);
    const bool walking = b.avt.action == AVT_WALK;
    const bool attacking = b.avt.state == AVT_SKILL;
    if ((c.pose == FIELD_WALK && !walking) || (c.pose == FIELD_ATTACK && !attacking)) StartPose(&b, c);
  }
}

/*
==============
DrawFieldScene
==============
*/
void DrawFieldScene() {
  Eng_RemoveAllChildren();
  DrawMapFreeSize(swMapW);
  DarwObjPtr();
}

void FreeFieldScene() {
  for (FieldBody& b : g_fieldBody) DelObjPtr(&b.avt.obj);
  ResetAvtMotDB();
  FreeMap();
}
