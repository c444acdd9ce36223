// menuframe_test.cpp — the title bar's buttons by type, the bottom bar and
// the Yes/No box: which keys each registers and that the drawing state
// comes back as it was.
#include <cstring>
#include <string>
#include <vector>

#include "player/player.h"
#include "support/game_reset.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render_fixture.h"
#include "resources/image.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {

class MenuFrameTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    const int tex = FixtureTexture();
    for (int i = 0; i < kImageSetCap; ++i) imgMenu[i] = _IMAGE{i, 0, 20, 20, 0.0f, 1.0f, tex};
    for (int i = 0; i < kImageSetCap; ++i) imgNum[i] = _IMAGE{0, 0, 8, 12, 0.0f, 1.0f, tex};
    ResetGameTo(RecordScope::Game);
    g.state = g.step = 0;
  }

  struct Button {
    int key, x, y, w, h;
  };
  static std::vector<Button> Buttons() {
    std::vector<Button> out;
    for (const MBtnEntry& b : MBtn) {
      if (b.used) out.push_back({b.key, b.x, b.y, b.w, b.h});
    }
    return out;
  }
  static std::vector<int> Keys() {
    std::vector<int> keys;
    for (const Button& b : Buttons()) keys.push_back(b.key);
    return keys;
  }
  // Whether a sprite of imgMenu element i (told apart by source x) was drawn.
  static bool DrewMenu(int i) {
    for (const auto& item : Sprites()) {
      if (item.sprite.srcX == i && item.sprite.srcW == 20) return true;
    }
    return false;
  }
};

TEST_F(MenuFrameTest, TitleBarButtonsByType) {
  struct Case {
    int type;
    std::vector<int> keys;
    const char* caption;   // text caption, or null for a picture
  };
  const Case cases[] = {
      {0, {31, 32}, nullptr}, {1, {31, 32}, nullptr}, {3, {3}, nullptr},          {4, {3}, nullptr},
      {5, {3}, nullptr},      {7, {}, "Daily Bonus"}, {8, {}, "Fortune Chest"},
  };
  for (const Case& c : cases) {
    InitMBtn();
    Eng_RemoveAllChildren();
    DrawMenuTitle(0, 0, c.type);
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    EXPECT_EQ(Keys(), c.keys);
    const auto labels = Labels();
    if (c.caption) {
      ASSERT_EQ(labels.size(), 1u);
      EXPECT_STREQ(labels[0].label.text, c.caption);
      EXPECT_EQ(labels[0].label.r, 78);
    } else {
      EXPECT_TRUE(labels.empty());
    }
  }
}

TEST_F(MenuFrameTest, GoArrowOnlyForAReachedStage) {
  gm.campaign = 1;
  g.cursor = 4;
  DrawMenuTitle(0, 0, 5);
  EXPECT_EQ(Keys(), std::vector<int>{3});
  EXPECT_TRUE(DrewMenu(2));   // the disabled arrow

  gm.stageScore[1][4] = 2;
  InitMBtn();
  Eng_RemoveAllChildren();
  DrawMenuTitle(0, 0, 5);
  EXPECT_EQ(Keys(), (std::vector<int>{3, 2}));
  EXPECT_FALSE(DrewMenu(2));

  const auto buttons = Buttons();
  EXPECT_EQ(buttons[0].x, 0);
  EXPECT_EQ(buttons[1].x, 400);   // the right corner of the bar
  EXPECT_EQ(buttons[1].w, 80);
  EXPECT_EQ(buttons[1].h, 48);
}

TEST_F(MenuFrameTest, BottomBarShowsStageAndGoldAndItsGoldButton) {
  gm.stage = 3;
  gm.gold = 0;
  AddGold(1250);
  DrawMenuTail(320 - 64);

  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].key, 14);
  EXPECT_EQ(buttons[0].x + buttons[0].w, 480);   // the window's right edge
  EXPECT_EQ(buttons[0].w, 57);
  EXPECT_EQ(buttons[0].h, 53);

  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_STREQ(labels[0].label.text, "Stage 3");
  EXPECT_EQ(labels[0].label.r, 255);
  EXPECT_FLOAT_EQ(labels[0].label.x, 255 + 100);   // starts at x + 255
  EXPECT_FLOAT_EQ(g_fontR, 0);                     // the caller's colour is back

  // Four gold digits end at x + 402; the screen frame follows on layer 2.
  int digitsEndingAt402 = 0;
  int frameLayer = 0;
  for (const auto& item : Sprites()) {
    if (item.sprite.srcW == 8 && item.sprite.x >= 402 - 4 * 7 && item.sprite.x < 402) ++digitsEndingAt402;
    if (item.z == 2) ++frameLayer;
  }
  EXPECT_EQ(digitsEndingAt402, 4);
  EXPECT_EQ(frameLayer, 4);
  EXPECT_EQ(g_ImageLayer, 0);
}

TEST_F(MenuFrameTest, YesNoBoxOwnsTheButtonsAndRestoresLayers) {
  MakeMBtn(0, 0, 480, 320, 40, nullptr, nullptr);   // a button of the screen under it
  M_SetImageLayer(3);
  SetTextLayer(9);
  DrawSelectMenu("Quit?", 14, 0);

  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].key, 5);
  EXPECT_EQ(buttons[0].x, 240 - 103);
  EXPECT_EQ(buttons[1].key, 6);
  EXPECT_EQ(buttons[1].x, 240 + 4);
  EXPECT_EQ(buttons[1].y, 160 + 48);
  EXPECT_EQ(buttons[1].w, 99);
  EXPECT_EQ(buttons[1].h, 53);

  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].z, 102);
  EXPECT_EQ(labels[0].label.hAlign, 1);
  EXPECT_EQ(labels[0].label.vAlign, 0);
  for (const auto& item : Sprites()) EXPECT_EQ(item.z, 101);
  EXPECT_TRUE(DrewMenu(45));
  EXPECT_TRUE(DrewMenu(146));
  EXPECT_TRUE(DrewMenu(147));

  EXPECT_EQ(g_ImageLayer, 3);
  EXPECT_EQ(g_TextLayer, 4);   // the text layer goes back to one above the image layer
}

}  // namespace
