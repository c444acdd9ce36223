// avatar_files_test.cpp — every avatar motion file the game uses is built,
// loads through the game's own loaders, has every action the behaviour
// plays with frames inside its sprite table and pictures behind its pieces,
// and a skill table whose skills can land: an attack frame to strike or to
// release their magic, and a magic action that exists.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "avatar/avatar.h"
#include "avatar/motion_tables.h"
#include "magic/skill.h"
#include "render/render.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

namespace {

// The motion numbers: the champion, the twelve troop kinds (10 + kind) and
// the forty enemy kinds (100 + kind).
std::vector<int> AllMotions() {
  std::vector<int> ids{1};
  for (int k = 0; k < 12; k++) ids.push_back(10 + k);
  for (int k = 0; k < 40; k++) ids.push_back(100 + k);
  return ids;
}

constexpr int kBehaviourActions[] = {0, 1, 3, 6, 7, 8, 9, 10, 11, 13, 17, 18, 19, 20, 24, 25, 27, 28};

class AvatarFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineConfig config;
    config.headless = true;
    config.mute = true;
    config.dataDir = ZURUZA_TEST_DATA_DIR;
    config.pixelW = 480;
    config.pixelH = 320;
    ASSERT_EQ(Eng_Init(config), 0);
    mg.zoom = 1.0f;
    mg.opacity = 255;
    InitGraphic();
    InitAvtMot(&rec_);
  }
  void TearDown() override {
    FreeAvtMot(&rec_);
    Eng_Shutdown();
  }

  static std::string FileOf(int id) { return "avt_" + std::to_string(id) + ".mot"; }

  // True when some frame of the action, or of the actions it leads into
  // (a lobbed or falling magic bursts in the next action), carries an
  // attack box.
  bool StrikesSomewhere(int action, int depth = 0) {
    MotActionView view;
    if (depth > 2 || !GetMotActionView(&rec_.mot, action, &view)) return false;
    for (int f = 0; f < view.frameCount; f++) {
      MotSpriteView sprite;
      if (GetMotSpriteView(&rec_.mot, GetMotFrame(view, f).sprite, &sprite) && sprite.nAtt == 1) return true;
    }
    MotActionView after;
    return GetMotActionView(&rec_.mot, action + 1, &after) && StrikesSomewhere(action + 1, depth + 1);
  }

  _AVTMOT rec_;
};

TEST_F(AvatarFilesTest, EveryBodyHasEveryActionWithinItsTables) {
  for (int id : AllMotions()) {
    SCOPED_TRACE(FileOf(id));
    ASSERT_EQ(LoadAvtMotFromFile(&rec_, FileOf(id).c_str(), 1), 1);
    // The parts container is released once its pictures are loaded.
    for (int r : {0, 1, 4}) EXPECT_GT(rec_.mot.resLen[r], 0) << "entry " << r;

    for (int a : kBehaviourActions) {
      SCOPED_TRACE("action " + std::to_string(a));
      MotActionView view;
      ASSERT_TRUE(GetMotActionView(&rec_.mot, a, &view));
      EXPECT_GE(view.frameCount, 1);
      MotActionView next;
      EXPECT_TRUE(GetMotActionView(&rec_.mot, view.nextAction, &next)) << "next action " << view.nextAction;
      for (int f = 0; f < view.frameCount; f++) {
        const MotFrame frame = GetMotFrame(view, f);
        MotSpriteView sprite;
        ASSERT_TRUE(GetMotSpriteView(&rec_.mot, frame.sprite, &sprite)) << "frame " << f;
        EXPECT_EQ(sprite.nBody, 1);
        EXPECT_GT(sprite.nPiece, 0);
        for (int p = 0; p < sprite.nPiece; p++) {
          const uint8_t* piece = sprite.pieces + p * kPieceBytes;
          const int part = int8_t(piece[0]);
          ASSERT_TRUE(part >= 2 && part <= 11) << "a body piece outside the drawn parts";
          ASSERT_LT(piece[1], kAvtPartPictures);
          EXPECT_NE(rec_.img[kAvtPartPictures * part + piece[1]].tex, 0) << "part " << part << " picture " << int(piece[1]);
        }
      }
    }
    FreeAvtMot(&rec_);
  }
}

TEST_F(AvatarFilesTest, StandingAndWalkingLeaveTheMovementToTheBehaviour) {
  // The walk is driven by the body's speed: a step in its frames would stop
  // the body every frame.
  for (int id : AllMotions()) {
    SCOPED_TRACE(FileOf(id));
    ASSERT_EQ(LoadAvtMotFromFile(&rec_, FileOf(id).c_str(), 1), 1);
    for (int a : {0, 1, 3, 11}) {
      MotActionView view;
      ASSERT_TRUE(GetMotActionView(&rec_.mot, a, &view));
      for (int f = 0; f < view.frameCount; f++) EXPECT_EQ(GetMotFrame(view, f).x, 0) << "action " << a;
    }
    FreeAvtMot(&rec_);
  }
}

TEST_F(AvatarFilesTest, FrameEffectsFadeWithoutDarkeningTheBody) {
  // A non-zero frame flag is also read as a brightness step of (flag & 7) - 3:
  // fading or glowing frames carry 3 there, or the body turns dark or white.
  for (int id : AllMotions()) {
    SCOPED_TRACE(FileOf(id));
    ASSERT_EQ(LoadAvtMotFromFile(&rec_, FileOf(id).c_str(), 1), 1);
    MotActionView view;
    for (int a = 0; GetMotActionView(&rec_.mot, a, &view); a++) {
      for (int f = 0; f < view.frameCount; f++) {
        const int fx = GetMotFrame(view, f).fx;
        EXPECT_TRUE(fx == 0 || (fx & 7) == 3) << "action " << a << " frame " << f << " flag " << fx;
      }
    }

    // The dying body only grows fainter, and is faint at the end.
    ASSERT_TRUE(GetMotActionView(&rec_.mot, AVT_DYING, &view));
    int alpha = 0;
    for (int f = 0; f < view.frameCount; f++) {
      const int level = (GetMotFrame(view, f).fx >> 3) & 3;
      EXPECT_GE(level, alpha) << "dying frame " << f << " grows more opaque";
      alpha = level;
    }
    EXPECT_GE(alpha, 2) << "the last dying frame is still nearly opaque";
    FreeAvtMot(&rec_);
  }
}

TEST_F(AvatarFilesTest, EverySkillCanLand) {
  for (int id : AllMotions()) {
    SCOPED_TRACE(FileOf(id));
    ASSERT_EQ(LoadAvtMotFromFile(&rec_, FileOf(id).c_str(), 1), 1);
    const int count = rec_.mot.resLen[kMotSkillTable] / kSkillRecordBytes;
    ASSERT_GE(count, 1);
    EXPECT_EQ(rec_.mot.resLen[kMotSkillTable] % kSkillRecordBytes, 0);
    if (id == 1) EXPECT_EQ(count, 20) << "four combo blows and the sixteen champion skills";

    for (int i = 0; i < count; i++) {
      SCOPED_TRACE("skill " + std::to_string(i));
      _SKILL skill;
      ASSERT_EQ(GetSkill(&skill, &rec_.mot, i), 1);
      const bool passive = skill.skillKind == kSkillKindNoHit && skill.magicType == 0;
      if (passive) continue;
      EXPECT_GE(skill.action, 27);
      EXPECT_TRUE(StrikesSomewhere(skill.action)) << "no attack frame in action " << skill.action;
      if (skill.magicType != 0) {
        MotActionView magic;
        ASSERT_TRUE(GetMotActionView(&rec_.mot, skill.magicAction, &magic)) << "magic action " << int(skill.magicAction);
        EXPECT_TRUE(StrikesSomewhere(skill.magicAction)) << "the magic never strikes";
      }
    }
    FreeAvtMot(&rec_);
  }
}

TEST_F(AvatarFilesTest, MagicPicturesLoadOnlyWithTheBodyFilterInPartOne) {
  // Magic is drawn from part 1, which a body never draws but still loads.
  ASSERT_EQ(LoadAvtMotFromFile(&rec_, "avt_13.mot", 1), 1);
  _SKILL arrow;
  ASSERT_EQ(GetSkill(&arrow, &rec_.mot, 0), 1);
  MotActionView view;
  ASSERT_TRUE(GetMotActionView(&rec_.mot, arrow.magicAction, &view));
  MotSpriteView sprite;
  ASSERT_TRUE(GetMotSpriteView(&rec_.mot, GetMotFrame(view, 0).sprite, &sprite));
  ASSERT_GT(sprite.nPiece, 0);
  EXPECT_EQ(int8_t(sprite.pieces[0]), 1);
  EXPECT_NE(rec_.img[kAvtPartPictures + sprite.pieces[1]].tex, 0);
}

}  // namespace
