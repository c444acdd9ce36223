// alarm_test.cpp — the alarm popup: one message at a time, drawn over the
// screen with its buttons silenced, deaf to touches in its first frames.
#include <string>

#include "render/render.h"
#include "render_fixture.h"
#include "resources/image.h"
#include "shell/touch.h"

namespace {

class AlarmTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InitAlarm();
    g_MainVolume = 1.0f;
    InitPlayFXFrame();
  }

  static void Touch(int state) {
    mTouch.state = state;
    KeyAlarm();
  }
  static void RenderFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Eng_RemoveAllChildren();
      RenderAlarm();
    }
  }
  static int ClickSounds() {
    int n = 0;
    for (int i = 0; i < Eng_AudioEventCount(); ++i) {
      const EngAudioEvent* e = Eng_AudioEvent(i);
      if (std::string(e->kind) == "effect" && std::string(e->name) == "32.ogg") ++n;
    }
    return n;
  }
};

TEST_F(AlarmTest, SecondMessageIsDroppedWhileOneIsOpen) {
  OpenAlarm("first");
  OpenAlarmRed("second");
  EXPECT_TRUE(IsAlarm());
  EXPECT_STREQ(Alarm.text, "first");
  EXPECT_EQ(Alarm.red, 0);

  CloseAlarm();
  OpenAlarmRed("second");
  EXPECT_STREQ(Alarm.text, "second");
  EXPECT_EQ(Alarm.red, 1);
}

TEST_F(AlarmTest, LongMessageIsCutToTheRecord) {
  const std::string longText(300, 'a');
  OpenAlarm(longText.c_str());
  EXPECT_EQ(std::string(Alarm.text), std::string(135, 'a'));
}

TEST_F(AlarmTest, EarlyTouchDoesNotCloseEvenWhenItEndsLater) {
  OpenAlarm("hello");
  RenderFrames(15);
  Touch(1);                 // began in the deaf frames
  RenderFrames(5);
  Touch(3);
  EXPECT_TRUE(IsAlarm());

  Touch(1);                 // the next complete touch closes it
  Touch(2);
  EXPECT_TRUE(IsAlarm());
  Touch(3);
  EXPECT_FALSE(IsAlarm());
  EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(AlarmTest, TouchAtFrameSixteenIsHeard) {
  struct Case {
    int frames;
    bool closes;
  };
  const Case cases[] = {{15, false}, {16, true}};
  for (const Case& c : cases) {
    InitAlarm();
    OpenAlarm("hello");
    RenderFrames(c.frames);
    Touch(1);
    Touch(3);
    EXPECT_EQ(!IsAlarm(), c.closes) << c.frames << " frames shown";
  }
}

TEST_F(AlarmTest, RenderSilencesTheButtonsUnderIt) {
  imgMenu[17] = _IMAGE{0, 0, 20, 16, 0.5f, 0.0f, FixtureTexture()};
  MakeMBtn(0, 0, 50, 50, 9, nullptr, nullptr);
  OpenAlarm("hello");
  RenderFrames(1);
  for (const MBtnEntry& b : MBtn) EXPECT_FALSE(b.used);
  EXPECT_EQ(Alarm.frame, 1);

  // The message is shown, and the tap arrow joins it after a few frames.
  bool shown = false;
  for (const auto& item : Labels()) shown = shown || std::string(item.label.text) == "hello";
  EXPECT_TRUE(shown);
  const size_t early = Sprites().size();
  RenderFrames(7);
  EXPECT_GT(Sprites().size(), early);
}

}  // namespace
