// buttons_test.cpp — the button registry: which button a touch takes, when
// a release fires a key, how a pressed button is drawn, and the alarm that
// takes every touch.
#include <gtest/gtest.h>

#include <vector>

#include "render/render.h"
#include "resources/image.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

std::vector<int> g_keys;
void RecordKey() { g_keys.push_back(swKey); }

class ButtonsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    g_keys.clear();
    pGameKeyPress[g.state] = RecordKey;
    InitMBtn();
  }
};

TEST_F(ButtonsTest, ReleaseFiresOnlyOnTheButtonWhereTheFingerWentDown) {
  MakeMBtn(10, 10, 40, 40, 5, nullptr, nullptr);
  MakeMBtn(100, 10, 40, 40, 6, nullptr, nullptr);

  Down(20, 20);
  Move(200, 200);   // slides off
  Move(30, 30);     // and back
  Up(30, 30);
  EXPECT_EQ(g_keys, std::vector<int>{5});

  Down(20, 20);
  Up(110, 20);      // released on the other button
  EXPECT_EQ(g_keys, std::vector<int>{5});
  EXPECT_EQ(swKey, -1);

  Down(20, 20);
  Up(300, 300);     // released on no button
  EXPECT_EQ(swKey, 0);
  EXPECT_EQ(g_keys, std::vector<int>{5});
}

TEST_F(ButtonsTest, EdgesBelongToTheButton) {
  MakeMBtn(10, 10, 40, 40, 5, nullptr, nullptr);
  EXPECT_EQ(CheckMBtn(10, 10, 1), -1);
  EXPECT_EQ(CheckMBtn(50, 50, 3), 5);
  EXPECT_EQ(CheckMBtn(51, 50, 1), 0);
}

TEST_F(ButtonsTest, TheButtonRegisteredLaterTakesTheTouch) {
  MakeMBtn(0, 0, 100, 100, 5, nullptr, nullptr);
  MakeMBtn(50, 50, 100, 100, 6, nullptr, nullptr);
  Tap(75, 75);
  Tap(25, 25);
  EXPECT_EQ(g_keys, (std::vector<int>{6, 5}));
}

TEST_F(ButtonsTest, TheSixtyFifthButtonIsNeitherRegisteredNorDrawn) {
  static _IMAGE picture{0, 0, 8, 8, 0, 1, 0};
  picture.tex = InsertMTexture("button.png");
  for (int i = 0; i < kMaxMBtn; ++i) MakeMBtn(0, 0, 5, 5, 2, nullptr, nullptr);
  Eng_RemoveAllChildren();
  EXPECT_EQ(MakeMBtn(200, 200, 10, 10, 8, &picture, nullptr), 0);
  EXPECT_EQ(Eng_DisplayCount(), 0);
  Tap(205, 205);
  EXPECT_EQ(swKey, 0);
  EXPECT_TRUE(g_keys.empty());
}

TEST_F(ButtonsTest, AKeyChangedBetweenFramesDoesNotFire) {
  MakeMBtn(0, 0, 50, 50, 5, nullptr, nullptr);
  Down(10, 10);
  InitMBtn();
  MakeMBtn(0, 0, 50, 50, 7, nullptr, nullptr);   // same place, new key
  Up(10, 10);
  EXPECT_TRUE(g_keys.empty());
  EXPECT_EQ(swKey, -1);
}

TEST_F(ButtonsTest, ThePressedButtonIsOnlyReplacedByTheNextPressOnAButton) {
  MakeMBtn(0, 0, 50, 50, 5, nullptr, nullptr);
  Down(10, 10);
  Up(300, 300);
  Down(300, 300);   // begins on no button
  Up(10, 10);       // ends on the button pressed earlier
  EXPECT_EQ(g_keys, std::vector<int>{5});
}

TEST_F(ButtonsTest, AButtonUnderTheFingerIsDrawnPressed) {
  static _IMAGE picture{0, 0, 8, 8, 0, 1, 0};
  picture.tex = InsertMTexture("button.png");
  MakeMBtn(10, 10, 40, 40, 5, &picture, nullptr);
  Down(20, 20);

  InitMBtn();
  Eng_RemoveAllChildren();
  EXPECT_EQ(MakeMBtn(10, 10, 40, 40, 5, &picture, nullptr), 4);
  ASSERT_EQ(Eng_DisplayCount(), 1);
  const EngDisplayItem* item = Eng_DisplayItem(0);
  EXPECT_EQ(item->sprite.opacity, 127);
  EXPECT_EQ(mg.opacity, 255);   // the half opacity is put back

  Up(20, 20);
  InitMBtn();
  EXPECT_EQ(MakeMBtn(10, 10, 40, 40, 5, &picture, nullptr), 0);
}

TEST_F(ButtonsTest, KeyOneIsTheBackKey) {
  MakeMBtn(0, 0, 50, 50, 1, nullptr, nullptr);
  Tap(10, 10);
  EXPECT_EQ(mg.backPressed, 1);
  EXPECT_TRUE(g_keys.empty());
}

TEST_F(ButtonsTest, AnOpenAlarmTakesEveryTouch) {
  MakeMBtn(0, 0, 480, 320, 5, nullptr, nullptr);
  OpenAlarm("message");
  for (int i = 0; i < 20; ++i) Draw();   // past the frames that ignore touches
  MakeMBtn(0, 0, 480, 320, 5, nullptr, nullptr);
  Down(10, 10);
  EXPECT_EQ(ClickMBtn, -1);
  Up(10, 10);
  EXPECT_TRUE(g_keys.empty());
  EXPECT_EQ(IsAlarm(), 0);   // the complete touch closed it
}

}  // namespace
}  // namespace shelltest
