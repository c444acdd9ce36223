// sound_test.cpp — music and effects as the engine's audio trace sees them:
// the per-frame limit, the playing track, the main volume, distance fading
// and the host's mute.
#include <string>
#include <vector>

#include "render/render.h"
#include "render_fixture.h"
#include "shell/shell.h"

namespace {

// Plays music and effects through the sound calls and checks what reaches the engine's audio
// trace. SetUp gives each test full volume, no current track and a fresh frame allowance, and
// Events then copies the trace entries of one kind into Played records. The trace keeps growing
// until Eng_ClearAudioEvents is called, so most expected counts are running totals for the test.
// The current track in g_PlayBGM and the per-frame count are global state, which is why they are
// put back before every test.
struct Played {
  std::string kind, name;
  float volume;
};

class SoundTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    g_MainVolume = 1.0f;
    // -1 means no current track. A number left over from an earlier test would make PlayBGM of
    // that same track start nothing.
    g_PlayBGM = -1;
    // A limit of 1 still lets two effects start in a frame: the first test sees 32 and 33 traced
    // and 34 dropped.
    g_FXFrameMaxCnt = 1;
    InitPlayFXFrame();
    Eng_SetEffectsVolume(1.0f);
    Eng_ClearAudioEvents();
  }

  // The trace entries of one kind ("effect", "music", ...).
  static std::vector<Played> Events(const char* kind) {
    std::vector<Played> out;
    for (int i = 0; i < Eng_AudioEventCount(); ++i) {
      const EngAudioEvent* e = Eng_AudioEvent(i);
      // Compares the text, not the pointers, and copies kind and name into strings owned by the
      // result.
      if (std::string(e->kind) == kind) out.push_back({e->kind, e->name, e->volume});
    }
    return out;
  }
};

TEST_F(SoundTest, AtMostTwoEffectsStartPerFrame) {
  PlayFXSound(32);
  PlayFXSound(33);
  PlayFXSound(34);
  auto effects = Events("effect");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].name, "32.ogg");
  EXPECT_EQ(effects[1].name, "33.ogg");

  InitPlayFXFrame();   // the next frame may start two again
  PlayFXSound(35);
  // The call with a volume draws on the same allowance: 35 and 36 use up the frame, 37 is dropped,
  // and the total goes from 2 to 4.
  PlayFXSoundEx(36, 0.5f);
  PlayFXSound(37);
  effects = Events("effect");
  ASSERT_EQ(effects.size(), 4u);
  EXPECT_EQ(effects[3].name, "36.ogg");
  EXPECT_FLOAT_EQ(effects[3].volume, 0.5f);

  // A named sound is not counted against the limit.
  PlaySound("bgm_05.mp3");
  EXPECT_EQ(Events("effect").size(), 5u);
}

TEST_F(SoundTest, OldSoundContainerPlaysItsOggTwin) {
  PlaySound("623.caf");
  // Only a name that ends in .caf is changed; here .caf sits in the middle, so the name goes
  // through as it is.
  PlaySound("x.caf.wav");
  const auto effects = Events("effect");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].name, "623.ogg");
  EXPECT_EQ(effects[1].name, "x.caf.wav");
}

TEST_F(SoundTest, MusicStartsOncePerTrack) {
  PlayBGM(2);
  PlayBGM(2);
  EXPECT_EQ(g_PlayBGM, 2);
  ASSERT_EQ(Events("music").size(), 1u);
  EXPECT_EQ(Events("music")[0].name, "bgm_02.mp3");

  // Stopping resets the current track, so the same number counts as a new track and starts again.
  StopBGM();
  EXPECT_EQ(g_PlayBGM, -1);
  PlayBGM(2);
  EXPECT_EQ(Events("music").size(), 2u);
  PlayBGM(3);
  EXPECT_EQ(Events("music").size(), 3u);
  EXPECT_EQ(Events("music")[2].name, "bgm_03.mp3");
}

TEST_F(SoundTest, OnlyAMainVolumeOfExactlyZeroSilences) {
  SetBGMVolume(0.0f);
  PlayBGM(4);
  PlayFXSound(10);
  EXPECT_EQ(g_PlayBGM, -1);   // left unchanged, so raising the volume can start it
  EXPECT_TRUE(Events("music").empty());
  EXPECT_TRUE(Events("effect").empty());

  SetBGMVolume(0.01f);
  PlayBGM(4);
  PlayFXSound(10);
  EXPECT_EQ(g_PlayBGM, 4);
  ASSERT_EQ(Events("music").size(), 1u);
  EXPECT_FLOAT_EQ(Events("music")[0].volume, 0.01f);
  EXPECT_EQ(Events("effect").size(), 1u);

  // Volumes above 1 are cut to 1, and the effect volume reads back the same value as the music
  // volume.
  SetBGMVolume(1.5f);
  EXPECT_FLOAT_EQ(GetBGMVolume(), 1.0f);
  EXPECT_FLOAT_EQ(GetFXVolume(), 1.0f);
}

TEST_F(SoundTest, DistanceFadesTheEffect) {
  struct Case {
    int distance;
    int nearDist, farDist;
    bool plays;
    float volume;
  };
  // Up to the near distance the effect has full volume, and from the far distance on it does not
  // start. In between, 250 of 500 gives 0.5, so the fade is measured against the whole far
  // distance; over the span from near to far it would be 250 / 400 = 0.625.
  const Case cases[] = {
      {250, 100, 500, true, 0.5f},
      {80, 100, 500, true, 1.0f},
      {100, 100, 500, true, 1.0f},
      {600, 100, 500, false, 0},
      {500, 100, 500, false, 0},
      {10, 0, 0, false, 0},   // no far distance: nothing beyond near
  };
  for (const Case& c : cases) {
    // Both resets are needed for each case: without them the counts would add up, and the third
    // effect would be dropped by the frame limit.
    Eng_ClearAudioEvents();
    InitPlayFXFrame();
    PlayFXSoundDist(150, 0, 0, c.distance, 0, c.nearDist, c.farDist);
    const auto effects = Events("effect");
    SCOPED_TRACE(testing::Message() << "distance " << c.distance);
    ASSERT_EQ(effects.size(), c.plays ? 1u : 0u);
    if (c.plays) EXPECT_FLOAT_EQ(effects[0].volume, c.volume);
  }
}

TEST_F(SoundTest, MuteStopsMusicAndUnmuteWaitsForTheNextTrack) {
  PlayBGM(2);
  SetSoundMute(1);
  EXPECT_EQ(g_PlayBGM, -1);
  EXPECT_EQ(Events("stop-music").size(), 1u);
  EXPECT_EQ(Events("stop-effects").size(), 1u);

  // The one music entry is from before the mute. The muted PlayBGM must not record track 2 as
  // current, or the call after unmuting would take it as already playing.
  PlayBGM(2);
  PlayFXSound(32);
  PlaySound("623.caf");
  EXPECT_EQ(Events("music").size(), 1u);
  EXPECT_TRUE(Events("effect").empty());

  SetSoundMute(0);
  EXPECT_EQ(Events("music").size(), 1u);   // unmuting does not restart it
  PlayBGM(2);
  EXPECT_EQ(Events("music").size(), 2u);
}

TEST_F(SoundTest, PreloadsTheGameSoundsOnce) {
  LoadSoundRes();
  LoadSoundRes();
  // The counts are taken after two loads, so a second load that preloaded anything again would
  // raise them.
  const auto effects = Events("preload-effect");
  const auto music = Events("preload-music");
  ASSERT_EQ(effects.size(), 94u);   // 93 effects and the stage-clear tune
  EXPECT_EQ(effects.front().name, "0.ogg");
  EXPECT_EQ(effects[92].name, "1711.ogg");
  EXPECT_EQ(effects[93].name, "bgm_05.mp3");
  ASSERT_EQ(music.size(), 7u);
  EXPECT_EQ(music.front().name, "bgm_00.mp3");
  EXPECT_EQ(music.back().name, "bgm_06.mp3");
}

}  // namespace
