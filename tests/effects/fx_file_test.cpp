// fx_file_test.cpp — the shipped effect file: every effect the game starts
// is an action whose frames show pictures, missiles strike on every frame
// of their flight and keep flying in their own action, and shots and rays
// fired with this file fly and hit.
#include <algorithm>
#include <cstring>

#include "avatar/avatar.h"
#include "avatar/motion_tables.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "effects_fixture.h"
#include "player/bullets.h"
#include "player/flags.h"
#include "units/units.h"
#include "world/world.h"

namespace {

using EffectFile = EffectsTest;

// Every effect the battle starts: fuse sparks, stance aura, flames, poison
// clouds, ice, shock, stun, hit sparks, mark, glow, heal, appearance
// bursts, the burrowers' mound and dust, the spawn flash, charm, the aura
// of an order, the drops' coin and the two hit labels.
constexpr int kShownActions[] = {10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 54, 57, 58, 59, 60,
                                 66, 67, 68, 69, 73, kFxCoin, kFxLabelNoDamage, kFxLabelBlocked};
// The flights of the bullet table.
constexpr int kMissileActions[] = {19, 70, 71, 74};

int LiveFXOf(int anim) {
  int n = 0;
  for (const _FX& fx : FX) n += fx.inUse && fx.anim == anim ? 1 : 0;
  return n;
}

bool FrameHasPicture(const _AVTMOT* rec, const MotFrame& f) {
  MotSpriteView v;
  if (!GetMotSpriteView(&rec->mot, f.sprite, &v)) return false;
  for (int i = 0; i < v.nPiece; ++i) {
    const uint8_t* e = v.pieces + i * kPieceBytes;
    const int slot = kAvtPartPictures * e[0] + e[1];
    if (slot >= kAvtMotImages || FXMot.img[slot].tex == 0) return false;
  }
  return v.nPiece > 0;
}

TEST_F(EffectFile, EveryEffectTheGameStartsShowsPicturesOnEveryFrame) {
  ASSERT_TRUE(FXMot.inUse) << "FX.mot did not load";
  for (int action : kShownActions) {
    MotActionView v;
    ASSERT_TRUE(GetMotActionView(&FXMot.mot, action, &v)) << action;
    EXPECT_GT(v.frameCount, 0) << action;
    for (int f = 0; f < v.frameCount; ++f) EXPECT_TRUE(FrameHasPicture(&FXMot, GetMotFrame(v, f))) << action << "/" << f;
  }
}

TEST_F(EffectFile, MissilesStrikeOnEveryFrameAndKeepTheirFlight) {
  for (const BulletRow& row : dbBullet) {
    bool listed = false;
    for (int a : kMissileActions) listed = listed || a == row.anim;
    EXPECT_TRUE(listed) << "bullet animation " << row.anim;
  }
  for (int action : kMissileActions) {
    MotActionView v;
    ASSERT_TRUE(GetMotActionView(&FXMot.mot, action, &v)) << action;
    ASSERT_GT(v.frameCount, 0) << action;
    EXPECT_TRUE(v.nextAction == action || v.nextAction == 0) << action << " chains to " << v.nextAction;
    for (int f = 0; f < v.frameCount; ++f) {
      _OBJECT o{};
      GetAvtMotCol(&FXMot, GetMotFrame(v, f).sprite, &o);
      ASSERT_EQ(o.attNum, 1) << action << "/" << f;
      EXPECT_LT(o.att[0].x0, 0);
      EXPECT_GT(o.att[0].x1, 0);
      EXPECT_LT(o.att[0].y0, 0);
      EXPECT_GT(o.att[0].y1, 0);
      EXPECT_LT(o.att[0].z0, 0);
      EXPECT_GT(o.att[0].z1, 0);
    }
  }
}

class FiredWithTheEffectFile : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    stBattle.fieldTop = kGround;
    stBattle.fieldDepth = kDepth;
    stBattle.mode = Defense;
    stBattle.phase = Running;
    InitBulletAll();
  }
  void TearDown() override {
    InitBulletAll();
    EffectsTest::TearDown();
  }
  static _UNIT* Enemy(float x, float z) {
    _UNIT& u = stUnit[0];
    std::memset(&u, 0, sizeof(u));
    u.inUse = 1;
    u.active = 1;
    u.avt.team = 1;
    u.avt.hp = u.avt.maxHp = 500.0f;
    u.avt.obj.x = x;
    u.avt.obj.y = static_cast<float>(kGround);
    u.avt.obj.z = z;
    u.avt.obj.body = _BOX{-16, -80, -8, 16, 0, 8};
    return &u;
  }
  // Bullets step and draw, as in a battle frame, until none is left.
  static int FlyOut(int maxFrames) {
    int frames = 0;
    for (; frames < maxFrames; ++frames) {
      bool any = false;
      for (const _BULLET& b : stBullet) any = any || b.inUse;
      if (!any) break;
      DoBulletAll();
      DarwObjPtr();
      TakeSprites();
    }
    return frames;
  }
};

TEST_F(FiredWithTheEffectFile, AFireShotFliesDrawsAndBurnsItsTarget) {
  _UNIT* enemy = Enemy(700.0f, 100.0f);
  _OBJECT flag{};
  flag.x = 600.0f;
  flag.y = static_cast<float>(kGround);
  flag.z = 100.0f;
  _BULLET* b = MakeBullet(kSidePlayer, 1, 0, &flag, 0, -16, 0, &enemy->avt.obj);
  ASSERT_NE(b, nullptr);

  DoBulletAll();
  ASSERT_TRUE(b->inUse) << "the shot died at its first update";
  EXPECT_GT(b->object.x, 600.0f);
  // The shot's own drawing: the field's draw pass would leave out a shot
  // this far beyond the fixture's view.
  ASSERT_NE(b->object.draw, nullptr);
  b->object.draw(b->object.owner);
  EXPECT_FALSE(TakeSprites().empty()) << "the shot is not drawn";

  FlyOut(40);
  EXPECT_LT(enemy->avt.hp, 500.0f);
  EXPECT_EQ(enemy->avt.abnKind, 62);   // burning
}

TEST_F(FiredWithTheEffectFile, AnIceRayGrowsLinkByLinkAndFreezesWhatStandsInIt) {
  _UNIT* enemy = Enemy(760.0f, 100.0f);
  _OBJECT flag{};
  flag.x = 600.0f;
  flag.y = static_cast<float>(kGround);
  flag.z = 100.0f;
  _BULLET* b = MakeBullet(kSidePlayer, 2, 20, &flag, 0, 0, 0, &enemy->avt.obj);
  ASSERT_NE(b, nullptr);

  int mostLinks = 0;
  for (int f = 0; f < 60; ++f) {
    DoBulletAll();
    DarwObjPtr();
    TakeSprites();
    int links = 0;
    for (const _BULLET& l : stBullet) links += l.inUse ? 1 : 0;
    mostLinks = std::max(mostLinks, links);
  }
  EXPECT_GT(mostLinks, 2);
  EXPECT_LT(enemy->avt.hp, 500.0f);
  EXPECT_EQ(enemy->avt.abnKind, 65);   // frozen
  EXPECT_GT(LiveFXOf(21), 0) << "spent links shatter";
}

}  // namespace
