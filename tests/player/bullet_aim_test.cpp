// bullet_aim_test.cpp — the picture of a flying shot points along its flight:
// shots of the shipped effect file fired from either facing at targets all
// around, drawn, and the tip of each drawn picture compared with the way the
// shot moves. Ray links stand upright whatever their aim.
#include <cmath>
#include <string>
#include <vector>

#include "avatar/avatar.h"
#include "effects/effects.h"
#include "flag_fixture.h"
#include "player/bullets.h"
#include "player/flags.h"
#include "render/render.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "support/headless_engine.h"
#include "world/world.h"

namespace {

// Every picture of the effect file is drawn pointing toward smaller x, as a
// body is drawn facing smaller x.
constexpr float kArtTipX = -1.0f;
constexpr float kArtTipY = 0.0f;

constexpr float kSourceX = 1000.0f;
constexpr float kSourceZ = 120.0f;
constexpr int kRise = 16;

constexpr int kArrow = 0;
constexpr int kFireBolt = 1;
constexpr int kIceRay = 2;
constexpr int kPoisonGlob = 3;

struct Vec {
  float x, y;
};

Vec Normalised(Vec v) {
  const float len = std::hypot(v.x, v.y);
  return len > 0.0f ? Vec{v.x / len, v.y / len} : v;
}

// Where the art's tip points on screen (y down) once the engine has mirrored
// the picture in its quad and turned it clockwise by the sprite's rotation.
Vec TipOnScreen(const EngSprite& s) {
  float x = s.flipX ? -kArtTipX : kArtTipX;
  float y = s.flipY ? -kArtTipY : kArtTipY;
  const double r = s.rotation * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(r));
  const float n = static_cast<float>(std::sin(r));
  return Vec{x * c - y * n, x * n + y * c};
}

// The shot's motion on screen: x along the field, height and depth both
// downward.
Vec FlightOnScreen(const _BULLET& b) { return Normalised(Vec{b.object.vx, b.object.vy + b.object.vz}); }

TestEngine g_builtData;

class BulletAim : public FlagTest {
 public:
  // The shots are drawn from the shipped effect file, so this suite opens
  // the engine over the build's own data instead of the program's empty
  // data directory.
  static void SetUpTestSuite() {
    ASSERT_TRUE(g_builtData.Open({.tag = "bullet-aim", .builtData = true, .log = TestLogSink::Quiet}));
  }
  static void TearDownTestSuite() { g_builtData.Close(); }

  void SetUp() override {
    FlagTest::SetUp();
    InitFXDB();
    ASSERT_TRUE(FXMot.inUse) << "the built effect file did not load";
    SetCamPos(0, 0);
    Eng_RemoveAllChildren();
  }

  void TearDown() override {
    Eng_RemoveAllChildren();
    FlagTest::TearDown();
  }

  // The engine texture every picture of the effect file is cut from.
  static int EffectTexture() {
    for (const _IMAGE& img : FXMot.img) {
      if (img.tex != 0) return g_Texture[img.tex - 1].texture;
    }
    return -1;
  }

  // Launches the bullet, draws it, and returns the sprites cut from the
  // effect file (the shadow under it is not one of them).
  static std::vector<EngSprite> LaunchAndDraw(_BULLET* b) {
    DoBulletAll();
    Eng_RemoveAllChildren();
    DrawBullet(static_cast<int32_t>(b - stBullet));
    const int texture = EffectTexture();
    std::vector<EngSprite> out;
    for (int i = 0; i < Eng_DisplayCount(); ++i) {
      const EngDisplayItem* item = Eng_DisplayItem(i);
      if (!item->isLabel && item->sprite.texture == texture) out.push_back(item->sprite);
    }
    Eng_RemoveAllChildren();
    return out;
  }
};

_OBJECT FieldPoint(float x, float z) {
  _OBJECT o{};
  o.x = x;
  o.y = static_cast<float>(FlagTest::kGround);
  o.z = z;
  return o;
}

struct Shooter {
  const char* name;
  int side;
  float dir;   // the flag's facing; 0 takes its side's
};

constexpr Shooter kShooters[] = {
    {"player's flag", kSidePlayer, 0.0f},
    {"enemy's flag", kSideEnemy, 0.0f},
    {"flag of the enemy facing larger x", kSideEnemy, 2.0f},
    {"flag of the player facing smaller x", kSidePlayer, -2.0f},
};

struct Target {
  const char* name;
  float dx, dz;   // from the flag; smaller depth is higher on screen
};

constexpr Target kTargets[] = {
    {"toward larger x", 100.0f, 0.0f},   {"toward smaller x", -100.0f, 0.0f},
    {"above", 0.0f, -60.0f},             {"below", 0.0f, 60.0f},
    {"above, larger x", 80.0f, -60.0f},  {"below, larger x", 80.0f, 60.0f},
    {"above, smaller x", -80.0f, -60.0f}, {"below, smaller x", -80.0f, 60.0f},
};

struct Shot {
  const char* name;
  int kind;
};

constexpr Shot kShots[] = {{"arrow", kArrow}, {"fire bolt", kFireBolt}, {"poison glob", kPoisonGlob}};

void ExpectTipLeads(const std::vector<EngSprite>& sprites, const _BULLET& b, const std::string& what) {
  ASSERT_FALSE(sprites.empty()) << what << ": nothing drawn";
  const Vec flight = FlightOnScreen(b);
  for (const EngSprite& s : sprites) {
    const Vec tip = TipOnScreen(s);
    EXPECT_GT(tip.x * flight.x + tip.y * flight.y, 0.999f)
        << what << ": tip (" << tip.x << ", " << tip.y << ") but flight (" << flight.x << ", " << flight.y
        << "), rotation " << s.rotation << (s.flipX ? " mirrored" : "");
  }
}

TEST_F(BulletAim, AimedShotsPointAtTheirTargetFromEitherFacing) {
  for (const Shot& shot : kShots) {
    for (const Shooter& shooter : kShooters) {
      for (const Target& target : kTargets) {
        InitBulletAll();
        _OBJECT source = FieldPoint(kSourceX, kSourceZ);
        source.dir = shooter.dir;
        _OBJECT aim = FieldPoint(kSourceX + target.dx, kSourceZ + target.dz);
        _BULLET* b = MakeBullet(shooter.side, shot.kind, 0, &source, 0, -kRise, 0, &aim);
        ASSERT_NE(b, nullptr);
        ExpectTipLeads(LaunchAndDraw(b), *b,
                       std::string(shot.name) + " of the " + shooter.name + " aimed " + target.name);
      }
    }
  }
}

TEST_F(BulletAim, UnaimedShotsPointAlongTheirFacing) {
  for (const Shot& shot : kShots) {
    for (const Shooter& shooter : kShooters) {
      InitBulletAll();
      _OBJECT source = FieldPoint(kSourceX, kSourceZ);
      source.dir = shooter.dir;
      _BULLET* b = MakeBullet(shooter.side, shot.kind, 0, &source, 0, -kRise, 0, nullptr);
      ASSERT_NE(b, nullptr);
      ExpectTipLeads(LaunchAndDraw(b), *b, std::string(shot.name) + " of the " + shooter.name + ", unaimed");
    }
  }
}

// A shot aimed straight along the flag's facing looks the same as one fired
// without a target: mirrored for a flag facing larger x, never turned.
TEST_F(BulletAim, AShotAimedStraightAheadDrawsAsAnUnaimedOne) {
  for (const Shooter& shooter : kShooters) {
    InitBulletAll();
    _OBJECT source = FieldPoint(kSourceX, kSourceZ);
    source.dir = shooter.dir;
    _BULLET* unaimed = MakeBullet(shooter.side, kArrow, 0, &source, 0, -kRise, 0, nullptr);
    ASSERT_NE(unaimed, nullptr);
    _OBJECT aim = FieldPoint(kSourceX + 100.0f * unaimed->object.dir, kSourceZ);
    _BULLET* aimed = MakeBullet(shooter.side, kArrow, 0, &source, 0, -kRise, 0, &aim);
    ASSERT_NE(aimed, nullptr);

    const std::vector<EngSprite> plain = LaunchAndDraw(unaimed);
    const std::vector<EngSprite> turned = LaunchAndDraw(aimed);
    ASSERT_EQ(plain.size(), 1u) << shooter.name;
    ASSERT_EQ(turned.size(), 1u) << shooter.name;
    EXPECT_EQ(turned[0].flipX, plain[0].flipX) << shooter.name;
    EXPECT_EQ(turned[0].flipX, unaimed->object.dir > 0.0f) << shooter.name;
    EXPECT_NEAR(std::remainder(turned[0].rotation, 360.0f), 0.0f, 1e-3) << shooter.name;
    EXPECT_FALSE(turned[0].flipY) << shooter.name;
  }
}

// The ice ray is a line of crystals growing from the ground: its links are
// never turned by the aim, so the ice stands upright in every direction.
TEST_F(BulletAim, RayLinksStandUprightWhateverTheirAim) {
  for (const Shooter& shooter : kShooters) {
    for (const Target& target : kTargets) {
      InitBulletAll();
      _OBJECT source = FieldPoint(kSourceX, kSourceZ);
      source.dir = shooter.dir;
      _OBJECT aim = FieldPoint(kSourceX + target.dx, kSourceZ + target.dz);
      _BULLET* b = MakeBullet(shooter.side, kIceRay, 1, &source, 0, 0, 0, &aim);
      ASSERT_NE(b, nullptr);
      const std::vector<EngSprite> sprites = LaunchAndDraw(b);
      ASSERT_FALSE(sprites.empty()) << shooter.name << " aimed " << target.name;
      for (const EngSprite& s : sprites) {
        EXPECT_NEAR(std::remainder(s.rotation, 360.0f), 0.0f, 1e-3) << shooter.name << " aimed " << target.name;
        EXPECT_FALSE(s.flipY) << shooter.name << " aimed " << target.name;
      }
    }
  }
}

}  // namespace
