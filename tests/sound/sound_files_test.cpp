// The built effects and music: every sound the game plays exists, decodes,
// is audible without clipping, sits at the common loudness, and the music
// loops without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codec.h"
#include "effect.h"
#include "levels.h"
#include "sequencer.h"

namespace {

const std::string kData = ZURUZA_TEST_DATA_DIR;
const std::string kSources = ZURUZA_SOUND_SOURCES;

constexpr double kClipDb = -0.5;
constexpr double kSilentDb = -30.0;

// Every effect number the game plays: the preloaded set, the button click,
// the defeat and story stroke, and the flag hits (154 + a random 0..3).
std::vector<int> GameEffects() {
  std::vector<int> ids = {0, 1, 10, 13, 15, 17, 22, 26, 28, 32, 34};
  auto range = [&ids](int a, int b) { for (int i = a; i <= b; ++i) ids.push_back(i); };
  range(100, 111);
  range(113, 115);
  range(120, 121);
  range(150, 152);
  range(154, 164);
  range(168, 181);
  range(301, 312);
  ids.insert(ids.end(), {321, 322, 324});
  range(501, 506);
  ids.insert(ids.end(), {604, 610, 611});
  range(613, 615);
  range(617, 620);
  ids.insert(ids.end(), {622, 623});
  range(1081, 1083);
  range(1121, 1123);
  ids.push_back(1711);
  return ids;
}

bool IsFanfare(int id) { return id == 505 || id == 506 || id == 623; }

snd::Pcm ReadEffect(int id) {
  snd::Pcm pcm;
  int rate = 0;
  std::string error;
  EXPECT_TRUE(snd::ReadOgg(kData + "/" + std::to_string(id) + ".ogg", pcm, rate, error)) << error;
  EXPECT_EQ(rate, snd::kRate) << id;
  EXPECT_EQ(pcm.channels, 1) << id;
  return pcm;
}

TEST(SoundFiles, EveryEffectTheGamePlaysIsShortAudibleAndUnclipped) {
  for (int id : GameEffects()) {
    SCOPED_TRACE("effect " + std::to_string(id));
    const snd::Pcm pcm = ReadEffect(id);
    ASSERT_GT(pcm.Frames(), 0u);
    const double seconds = static_cast<double>(pcm.Frames()) / snd::kRate;
    EXPECT_LT(seconds, IsFanfare(id) ? 3.0 : 1.9);
    const double peak = snd::ToDb(snd::Peak(pcm));
    EXPECT_LT(peak, kClipDb);
    EXPECT_GT(peak, kSilentDb);
  }
}

TEST(SoundFiles, EffectsShareOneLoudness) {
  // Every effect in the sources (a few beyond the game's list too).
  std::vector<snd::Effect> effects;
  std::string error;
  ASSERT_TRUE(snd::LoadEffects(kSources + "/effects.json", effects, error)) << error;
  std::vector<double> levels;
  for (const snd::Effect& e : effects) levels.push_back(snd::LoudnessMax(ReadEffect(e.id), 0.1));
  std::sort(levels.begin(), levels.end());
  const double median = levels[levels.size() / 2];
  EXPECT_NEAR(median, snd::kEffectLoudness, 1.0);
  EXPECT_LT(levels.back() - levels.front(), 3.0) << "quietest " << levels.front() << " dB, loudest " << levels.back();
}

struct Track {
  int number;
  bool loops;
};

snd::Pcm ReadMusic(int n) {
  snd::Pcm pcm;
  int rate = 0;
  std::string error;
  EXPECT_TRUE(snd::ReadMp3(kData + "/bgm_0" + std::to_string(n) + ".mp3", pcm, rate, error)) << error;
  EXPECT_EQ(rate, snd::kRate);
  EXPECT_EQ(pcm.channels, 2);
  return pcm;
}

// The largest sample-to-sample step that is still ordinary in this track:
// a seam above it would be heard as a click.
double OrdinaryStep(const snd::Pcm& pcm, int channel) {
  // Every third step is plenty to know the spread of a whole track.
  std::vector<float> steps;
  for (size_t i = 1; i < pcm.Frames(); i += 3) {
    steps.push_back(std::fabs(pcm.data[i * 2 + channel] - pcm.data[(i - 1) * 2 + channel]));
  }
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  return steps[steps.size() * 999 / 1000];
}

TEST(SoundFiles, MusicDecodesAtItsLengthWithoutClipping) {
  for (const Track t : {Track{0, true}, Track{1, true}, Track{2, true}, Track{3, true}, Track{4, true},
                        Track{5, false}, Track{6, true}}) {
    SCOPED_TRACE("bgm_0" + std::to_string(t.number));
    const snd::Pcm pcm = ReadMusic(t.number);
    const double seconds = static_cast<double>(pcm.Frames()) / snd::kRate;
    if (t.loops) {
      EXPECT_GE(seconds, 20.0);
      EXPECT_LE(seconds, 60.0);
    } else {
      EXPECT_GE(seconds, 3.0);
      EXPECT_LE(seconds, 15.0);
    }
    EXPECT_LT(snd::ToDb(snd::Peak(pcm)), kClipDb);
    EXPECT_NEAR(snd::LoudnessMean(pcm, 0.4), snd::kMusicLoudness, 2.0);
  }
}

TEST(SoundFiles, LoopingMusicJoinsItsStartWithoutAJump) {
  for (int n : {0, 1, 2, 3, 4, 6}) {
    SCOPED_TRACE("bgm_0" + std::to_string(n));
    const snd::Pcm pcm = ReadMusic(n);
    ASSERT_GT(pcm.Frames(), 1000u);
    const size_t last = pcm.Frames() - 1;
    for (int c = 0; c < 2; ++c) {
      const double seam = std::fabs(pcm.data[c] - pcm.data[last * 2 + c]);
      EXPECT_LE(seam, OrdinaryStep(pcm, c)) << "channel " << c;
    }
    // The loop point falls on the beat grid: the decoded length is the
    // composed length, so the encoder's padding did not open a gap.
    snd::Song song;
    std::string error;
    ASSERT_TRUE(snd::LoadSong(kSources + "/music/bgm_0" + std::to_string(n) + ".json", song, error)) << error;
    EXPECT_EQ(pcm.Frames(), snd::StepFrame(song, snd::SongSteps(song)));
  }
}

TEST(SoundFiles, TheStageClearTuneEndsInSilence) {
  const snd::Pcm pcm = ReadMusic(5);
  snd::Pcm end;
  end.channels = 2;
  end.data.assign(pcm.data.end() - static_cast<long>(0.01 * snd::kRate) * 2, pcm.data.end());
  EXPECT_LT(snd::ToDb(snd::Peak(end)), -40.0);
}

TEST(SoundFiles, EachSongSourceNamesTheFileItBuilds) {
  for (int n = 0; n <= 6; ++n) {
    snd::Song song;
    std::string error;
    const std::string stem = "bgm_0" + std::to_string(n);
    ASSERT_TRUE(snd::LoadSong(kSources + "/music/" + stem + ".json", song, error)) << error;
    EXPECT_EQ(song.file, stem + ".mp3");
    EXPECT_EQ(song.loop, n != 5);
  }
}

}  // namespace
