// avatar_fixture.h — a headless engine over a temporary data directory,
// motion files built from small readable descriptions, and a fresh body and battle
// for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assetlib.h"
#include "avatar/avatar.h"
#include "shell/engine/engine.h"
#include "support/motion_builder.h"

// A skill record with the fields the tests set.
struct SkillDesc {
  int order = 0, base = 0, perLevel = 0;
  int action = 28;
  int skillKind = 0;
  int magicType = 0, delay = 0, count = 0, maxLevel = 0;
  int sound = 0;
  int abnCode = 0, abnSec = 0, buffSec = 0;
};
Bytes BuildSkill(const SkillDesc& s);

// Every action 0..n-1 with one frame of sprite 0 (a plain body).
MotionDesc PlainMotion(int actions);

class AvatarTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "avt_N.mot" into the data directory.
  static void WriteMotion(int id, const MotionDesc& desc);
  static void WriteData(const std::string& name, const Bytes& bytes);
  static const std::string& DataDir();
  // A zeroed body standing on the ground with the motion loaded.
  static _AVATAR MakeBody(int motId, int team = 0);

  static std::vector<std::string>& Log();
  static int LogLinesWith(const std::string& text);
  static std::vector<EngDisplayItem> Sprites();
};
