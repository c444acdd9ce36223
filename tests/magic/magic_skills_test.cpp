// magic_skills_test.cpp — the magic of the game's own bodies, read from
// their avatar files: every damaging skill that releases a flying, falling,
// thrown or lingering magic reaches a foe standing in its path.
#include <gtest/gtest.h>

#include <string>

#include "magic_fixture.h"

namespace {

class MagicSkillsTest : public MagicTest {};

struct BodyFile {
  int motion;
  int team;
};

// The champion, the twelve troop kinds and the forty enemy kinds.
std::vector<BodyFile> GameBodies() {
  std::vector<BodyFile> bodies = {{1, kTeamPlayer}};
  for (int k = 0; k < 12; ++k) bodies.push_back({10 + k, kTeamPlayer});
  for (int k = 0; k < 40; ++k) bodies.push_back({100 + k, kTeamEnemy});
  return bodies;
}

// Magic the test follows from the caster alone; unit strikes and summons
// are made by the units and aimed elsewhere.
bool IsFollowed(const _SKILL& s) {
  if (s.magicType == 0 || s.magicType == kMagicStanding || s.magicType == kMagicSummon) return false;
  if (s.skillKind == kSkillKindAura) return false;
  return s.order == kOrderPercentDamage || s.order == kOrderFixedDamage;
}

bool AnyFoeStruck(int firstFoe, int foes) {
  for (int i = firstFoe; i < firstFoe + foes; ++i) {
    const _AVATAR& a = stUnit[i].avt;
    if (a.hp < a.maxHp || a.abnKind != 0) return true;
  }
  return false;
}

TEST_F(MagicSkillsTest, EveryDamagingMagicOfTheGamesBodiesReachesAFoeInItsPath) {
  int followed = 0;
  for (const BodyFile& body : GameBodies()) {
    ResetAvtMotDB();
    InitAvtMotDB();
    _AVTMOT* mot = LoadAvMot(body.motion);
    if (mot == nullptr || !mot->inUse) {
      ADD_FAILURE() << "avt_" << body.motion << ".mot does not load";
      continue;
    }
    const int records = mot->mot.resLen[kMotSkillTable] / kSkillRecordBytes;
    for (int r = 0; r < records; ++r) {
      _SKILL skill;
      ASSERT_TRUE(GetSkill(&skill, &mot->mot, r));
      if (!IsFollowed(skill)) continue;
      skill.level = 1;

      InitMagicAll();
      InitObjPtr();
      InitUnitAll();
      const bool right = body.team == kTeamPlayer;
      const float dir = right ? 1.0f : -1.0f;
      _UNIT* caster = Body(0, body.team, 1000.0f, 120.0f);
      caster->avt.avtMot = mot;
      caster->avt.scale = 1.0f;
      caster->avt.range = 60.0f;
      caster->avt.attMin = caster->avt.attMax = 20.0f;
      constexpr int kFoes = 16;
      for (int f = 0; f < kFoes; ++f) Body(1 + f, 1 - body.team, 1000.0f + dir * 20.0f * (f + 1), 120.0f);

      ASSERT_EQ(MakeAvtMagic1(0, body.team, &caster->avt, &skill, &stUnit[1].avt.obj), 1);
      bool struck = false;
      for (int frame = 0; frame < 90 && !struck && !IsNoMagic(); ++frame) {
        Frames(1);
        struck = AnyFoeStruck(1, kFoes);
      }
      EXPECT_TRUE(struck) << "avt_" << body.motion << ".mot skill " << r << " (magic type "
                          << static_cast<int>(skill.magicType) << ", action " << static_cast<int>(skill.magicAction)
                          << ") strikes nobody";
      ++followed;
    }
  }
  EXPECT_GT(followed, 0) << "the bodies release magic";
}

}  // namespace
