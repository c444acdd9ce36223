// bridge_test.cpp — the host's entries: music pause and resume, the mute and
// the news banner flag.
#include <gtest/gtest.h>

#include <string>

#include "shell/bridge.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/shell.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// Counts over the trace since it was last cleared. Because kind is a std::string, the comparison
// is by text and not by pointer.
int CountAudio(const std::string& kind) {
  int n = 0;
  for (int i = 0; i < Eng_AudioEventCount(); ++i) {
    if (kind == Eng_AudioEvent(i)->kind) ++n;
  }
  return n;
}

TEST_F(ShellTest, MusicPausedTwiceResumesWithOneResume) {
  GameStart();
  // Drops whatever starting the game traced, so the counts below cover just the calls that follow.
  Eng_ClearAudioEvents();
  PauseMusic();
  PauseMusic();
  // The flag is a state, not a depth: the second pause traces nothing, and a single resume undoes
  // both. That resume also restarts the effects.
  EXPECT_EQ(mg.musicPaused, 1);
  EXPECT_EQ(CountAudio("pause-music"), 1);
  ResumeMusic();
  EXPECT_EQ(mg.musicPaused, 0);
  EXPECT_EQ(CountAudio("resume-music"), 1);
  EXPECT_EQ(CountAudio("resume-effects"), 1);
}

// GameStart is left out here, so the pause must neither set the flag nor reach the audio layer.
TEST_F(ShellTest, MusicCallsBeforeTheLogoAreIgnored) {
  Eng_ClearAudioEvents();
  PauseMusic();
  EXPECT_EQ(mg.musicPaused, 0);
  EXPECT_EQ(CountAudio("pause-music"), 0);
}

TEST_F(ShellTest, PauseAlsoPausesTheMusicAndHidesTheBanner) {
  GameStart();
  Notice_Show(0);
  GamePause();
  EXPECT_EQ(mg.musicPaused, 1);
  EXPECT_EQ(mg.suspended, 1);
  EXPECT_EQ(Notice_IsShow(), 0);
  GameResume();
  EXPECT_EQ(mg.musicPaused, 0);
  EXPECT_EQ(mg.suspended, 0);
}

TEST_F(ShellTest, MuteAndNewsBannerFlags) {
  SoundMuteOn();
  EXPECT_EQ(mg.soundMute, 1);
  SoundMuteOff();
  EXPECT_EQ(mg.soundMute, 0);
  ShowNewsBanner();
  EXPECT_EQ(Notice_IsShow(), 1);
  HideNewsBanner();
  EXPECT_EQ(Notice_IsShow(), 0);
}

}  // namespace
}  // namespace shelltest
