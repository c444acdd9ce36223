// pad_test.cpp — the game controller, through SDL's virtual joystick: the
// d-pad's focus and A take the title and the story, and in a battle the
// stick walks the champion and a face button presses a skill slot.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "player/player.h"
#include "render/button_keys.h"
#include "shell/engine/engine.h"
#include "shell/layer.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/headless_engine.h"
#include "units/units.h"

namespace apptest {
namespace {

constexpr int kTitleStartKey = 29;   // the title's start button
constexpr int kIntroKey = 2;         // the story's whole-screen button
constexpr long kPressFrames = 2;     // a press is held this long

// A player's hands on the virtual pad, one step every few frames.
struct Hands {
  long releaseAt = -1;
  int held = -1;
  long framesRun = 0;
  void (*think)(Hands* h) = nullptr;
  void Press(int button) {
    Eng_VirtualPadButton(button, true);
    held = button;
    releaseAt = framesRun + kPressFrames;
  }
};
Hands g_hands;

void DriveFrame(long framesRun) {
  g_hands.framesRun = framesRun;
  Pad_Frame(framesRun);
  if (g_hands.held >= 0) {
    if (framesRun >= g_hands.releaseAt) {
      Eng_VirtualPadButton(g_hands.held, false);
      g_hands.held = -1;
    }
    return;
  }
  if (g_hands.think != nullptr && framesRun % 4 == 0) g_hands.think(&g_hands);
}

const MBtnEntry* Button(int key) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.key == key) return &b;
  }
  return nullptr;
}

// On the title: move the focus toward the start button with the d-pad,
// then press A on it; on the story: A on the page.
void ThinkMenus(Hands* h) {
  if (g.state == GS_TITLE) {
    const MBtnEntry* start = Button(kTitleStartKey);
    const int f = Pad_FocusButton();
    if (start == nullptr || f < 0) return;
    if (MBtn[f].key == kTitleStartKey) {
      h->Press(kEngPadA);
      return;
    }
    const int dx = (start->x + start->w / 2) - (MBtn[f].x + MBtn[f].w / 2);
    const int dy = (start->y + start->h / 2) - (MBtn[f].y + MBtn[f].h / 2);
    if (std::abs(dx) >= std::abs(dy)) h->Press(dx > 0 ? kEngPadRight : kEngPadLeft);
    else h->Press(dy > 0 ? kEngPadDown : kEngPadUp);
  } else if (g.state == GS_INTRO && Button(kIntroKey) != nullptr) {
    h->Press(kEngPadA);
  }
}

class PadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_hands = Hands{};
    ASSERT_TRUE(engine_.Open({.tag = "pad", .builtData = true, .pixelW = 960, .pixelH = 640, .designW = 0,
                              .designH = 0, .mute = true, .initGraphic = false, .log = TestLogSink::Quiet}));
    StartAppShell(DriveFrame);
    Pad_Install();
    ASSERT_EQ(Eng_AttachVirtualPad(), 0);
    Eng_Run(1);
    ASSERT_EQ(Eng_PadCount(), 1) << "the virtual controller was not opened as a game controller";
  }
  void TearDown() override {
    ExitShell();
    engine_.Close();
  }
  TestEngine engine_;
};

TEST_F(PadTest, TheDpadAndATakeTheTitleAndTheStory) {
  g_hands.think = ThinkMenus;
  bool sawIntro = false;
  for (int i = 0; i < 900 && !(sawIntro && g.state != GS_INTRO); ++i) {
    Eng_Run(1);
    if (g.state == GS_INTRO) sawIntro = true;
  }
  EXPECT_TRUE(sawIntro) << "the start button was never pressed; state " << g.state;
  EXPECT_NE(g.state, GS_TITLE);
  EXPECT_NE(g.state, GS_INTRO) << "the story was not read through";
}

TEST_F(PadTest, InABattleTheStickWalksAndAFaceButtonPressesASkill) {
  ASSERT_EQ(StartStageBattle(3, true), 0);
  AddPlayerMP(100.0f);
  for (int i = 0; i < 200 && !(g.state == GS_PLAY && stBattle.phase == Running && Button(KEY_SKILL_SLOT) != nullptr); ++i) {
    Eng_Run(1);
  }
  ASSERT_EQ(g.state, GS_PLAY);
  const _AVATAR* c = GetChampionAvt();
  ASSERT_NE(c, nullptr);
  const float startX = c->obj.x;

  Eng_VirtualPadAxis(0, 32767);   // the left stick full right
  Eng_Run(45);
  Eng_VirtualPadAxis(0, 0);
  EXPECT_GT(c->obj.x, startX + 20.0f) << "the stick did not walk the champion";

  ASSERT_EQ(stBattle.skillCooldown[0], 0);
  Eng_VirtualPadButton(kEngPadX, true);
  Eng_Run(2);
  Eng_VirtualPadButton(kEngPadX, false);
  Eng_Run(4);
  EXPECT_TRUE(stBattle.skillCooldown[0] > 0 || pm.pendingSkill != 0) << "X did not press skill slot 1";
}

TEST_F(PadTest, UnpluggingAndPluggingAgainIsFollowed) {
  Eng_DetachVirtualPad();
  Eng_Run(1);
  EXPECT_EQ(Eng_PadCount(), 0);
  ASSERT_EQ(Eng_AttachVirtualPad(), 0);
  Eng_Run(1);
  EXPECT_EQ(Eng_PadCount(), 1);
}

}  // namespace
}  // namespace apptest
