// hero_preview.cpp — the small battlefield behind the champion menu and the
// demonstration of the selected active skill in it: the champion stands on
// a locked field, training dummies are put before him, he casts the skill
// and the scene starts over.
#include <algorithm>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "magic/magic.h"
#include "menus/menus.h"
#include "player/champion.h"
#include "render/render.h"
#include "render/screen.h"
#include "units/units.h"
#include "world/world.h"

namespace {

constexpr int kPreviewMap = 1;
constexpr int kPreviewFieldW = 960;
constexpr int kFieldCamX = 0;
constexpr int kFieldCamY = 32;
constexpr int kDemoCamX = 120;
constexpr int kDemoCamRise = 90;     // the demonstration's camera: screen centre y - 90
constexpr int kDemoChampionX = 440;
constexpr int kDemoChampionDepth = 40;
constexpr float kDummyScale = 0.7f;
constexpr int kDummyAttack = 1;
constexpr int kSupportPreviewSkill = 1;   // the healer's own skill shown on the troops page
constexpr int kFxFootAura = 73;
constexpr int kAuraCount = 3;
constexpr int kIdleFramesBeforeRestart = 15;
constexpr int kBackLayer = 0;
constexpr int kFrontLayer = 1;

enum PreviewStep : int { kStepSetUp = 0, kStepWaitForBlow = 1, kStepAfterCast = 2 };

struct Dummy {
  int kind, x, depth, hp;
};

// The training dummies of one skill; a skill not listed gets kDefaultDummy.
struct DummySet {
  int skill;
  int count;
  Dummy dummies[6];
  int championShift;   // pixels the champion stands further left
  int championHpLoss;  // a healing skill needs a wounded champion
};

constexpr Dummy kDefaultDummy = {0, 550, 30, 1};

const DummySet kDummySets[] = {
    // skill count  dummies (kind, x, depth, hp)                                        shift  hp
    {7,  0, {},                                                                          0,  0},
    {9,  3, {{0, 578, 20, 10}, {0, 598, 30, 10}, {0, 588, 40, 10}},                     48,  0},
    {10, 1, {{0, 550, 30, 100}},                                                          0,  0},
    {11, 0, {},                                                                           0, 50},
    {13, 6, {{1, 530, 20, 100}, {1, 578, 20, 100}, {1, 550, 30, 100}, {1, 588, 40, 100},
             {1, 598, 30, 100}, {1, 588, 40, 100}},                                      0,  0},
    {14, 6, {{0, 530, 20, 50}, {0, 578, 20, 50}, {1, 550, 30, 100}, {1, 588, 40, 100},
             {1, 598, 30, 100}, {1, 588, 40, 100}},                                      0,  0},
    {15, 1, {{2, 570, 30, 1}},                                                            0,  0},
};

const DummySet* FindDummySet(int skill) {
  for (const DummySet& set : kDummySets) {
    if (set.skill == skill) return &set;
  }
  return nullptr;
}

int DemoCamY() { return scrCy - kDemoCamRise; }

void LockCamera(int x, int y) {
  SetCamLock(0);
  SetCamPos(x, y);
  SetCamLock(1);
}

void MakeDummy(const Dummy& d) {
  MakeUnitPos(kTeamEnemy, d.kind, d.x, d.depth, d.hp, kDummyAttack, kDummyScale);
}

// Step 0: an empty field, the champion at his mark and the skill's dummies.
void SetUpDemo(int skill) {
  InitBattle();
  SetBattleType(Defense, Running);
  InitUnitAll();
  InitMagicAll();
  InitFXAll();
  InitParticleAll();
  InitUIFX();
  InitPlayer();
  SetPlayer();
  LockCamera(kDemoCamX, DemoCamY());

  const DummySet* set = FindDummySet(skill);
  _AVATAR* champion = GetChampionAvt();
  if (champion != nullptr) {
    champion->obj.x = static_cast<float>(kDemoChampionX - (set != nullptr ? set->championShift : 0));
    champion->obj.z = static_cast<float>(kDemoChampionDepth);
    if (set != nullptr && set->championHpLoss > 0) {
      champion->hp = std::max(1.0f, champion->hp - static_cast<float>(set->championHpLoss));
    }
  }
  if (set == nullptr) {
    MakeDummy(kDefaultDummy);
  } else {
    for (int i = 0; i < set->count; ++i) MakeDummy(set->dummies[i]);
  }
  gsChamp.previewStep = kStepWaitForBlow;
  gsChamp.previewFrame = 0;
  gsChamp.previewIdle = 0;
}

void Cast(int skill) {
  _UNIT* u = GetChampionUnit();
  if (u == nullptr) return;
  UseUnitSkill(u, u->avt.skillBase + skill, GetChampSkillLevel(skill));
}

bool AnyParticle() {
  for (const _PARTICLE& p : stParticle) {
    if (p.inUse) return true;
  }
  return false;
}

// Skills cast on a clock: at castFrame, restarting after lastFrame.
void RunTimedDemo(int skill, int castFrame, int lastFrame) {
  if (gsChamp.previewFrame == castFrame) Cast(skill);
  if (gsChamp.previewFrame > lastFrame) gsChamp.previewStep = kStepSetUp;
}

void RunAuraDemo(int skill) {
  const _AVATAR* champion = GetChampionAvt();
  if (gsChamp.previewFrame == 15 && champion != nullptr) {
    for (int i = 0; i < kAuraCount; ++i) {
      SetFX(kFxFootAura, kBackLayer, Trunc(champion->obj.x), Trunc(champion->obj.y + champion->obj.z), 0, nullptr);
    }
  }
  RunTimedDemo(skill, 15, 64);
}

// Blow skills: the champion's own attack starts, the skill takes its place,
// and once he stands again for a moment the scene starts over.
void RunBlowDemo(int skill) {
  const _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr) {
    gsChamp.previewStep = kStepSetUp;
    return;
  }
  if (gsChamp.previewStep == kStepWaitForBlow && champion->state >= AVT_SKILL) {
    Cast(skill);
    gsChamp.previewStep = kStepAfterCast;
    gsChamp.previewIdle = 0;
  } else if (gsChamp.previewStep == kStepAfterCast && champion->state == AVT_STAND) {
    if (++gsChamp.previewIdle >= kIdleFramesBeforeRestart) gsChamp.previewStep = kStepSetUp;
  }
  if (GetTotalLiveEnemy() == 0 && IsNoMagic() && !AnyParticle()) gsChamp.previewStep = kStepSetUp;
}

}  // namespace

int GetPreviewSkillPointer() { return kSupportPreviewSkill; }

/*
==============
SetPreviewScreen

The field of the champion menu: the first map at its width, the camera
locked on its home end and the champion standing there.
==============
*/
void SetPreviewScreen() {
  SetZoom(1.0f);
  SetMapIndex(kPreviewMap, 0);
  LoadField(0, std::max(scrWidth, kPreviewFieldW));
  InitBattle();
  SetBattleType(Defense, Running);
  SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
  LockCamera(kFieldCamX, kFieldCamY);
  ResetPlayer();
  SetPlayer();
  gsChamp.previewStep = kStepSetUp;
}

void InitPreviewSkill() { gsChamp.previewStep = kStepSetUp; }

/*
==============
DrawPreviewSkill

One frame of the demonstration of an active skill.
==============
*/
void DrawPreviewSkill(int skill) {
  if (!IsChampActiveSkill(skill)) return;
  if (gsChamp.previewStep == kStepSetUp) {
    SetUpDemo(skill);
    return;
  }
  ++gsChamp.previewFrame;
  DoUnitAll();
  MoveMagicAll();
  DoParticleAll();
  LockCamera(kDemoCamX, DemoCamY());

  switch (skill) {
    case 5: case 9: case 13: case 14: RunTimedDemo(skill, 7, 64); break;
    case 11: RunTimedDemo(skill, 7, 80); break;
    case 7: RunAuraDemo(skill); break;
    default: RunBlowDemo(skill); break;
  }
}

/*
==============
DrawPreviewField

The field back to front, as the battle draws it, without fog or HUD.
==============
*/
void DrawPreviewField() {
  SetLookAt(0);
  DrawField();
  DrawMagicAurora();
  DrawFXAll(kBackLayer);
  DarwObjPtr();
  DrawFXAll(kFrontLayer);
  DrawUIFXAll();
  SetLookAt(1);
}
