// Measuring and levelling: the loudness weighting, the limiter's ceiling
// and smoothness, and levelling to the common target.
#include <gtest/gtest.h>

#include <cmath>

#include "levels.h"

namespace {

snd::Pcm Tone(double hz, double amplitude, double seconds, int channels = 1) {
  snd::Pcm pcm;
  pcm.channels = channels;
  const size_t n = static_cast<size_t>(seconds * snd::kRate);
  for (size_t i = 0; i < n; ++i) {
    const float s = static_cast<float>(amplitude * std::sin(2.0 * snd::kPi * hz * i / snd::kRate));
    for (int c = 0; c < channels; ++c) pcm.data.push_back(s);
  }
  return pcm;
}

TEST(Levels, FullScaleSineAtOneKilohertzReadsMinusThree) {
  // The reference point of the broadcast loudness scale.
  EXPECT_NEAR(snd::LoudnessMean(Tone(997, 1.0, 2.0), 0.4), -3.01, 0.1);
  EXPECT_NEAR(snd::LoudnessMax(Tone(997, 0.5, 1.0), 0.1), -9.03, 0.15);
}

TEST(Levels, WeightingCountsRumbleLessThanPresence) {
  EXPECT_LT(snd::LoudnessMean(Tone(30, 0.5, 2.0), 0.4) + 1.0, snd::LoudnessMean(Tone(3000, 0.5, 2.0), 0.4));
}

TEST(Levels, SilenceIsNotMeasuredAsLoud) {
  snd::Pcm quiet;
  quiet.data.assign(snd::kRate, 0.0f);
  EXPECT_LT(snd::LoudnessMean(quiet, 0.4), -150.0);
  EXPECT_LT(snd::LoudnessMax(quiet, 0.1), -150.0);
}

TEST(Levels, CentroidFollowsWhereTheEnergyIs) {
  for (double hz : {300.0, 1000.0, 5000.0}) {
    EXPECT_NEAR(snd::Centroid(Tone(hz, 0.5, 0.5)), hz, hz * 0.25) << hz;
  }
}

TEST(Levels, LimiterHoldsTheCeilingAndLeavesQuietPartsAlone) {
  // Half a second quiet, then a burst far over the ceiling.
  snd::Pcm pcm = Tone(440, 0.1, 0.5);
  const snd::Pcm loud = Tone(440, 3.0, 0.2);
  pcm.data.insert(pcm.data.end(), loud.data.begin(), loud.data.end());
  const snd::Pcm before = pcm;
  const double ceiling = snd::FromDb(snd::kCeilingDb);
  snd::ScaleAndLimit(pcm, 1.0, ceiling, false);
  EXPECT_LE(snd::Peak(pcm), ceiling + 1e-6);
  for (size_t i = 0; i < 10000; ++i) ASSERT_FLOAT_EQ(pcm.data[i], before.data[i]) << i;
  // The gain moves smoothly: no sample-to-sample step larger than the tone's own.
  double worst = 0.0;
  for (size_t i = 1; i < pcm.data.size(); ++i) worst = std::max(worst, static_cast<double>(std::fabs(pcm.data[i] - pcm.data[i - 1])));
  EXPECT_LT(worst, 2.0 * snd::kPi * 440.0 / snd::kRate * ceiling * 1.2);
}

TEST(Levels, CircularLimitingReachesAcrossTheLoopPoint) {
  // A loud peak in the first sample of a loop also pulls down the end that
  // leads into it, so the gain is continuous around the loop.
  snd::Pcm pcm = Tone(100, 0.5, 0.5);
  pcm.data[0] = 4.0f;
  snd::Pcm open = pcm;
  snd::ScaleAndLimit(pcm, 1.0, 0.8, true);
  snd::ScaleAndLimit(open, 1.0, 0.8, false);
  const size_t last = pcm.data.size() - 1;
  EXPECT_LT(std::fabs(pcm.data[last]), std::fabs(open.data[last]) * 0.9);
  EXPECT_LE(snd::Peak(pcm), 0.8 + 1e-6);
}

struct LevelCase {
  const char* name;
  snd::Pcm pcm;
};

TEST(Levels, EffectsOfEveryShapeReachTheTarget) {
  snd::Pcm burst;  // a crest-heavy noise burst
  snd::Noise noise(7);
  for (int i = 0; i < 4000; ++i) burst.data.push_back(noise.Next() * 0.05f * static_cast<float>(std::exp(-i / 800.0)));
  snd::Pcm click = Tone(2000, 0.02, 0.02);  // very short and very quiet
  const LevelCase cases[] = {{"sine", Tone(440, 0.9, 0.5)}, {"burst", burst}, {"click", click},
                             {"deep boom", Tone(60, 0.3, 0.6)}};
  for (LevelCase c : cases) {
    snd::LevelEffect(c.pcm);
    EXPECT_NEAR(snd::LoudnessMax(c.pcm, 0.1), snd::kEffectLoudness, 0.5) << c.name;
    EXPECT_LE(snd::Peak(c.pcm), snd::FromDb(snd::kCeilingDb) + 1e-6) << c.name;
  }
}

}  // namespace
