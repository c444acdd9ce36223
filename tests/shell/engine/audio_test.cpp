// Audio without a device: every request is accepted and traced, volumes are
// kept in 0..1, and a missing sound is named once in the log.
#include <fstream>
#include <string>

#include "engine_fixture.h"

namespace {

class Audio : public enginetest::HeadlessEngine {
 protected:
  void SetUp() override {
    // The base must run first: it opens the engine and sets dir_, which the paths below are built
    // from.
    HeadlessEngine::SetUp();
    std::ofstream(dir_ / "data" / "32.ogg") << "not decoded without a device";
    std::ofstream(dir_ / "data" / "bgm_01.mp3") << "x";
  }
};

TEST_F(Audio, RequestsAreTracedInOrder) {
  Eng_SetEffectsVolume(0.5f);
  EXPECT_GE(Eng_PlayEffect("32.ogg"), 0);
  Eng_PlayMusic("bgm_01.mp3", true);
  Eng_SetMusicVolume(1.5f);
  Eng_PauseMusic();
  Eng_ResumeMusic();
  Eng_StopMusic();
  Eng_PauseAllEffects();
  Eng_ResumeAllEffects();
  Eng_StopAllEffects();

  struct Expected {
    const char* kind;
    const char* name;
    float volume;
  };
  // Each event carries the volume of its own channel at that moment: effect events show 0.5, music
  // events 1. The requested music volume of 1.5 is traced as 1, since volumes are clamped to the
  // range 0 to 1.
  const Expected expected[] = {
      {"effects-volume", "", 0.5f}, {"effect", "32.ogg", 0.5f},    {"music", "bgm_01.mp3", 1},
      {"music-volume", "", 1},      {"pause-music", "", 1},        {"resume-music", "", 1},
      {"stop-music", "", 1},        {"pause-effects", "", 0.5f},   {"resume-effects", "", 0.5f},
      {"stop-effects", "", 0.5f},
  };
  ASSERT_EQ(Eng_AudioEventCount(), 10);
  for (int i = 0; i < 10; ++i) {
    const EngAudioEvent* e = Eng_AudioEvent(i);
    EXPECT_STREQ(e->kind, expected[i].kind) << i;
    EXPECT_STREQ(e->name, expected[i].name) << i;
    EXPECT_FLOAT_EQ(e->volume, expected[i].volume) << i;
  }
  Eng_ClearAudioEvents();
  EXPECT_EQ(Eng_AudioEventCount(), 0);
  EXPECT_EQ(Eng_AudioEvent(0), nullptr);
}

TEST_F(Audio, TraceKeepsTheLatestEventsAndTheirFrame) {
  Eng_Run(3);
  // With the one after the loop this makes 1001 requests, more than the trace holds. The newest
  // must stay at the end, so it is the oldest that give way. The exact capacity is left open.
  for (int i = 0; i < 1000; ++i) Eng_PlayEffect("32.ogg");
  Eng_PlayEffect("last.ogg");
  const int n = Eng_AudioEventCount();
  EXPECT_GT(n, 0);
  EXPECT_LT(n, 1001);
  EXPECT_STREQ(Eng_AudioEvent(n - 1)->name, "last.ogg");
  EXPECT_EQ(Eng_AudioEvent(n - 1)->frame, 3);
}

// The log and the trace differ on purpose: the missing name is logged at its first request, while
// both failed requests are traced.
TEST_F(Audio, MissingSoundIsNamedOnceAndGetsNoChannel) {
  EXPECT_EQ(Eng_PlayEffect("99.ogg"), -1);
  EXPECT_EQ(Eng_PlayEffect("99.ogg"), -1);
  int lines = 0;
  for (const std::string& line : enginetest::LogLines()) lines += line.find("99.ogg") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(Eng_AudioEventCount(), 2) << "still traced";
}

}  // namespace
