// particles_test.cpp — picture pieces: how a picture is cut, how pieces
// fly, bounce and vanish, the pause under an alarm, and a body shattering.
#include <algorithm>
#include <cstring>

#include "avatar/avatar.h"
#include "effects/effects.h"
#include "effects_fixture.h"
#include "render/render.h"
#include "units/units.h"
#include "world/world.h"

namespace {

using Particles = EffectsTest;

// A region of the effect atlas, so the pieces have a real texture.
_IMAGE Picture() { return _IMAGE{100, 40, 48, 30, 0.5f, 0.5f, FXMot.img[0].tex}; }

// Scans the whole pool, so gaps left by deleted pieces do not matter.
int LiveParticles() {
  int n = 0;
  for (const _PARTICLE& p : stParticle) n += p.inUse ? 1 : 0;
  return n;
}

TEST_F(Particles, APictureIsCutIntoWholePiecesThatBurstUpward) {
  const _IMAGE picture = Picture();
  // Two columns of 24 fit the width of 48 and one row fits the height of 30; the 6 rows left over
  // are dropped.
  MakeImageParticle(&picture, 24, 24, 500, 150, 60, 8, -32, 4, 3, -2);
  ASSERT_EQ(LiveParticles(), 2);   // 48 x 30 holds two whole 24 x 24 pieces
  for (int i = 0; i < 2; ++i) {
    const _PARTICLE& p = stParticle[i];
    EXPECT_EQ(p.srcX, 100u + 24u * i);
    EXPECT_EQ(p.srcY, 40u);
    EXPECT_EQ(p.srcW, 24u);
    EXPECT_EQ(p.texture, static_cast<uint32_t>(picture.tex));
    // The centres lie at 488 and 512, on both sides of the given x.
    EXPECT_FLOAT_EQ(p.object.x, 500.0f + 24.0f * i - 12.0f);
    EXPECT_FLOAT_EQ(p.object.y, 150.0f - 12.0f);
    EXPECT_FLOAT_EQ(p.object.z, 60.0f);
    // The sideways spread of 8 is shifted by the push of 3, so vx runs from -5 to just under 11.
    EXPECT_GE(p.object.vx, -8.0f + 3.0f);
    EXPECT_LT(p.object.vx, 8.0f + 3.0f);
    // The upward speed lies between half and all of -32, then the push of -2 is added: from -18 to
    // just above -34.
    EXPECT_LE(p.object.vy, -16.0f - 2.0f);
    EXPECT_GT(p.object.vy, -32.0f - 2.0f);
    EXPECT_GE(p.object.vz, -4.0f);
    EXPECT_LT(p.object.vz, 4.0f);
    EXPECT_GE(p.spin, -36);
    EXPECT_LT(p.spin, 36);
  }
  EXPECT_EQ(IsParticle(0), 1);
}

TEST_F(Particles, NothingFliesFromAPictureWithoutTexture) {
  _IMAGE blank = Picture();
  blank.tex = 0;
  MakeImageParticle(&blank, 24, 24, 500, 150, 60, 8, -32, 4, 0, 0);
  // A null picture is accepted and makes nothing, like one with texture 0.
  MakeImageParticle(nullptr, 24, 24, 500, 150, 60, 8, -32, 4, 0, 0);
  EXPECT_EQ(LiveParticles(), 0);
  EXPECT_EQ(IsParticle(0), 0);
}

TEST_F(Particles, AFullPoolTakesOnlyThePiecesItHasRoomFor) {
  const _IMAGE wall{0, 0, 240, 96, 0.5f, 0.5f, FXMot.img[0].tex};   // 40 pieces each
  // Integer division fills the pool with as many whole pictures as fit, leaving fewer than 40
  // records free.
  for (int i = 0; i < kMaxParticles / 40; ++i) MakeImageParticle(&wall, 24, 24, 500, 100, 60, 8, -32, 4, 0, 0);
  ASSERT_EQ(LiveParticles(), kMaxParticles / 40 * 40);
  MakeImageParticle(&wall, 24, 24, 500, 100, 60, 8, -32, 4, 0, 0);
  // The last picture is cut only until the pool is full; the rest of its pieces are dropped
  // without disturbing those already flying.
  EXPECT_EQ(LiveParticles(), kMaxParticles);
}

// A piece placed by hand just above the ground, falling at the given speed.
_PARTICLE* Falling(float y, float vy, int spin) {
  const _IMAGE picture = Picture();
  // The piece size equals the picture size, so exactly one piece is made. It lands in record 0
  // only if the pool was empty, which callers must ensure.
  MakeImageParticle(&picture, 48, 30, 500, 0, 60, 0, 0, 0, 0, 0);
  _PARTICLE* p = &stParticle[0];
  p->object.y = y;
  p->object.vx = 6.0f;
  p->object.vy = vy;
  p->object.vz = 2.0f;
  p->spin = spin;
  p->angle = 0;
  return p;
}

TEST_F(Particles, ALandingPieceBouncesWhenFastAndRestsWhenSlow) {
  struct Case {
    float vyBefore;       // speed before the update; +4 makes the landing speed
    float vyAfter;
    int spinAfter;
  };
  // Landing speeds are 24, 32, 8 and 9. The first two bounce at half speed, 8 comes to rest, and 9
  // is just enough to bounce, with 4.5 cut to 4. A bounce also halves the spin, while a resting
  // piece keeps it.
  for (const Case c : {Case{20.0f, -12.0f, 15}, Case{28.0f, -16.0f, 15}, Case{4.0f, 0.0f, 30}, Case{5.0f, -4.0f, 15}}) {
    // Frees the previous case's piece, so Falling gets record 0 again.
    InitParticleAll();
    // Starts high enough that the move itself does not reach the ground.
    _PARTICLE* p = Falling(static_cast<float>(kGround) - c.vyBefore - 2.0f, c.vyBefore, 30);
    DoParticleAll();
    // With 20 the piece starts at 178 and moves to 198, yet the same update puts it on the ground
    // at 200.
    EXPECT_FLOAT_EQ(p->object.y, static_cast<float>(kGround)) << c.vyBefore;
    EXPECT_FLOAT_EQ(p->object.vy, c.vyAfter) << c.vyBefore;
    EXPECT_EQ(p->spin, c.spinAfter) << c.vyBefore;
    EXPECT_EQ(p->angle, 0) << "no turn on the ground";
    // Sideways and depth speeds are halved on landing, whether the piece bounces or rests.
    EXPECT_FLOAT_EQ(p->object.vx, 3.0f);
    EXPECT_FLOAT_EQ(p->object.vz, 1.0f);
  }
}

TEST_F(Particles, AnAirbornePieceFallsFasterUpToItsLimitAndSpins) {
  _PARTICLE* p = Falling(-4000.0f, 30.0f, 10);
  DoParticleAll();
  // The move uses the speed from before the update, -4000 + 30; only then does the speed grow, and
  // 30 + 4 is held at 32.
  EXPECT_FLOAT_EQ(p->object.y, -3970.0f);
  EXPECT_FLOAT_EQ(p->object.vy, 32.0f);
  EXPECT_EQ(p->angle, 10);
  DoParticleAll();
  EXPECT_FLOAT_EQ(p->object.vy, 32.0f);
  EXPECT_EQ(p->angle, 20);
}

TEST_F(Particles, APieceVanishesAtItsThirtyThirdUpdateEvenInTheAir) {
  // So high that 33 updates at no more than 32 each cannot reach the ground, leaving age as the
  // only reason to vanish.
  Falling(-100000.0f, 0.0f, 0);
  for (int i = 0; i < 32; ++i) DoParticleAll();
  EXPECT_EQ(IsParticle(0), 1);
  EXPECT_EQ(IsParticle(1), 0);   // no other group is ever made
  DoParticleAll();
  EXPECT_EQ(IsParticle(0), 0);
  EXPECT_EQ(LiveParticles(), 0);
}

// Records freed below others are the first taken again, lowest first;
// then the pool grows past the highest.
TEST_F(Particles, VanishedPiecesRecordsAreTakenAgainLowestFirst) {
  const _IMAGE picture = Picture();   // one piece each
  for (int i = 0; i < 8; ++i) MakeImageParticle(&picture, 48, 30, 500, 0, 60, 0, 0, 0, 0, 0);
  ASSERT_EQ(LiveParticles(), 8);
  DelParticle(&stParticle[5]);
  DelParticle(&stParticle[2]);
  // Record 2 is taken before 5, and only when both are filled does the pool go on to 8.
  MakeImageParticle(&picture, 48, 30, 700, 0, 60, 0, 0, 0, 0, 0);
  EXPECT_TRUE(stParticle[2].inUse);
  EXPECT_FALSE(stParticle[5].inUse);
  MakeImageParticle(&picture, 48, 30, 700, 0, 60, 0, 0, 0, 0, 0);
  EXPECT_TRUE(stParticle[5].inUse);
  EXPECT_FALSE(stParticle[8].inUse);
  MakeImageParticle(&picture, 48, 30, 700, 0, 60, 0, 0, 0, 0, 0);
  EXPECT_TRUE(stParticle[8].inUse);
  EXPECT_EQ(LiveParticles(), 9);

  // Once the lower ones have gone, the highest still flies every update.
  for (int i = 0; i < 8; ++i) DelParticle(&stParticle[i]);
  // Only record 8 is left, so the update has to walk past eight free records to reach it.
  DoParticleAll();
  EXPECT_EQ(stParticle[8].age, 1);
  // The piece was made with no speed, so any downward speed comes from this one update.
  EXPECT_GT(stParticle[8].object.vy, 0.0f);   // falling
}

TEST_F(Particles, PiecesHangInTheAirWhileAnAlarmIsOpen) {
  _PARTICLE* p = Falling(100.0f, 0.0f, 10);
  const float x = p->object.x;
  OpenAlarm("paused");
  DoParticleAll();
  EXPECT_FLOAT_EQ(p->object.x, x);
  // Age stands still with the movement, so an open alarm does not use up a piece's life.
  EXPECT_EQ(p->age, 0);
  CloseAlarm();
  DoParticleAll();
  EXPECT_FLOAT_EQ(p->object.x, x + 6.0f);
  EXPECT_EQ(p->age, 1);
}

TEST_F(Particles, APieceDrawsItsShadowThenItselfAndRestoresTransparency) {
  _PARTICLE* p = Falling(100.0f, 0.0f, 0);
  p->angle = 45;
  // A value other than the default, so the check after drawing can tell restoring from resetting.
  SetImageAlpha(1);
  DarwObjPtr();
  EXPECT_EQ(GetImageAlpha(), 1);
  const std::vector<EngSprite> sprites = TakeSprites();
  ASSERT_FALSE(sprites.empty());
  // The shadow is drawn first, so the piece itself is the last sprite.
  const EngSprite& piece = sprites.back();
  EXPECT_EQ(piece.srcX, 100);
  EXPECT_EQ(piece.srcW, 48);
  // 255 - 128 leaves 127, about half opaque.
  EXPECT_EQ(piece.opacity, 255 - 2 * 64);
  EXPECT_NE(piece.rotation, 0.0f);

  DelParticle(p);
  // Deleting a piece also takes it out of the object drawing pass, so neither shadow nor piece
  // remains.
  DarwObjPtr();
  EXPECT_TRUE(TakeSprites().empty());
}

// Adds a loaded body motion to the particle set-up. The motion table owns the record and mot_ only
// points into it, so the table is reset before loading and again in TearDown, which also runs
// after a skipped test.
class BodyParticles : public Particles {
 protected:
  void SetUp() override {
    Particles::SetUp();
    ResetAvtMotDB();
    mot_ = LoadAvMot(1);
    if (mot_ == nullptr || !mot_->inUse) GTEST_SKIP() << "no avt_1.mot in the build's data";
  }
  void TearDown() override {
    ResetAvtMotDB();
    Particles::TearDown();
  }
  // Zeroes the whole avatar first, so fields not set here start at 0. The result is a plain copy
  // that is not placed in any pool.
  _AVATAR Body(int team, int state) const {
    _AVATAR a;
    std::memset(&a, 0, sizeof(a));
    a.motId = 1;
    a.avtMot = mot_;
    a.team = team;
    a.state = static_cast<int8_t>(state);
    a.obj.x = 600.0f;
    a.obj.y = static_cast<float>(kGround);
    a.obj.z = 80.0f;
    return a;
  }
  _AVTMOT* mot_ = nullptr;
};

TEST_F(BodyParticles, ABodyShattersIntoItsOwnPictures) {
  _AVATAR a = Body(1, 0);
  const int sprite = GetAvtMotSprite(mot_, AVT_HIT, 0);
  MakeAvtParicle(&a, sprite, 0, 1.0f, 1.0f, 8, -60, 2);
  // The call also writes the given speeds into the body itself, not just into the pieces.
  EXPECT_FLOAT_EQ(a.obj.vx, 8.0f);
  EXPECT_FLOAT_EQ(a.obj.vy, -60.0f);
  EXPECT_FLOAT_EQ(a.obj.vz, 2.0f);
  ASSERT_GT(LiveParticles(), 2);
  for (int i = 0; i < LiveParticles(); ++i) {
    const _PARTICLE& p = stParticle[i];
    EXPECT_NE(p.texture, 0u);
    // -60 / 2 + 8 / 4 gives -28 for every piece, with no random part.
    EXPECT_FLOAT_EQ(p.object.vy, -30.0f + 2.0f);   // half the up speed, and a push of a quarter spread
    // The sideways push is half the spread of 8, so vx runs from -4 to just under 12.
    EXPECT_GE(p.object.vx, -8.0f + 4.0f);
    EXPECT_LT(p.object.vx, 8.0f + 4.0f);
    EXPECT_NEAR(p.object.x, 600.0f, 80.0f);
  }
}

TEST_F(BodyParticles, AStruckBodyGetsNoExtraPushAndAPlayersBodyKeepsOneHead) {
  _AVATAR enemy = Body(1, AVT_HIT);
  const int sprite = GetAvtMotSprite(mot_, AVT_HIT, 0);
  MakeAvtParicle(&enemy, sprite, 0, 0.0f, 0.0f, 8, -60, 2);
  const int enemyPieces = LiveParticles();
  ASSERT_GT(enemyPieces, 0);
  // In the AVT_HIT state the push of 2 is left out, so exactly half of -60 remains.
  EXPECT_FLOAT_EQ(stParticle[0].object.vy, -30.0f);

  InitParticleAll();
  _AVATAR player = Body(0, 0);
  MakeAvtParicle(&player, sprite, 0, 0.0f, 0.0f, 8, -60, 2);
  // Both bodies use the same sprite, so the player's can give at most as many pieces as the
  // enemy's.
  EXPECT_LE(LiveParticles(), enemyPieces);
}

TEST_F(BodyParticles, NothingShattersWithoutALoadedMotion) {
  _AVATAR a = Body(1, 0);
  _AVTMOT empty;
  InitAvtMot(&empty);
  a.avtMot = &empty;
  // This record exists but is not marked in use; the second call below has no record at all. Both
  // must return without making pieces.
  MakeAvtParicle(&a, 0, 0, 1.0f, 1.0f, 8, -60, 2);
  a.avtMot = nullptr;
  MakeAvtParicle(&a, 0, 0, 1.0f, 1.0f, 8, -60, 2);
  EXPECT_EQ(LiveParticles(), 0);
}

TEST_F(BodyParticles, ABarricadeThrowsTwoPiecesOfItsCart) {
  _AVATAR a = Body(1, 0);
  _AVTMOT empty;
  InitAvtMot(&empty);
  empty.inUse = 1;   // a loaded motion without pictures: only the cart flies
  a.avtMot = &empty;
  a.kind = 25;
  const int savedCount = UnitNum;
  const EnemyRow savedRow = dbEnemy[a.kind];
  // Raises the count only if needed, so that kind 25 lies inside the enemy table.
  UnitNum = std::max(UnitNum, a.kind + 1);
  dbEnemy[a.kind].family = static_cast<int32_t>(EnemyFamily::Barricade);
  dbEnemy[a.kind].rank = 1;   // the iron barricade
  MakeAvtParicle(&a, 0, 0, 1.0f, 1.0f, 8, -60, 2);
  // The table row and count are shared by the whole test program, so they are put back before the
  // ASSERT, which would leave the test early on failure.
  dbEnemy[a.kind] = savedRow;
  UnitNum = savedCount;
  ASSERT_EQ(LiveParticles(), 2);
  EXPECT_FLOAT_EQ(stParticle[0].object.x, 600.0f - 24.0f);
  // The two cart pictures are used in falling order, 93 for the first piece and 92 for the second.
  EXPECT_EQ(stParticle[0].srcX, static_cast<uint32_t>(imgPlay[93].x));
  EXPECT_EQ(stParticle[1].srcX, static_cast<uint32_t>(imgPlay[92].x));
}

}  // namespace
