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

struct BoxDesc {
  int x, y, w, h, z, d;
};

struct PieceDesc {
  int part, picture, dx, dy, placement, effect;
};

struct SpriteDesc {
  std::vector<BoxDesc> body;
  std::vector<BoxDesc> att;
  std::vector<PieceDesc> pieces;
};

struct FrameDesc {
  int sprite;
  int mirror = 0;
  int fx = 0;
  int x = 0, y = 0;   // format 2 only
};

struct ActionDesc {
  int format;
  int next;
  std::vector<FrameDesc> frames;
};

struct MotionDesc {
  std::vector<SpriteDesc> sprites;
  std::vector<ActionDesc> actions;
  std::vector<int> partPictures;   // pictures per part, part 0 first
  std::vector<Bytes> skills;       // 136-byte records
};

Bytes BuildSpriteTable(const std::vector<SpriteDesc>& sprites);
Bytes BuildActionTable(const std::vector<ActionDesc>& actions);
Bytes BuildMotion(const MotionDesc& desc);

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
