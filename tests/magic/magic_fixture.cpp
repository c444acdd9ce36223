// magic_fixture.cpp — the shared set-up of the magic tests.
#include "magic_fixture.h"

#include <cstring>
#include <vector>

#include "battle/battle.h"
#include "player/champion.h"
#include "render/render.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "support/battle_field.h"
#include "support/drawing_state.h"
#include "support/headless_engine.h"
#include "support/motion_builder.h"
#include "world/world.h"

namespace {

// The build's own data directory: the tests that play real skills read the
// avatar files from it.
const TestEngine& g_engine = AddHeadlessEnvironment({.tag = "magic", .builtData = true});

// Sprite 0 a body without an attack box, sprite 1 the same with a wide one.
const BoxDesc kBody{-10, -20, 20, 20, -4, 8};
// Each sprite lists its body boxes first and its attack boxes second. Sprite 0 leaves the second
// list empty, which is why actions playing it can't strike.
const std::vector<SpriteDesc> kSprites{{{kBody}, {}, {}}, {{kBody}, {{-30, -60, 60, 60, -30, 60}}, {}}};

// An action of a number of frames of one sprite, then the next action.
ActionDesc Action(int frames, int sprite, int next) {
  // Every frame shows the same sprite, so the sprite number alone decides whether an action
  // strikes from its first frame to its last.
  return ActionDesc{0, next, std::vector<FrameDesc>(static_cast<size_t>(frames), FrameDesc{sprite})};
}

// One record serves all the tests. SetUp rebuilds its tables in place, so the address that
// Motion() gives out stays the same.
_AVTMOT g_motion;

}  // namespace

_AVTMOT* MagicTest::Motion() { return &g_motion; }

void MagicTest::SetUp() {
  RegisterBattleHooks();
  // The position in this list is the action number, so the order must match TestAction, with an
  // unused action 0 in front. The third value is the next action: the flying and waiting actions
  // name themselves and loop, the others give 0.
  const Bytes actions =
      BuildActionTable({Action(1, 0, 0), Action(kFlyFrames, 1, kActFlyHit), Action(kFlyFrames, 0, kActFlyQuiet),
                        Action(kImpactFrames, 1, 0), Action(3, 1, 0), Action(2, 1, kActTrapWait), Action(3, 1, 0)});
  // The tables are freed before the memset, which would otherwise wipe the pointers to them.
  FreeMotFile(&g_motion.mot);
  std::memset(&g_motion, 0, sizeof(g_motion));
  g_motion.inUse = 1;
  g_motion.id = 900;
  std::strcpy(g_motion.mot.name, "magic test motion");
  HoldMotionTables(&g_motion.mot, BuildSpriteTable(kSprites), actions);

  Eng_RemoveAllChildren();
  ResetScreenRecord();
  swFrame = 0;
  InitCam();
  ResetBattleField({.fieldTop = 266, .frontier = 2000, .laneHeight = 60});
  // Tests write the aim and the picked target into pm, and a leftover aim would bend the bolts of
  // the next test.
  std::memset(&pm, 0, sizeof(pm));
  SetChampionAvt(nullptr);
  InitObjPtr();
  InitUnitAll();
  InitMagicAll();
  ResetAvtMotDB();
  InitAvtMotDB();
}

void MagicTest::TearDown() {
  FreeMotFile(&g_motion.mot);
  InitMagicAll();
  InitUnitAll();
  InitObjPtr();
  // The champion may point into stUnit, so it is cleared along with the roster.
  SetChampionAvt(nullptr);
  ResetAvtMotDB();
}

// The defaults make damage easy to follow: 100 percent of the launch damage, and a selector of 1,
// which keeps a player's magic aimed at foes. Type, action and step are stored in eight bits and
// must stay within 0 to 255.
_SKILL MagicTest::Skill(int magicType, int action, int step, int lifetime) {
  _SKILL s{};
  s.level = 1;
  s.selector = 1;
  s.order = kOrderPercentDamage;
  s.base = 100;
  s.magicType = static_cast<uint8_t>(magicType);
  s.magicAction = static_cast<uint8_t>(action);
  s.step = static_cast<uint8_t>(step);
  s.lifetime = lifetime;
  return s;
}

// The slot is overwritten whole, which also clears blinks, buffs and states left by an earlier
// case. The body is not entered in pObject, and maxHp stays 100 whatever health is asked for.
_UNIT* MagicTest::Body(int index, int team, float x, float z, float hp) {
  _UNIT* u = &stUnit[index];
  std::memset(u, 0, sizeof(*u));
  u->inUse = 1;
  u->active = 1;
  _AVATAR& a = u->avt;
  a.team = team;
  a.kind = 1;
  a.hp = hp;
  a.maxHp = 100.0f;
  a.obj.owner = index;
  a.obj.x = x;
  a.obj.y = static_cast<float>(swTY);
  a.obj.z = z;
  a.obj.body = _BOX{-10, -50, -4, 10, 0, 4};
  a.obj.dir = team == kTeamPlayer ? 2.0f : -2.0f;
  a.obj.flip = team == kTeamPlayer ? 1 : 0;
  return u;
}

_OBJECT MagicTest::Caster(float x, float z, bool facingRight) {
  _OBJECT o{};
  o.x = x;
  o.y = static_cast<float>(swTY);
  o.z = z;
  o.dir = facingRight ? 2.0f : -2.0f;
  o.flip = facingRight ? 1 : 0;
  return o;
}

_MAGIC* MagicTest::Launch(int team, _OBJECT* caster, const _SKILL& skill, float damage, _OBJECT* target) {
  // MakeMagicSkill gets a copy, so the caller's skill can stay const and be launched again.
  _SKILL copy = skill;
  _MAGIC* m = MakeMagicSkill(team, caster, Motion(), &copy, 0, target, 1.0f);
  // The damage is set after the launch so a test knows the exact loss. A full table gives null,
  // which is passed on to the caller.
  if (m != nullptr) m->damage = damage;
  return m;
}

int MagicTest::LiveMagic() {
  int n = 0;
  for (const _MAGIC& m : Magic) n += m.inUse ? 1 : 0;
  return n;
}

bool MagicTest::IsRegistered(const _OBJECT* obj) {
  for (const _OBJECT* p : pObject) {
    if (p == obj) return true;
  }
  return false;
}

void MagicTest::Frames(int n) {
  for (int f = 0; f < n; ++f) {
    // Moving comes first because it strikes with the frame that the drawing then advances.
    // Swapping the two would shift the strikes by one animation frame.
    MoveMagicAll();
    DarwObjPtr();
    DrawMagicAurora();
    // Bodies count their blink down as they are drawn.
    for (_UNIT& u : stUnit) {
      if (!u.inUse) continue;
      // The second blink waits until the first has run out, so 3 and 8 together shield a body for
      // 11 countdowns. A body struck in this frame already loses one here.
      if (u.avt.blinkFrames > 0) --u.avt.blinkFrames;
      else if (u.avt.blinkFrames2 > 0) --u.avt.blinkFrames2;
    }
    ++swFrame;
  }
}
