// The synthesizer's parts: waveforms at their pitch, envelopes, filters,
// and effects read from sources and rendered.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "effect.h"
#include "synth.h"

namespace {

// Upward zero crossings per second: the pitch of a periodic wave.
double Pitch(const snd::Samples& s) {
  // A sample of exactly zero counts as non-negative, so a wave passing through zero is counted
  // once. One crossing more or less moves the result by kRate / size Hz, so short slices need
  // wider tolerances.
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f && s[i] >= 0.0f);
  return crossings * static_cast<double>(snd::kRate) / static_cast<double>(s.size());
}

// The start index must lie below the size, or the divisor becomes zero or wraps around.
double Rms(const snd::Samples& s, size_t from = 0) {
  double sum = 0.0;
  for (size_t i = from; i < s.size(); ++i) sum += s[i] * s[i];
  return std::sqrt(sum / static_cast<double>(s.size() - from));
}

// The 1 ms edges around a full second of hold leave nearly the whole render at constant level, so
// pitch and RMS readings are hardly touched by the envelope.
snd::Layer Held(snd::Wave wave, double hz) {
  snd::Layer l;
  l.wave = wave;
  l.freq = hz;
  l.env.attack = 0.001;
  l.env.hold = 1.0;
  l.env.decay = 0.001;
  return l;
}

TEST(Synth, EveryWaveformSoundsAtItsPitch) {
  for (snd::Wave w : {snd::Wave::Sine, snd::Wave::Square, snd::Wave::Saw, snd::Wave::Triangle}) {
    const snd::Samples s = snd::RenderLayers({Held(w, 440.0)});
    EXPECT_NEAR(Pitch(s), 440.0, 5.0) << static_cast<int>(w);
  }
}

TEST(Synth, PitchSweepsEndWhereTheyAreTold) {
  snd::Layer l = Held(snd::Wave::Sine, 200.0);
  l.freqEnd = 800.0;
  const snd::Samples s = snd::RenderLayers({l});
  // Each slice averages over a moving pitch, so the head reads a little above 200 Hz and the tail
  // a little below 800 Hz. The render must be at least 4410 samples long for these iterators to be
  // valid.
  const snd::Samples head(s.begin(), s.begin() + 4410), tail(s.end() - 4410, s.end());
  EXPECT_NEAR(Pitch(head), 215.0, 20.0);
  EXPECT_NEAR(Pitch(tail), 760.0, 50.0);
}

TEST(Synth, EnvelopeRisesHoldsAndDiesAway) {
  snd::Envelope e;
  e.attack = 0.1;
  e.hold = 0.1;
  e.decay = 0.2;
  // A curve of 1 makes the decay a straight line. It runs from 0.2 to 0.4 s, so 0.3 s is halfway
  // and reads 0.5.
  e.curve = 1.0;
  EXPECT_FLOAT_EQ(e.At(-0.01), 0.0f);
  EXPECT_FLOAT_EQ(e.At(0.05), 0.5f);
  EXPECT_FLOAT_EQ(e.At(0.15), 1.0f);
  EXPECT_NEAR(e.At(0.3), 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(e.At(0.5), 0.0f);
  snd::Adsr a;
  a.attack = 0.1;
  a.decay = 0.1;
  a.sustain = 0.5;
  a.release = 0.2;
  // The second argument is the time the note is let go. At 1.0 s attack and decay are over,
  // leaving the sustain level; 2.3 s is 0.3 s after letting go, longer than the 0.2 s release.
  EXPECT_FLOAT_EQ(a.At(1.0, 2.0), 0.5f);  // held
  EXPECT_FLOAT_EQ(a.At(2.3, 2.0), 0.0f);  // released
  // Let go at 0.02 s, the attack has only reached about 0.2. A release that started from the
  // sustain level instead would still be near 0.425 here and fail the tolerance.
  EXPECT_NEAR(a.At(0.05, 0.02), 0.0f, 0.2f);  // let go during the attack: no jump up
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
  struct Case { snd::FilterKind kind; double cutoff; double tone; bool passes; };
  const Case cases[] = {
      {snd::FilterKind::LowPass, 500, 100, true},   {snd::FilterKind::LowPass, 500, 8000, false},
      {snd::FilterKind::HighPass, 4000, 100, false}, {snd::FilterKind::HighPass, 4000, 12000, true},
      {snd::FilterKind::BandPass, 1000, 1000, true}, {snd::FilterKind::BandPass, 1000, 10000, false}};
  for (const Case& c : cases) {
    snd::Layer l = Held(snd::Wave::Sine, c.tone);
    l.gain = 0.5;
    // The dry level is taken before the filter is set on the same layer, so the ratio shows the
    // filter alone. Skipping 4410 samples leaves out the onset, where the filter is still
    // settling.
    const double dry = Rms(snd::RenderLayers({l}), 4410);
    l.filter = c.kind;
    l.cutoff = c.cutoff;
    l.q = 0.707;
    const double wet = Rms(snd::RenderLayers({l}), 4410);
    // A passed tone may lose about 4.4 dB, while a cut one must lose at least 16.5 dB.
    if (c.passes) EXPECT_GT(wet, dry * 0.6) << c.cutoff << " " << c.tone;
    else EXPECT_LT(wet, dry * 0.15) << c.cutoff << " " << c.tone;
  }
}

TEST(Synth, NoiseRepeatsForItsSeedOnly) {
  snd::Layer l = Held(snd::Wave::Noise, 0.0);
  l.env.hold = 0.05;
  // Rendering the same layer twice must match sample for sample, so no noise state may carry over
  // from one render to the next.
  const snd::Samples a = snd::RenderLayers({l}), b = snd::RenderLayers({l});
  l.seed = 2;
  const snd::Samples c = snd::RenderLayers({l});
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

class EffectSources : public ::testing::Test {
 protected:
  // The name has no counter, so a second call within one test overwrites the first file. Load each
  // file before writing the next. The repeated paths do no harm in TearDown, because remove just
  // returns false for a file already gone.
  std::string Write(const std::string& text) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zuruza_effects_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")).string();
    std::ofstream(path) << text;
    paths_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const std::string& p : paths_) std::filesystem::remove(p);
  }
  std::vector<std::string> paths_;
};

TEST_F(EffectSources, VariantsStartFromTheirBaseAndReshapeIt) {
  const std::string path = Write(R"({"effects": [
    {"id": 5, "role": "base", "layers": [{"wave": "sine", "freq": 300, "decay": 0.2, "filter": {"type": "lowpass", "cutoff": 1000}}],
     "reverb": {"size": 0.3, "mix": 0.2}},
    {"id": 6, "role": "higher and longer", "like": 5, "pitch": 2, "stretch": 1.5}]})");
  std::vector<snd::Effect> effects;
  std::string error;
  ASSERT_TRUE(snd::LoadEffects(path, effects, error)) << error;
  ASSERT_EQ(effects.size(), 2u);
  // Effect 6 has no layers of its own and copies those of effect 5. Pitch 2 doubles both the
  // frequency and the filter cutoff, keeping the timbre in proportion, and stretch 1.5 turns the
  // 0.2 s decay into 0.3 s. The reverb mix is carried over unchanged.
  const snd::Layer& v = effects[1].layers[0];
  EXPECT_EQ(effects[1].id, 6);
  EXPECT_EQ(effects[1].role, "higher and longer");
  EXPECT_DOUBLE_EQ(v.freq, 600.0);
  EXPECT_DOUBLE_EQ(v.cutoff, 2000.0);
  EXPECT_DOUBLE_EQ(v.env.decay, 0.3);
  EXPECT_DOUBLE_EQ(effects[1].reverbMix, 0.2);
}

TEST_F(EffectSources, MalformedSourcesAreRefusedWithAReason) {
  struct Case { const char* text; const char* says; };
  const Case cases[] = {
      {R"({"effects": [{"id": 1, "role": "x", "layers": [{"wave": "organ"}]}]})", "unknown wave"},
      {R"({"effects": [{"id": 1, "role": "x", "layers": [{"filter": {"type": "comb"}}]}]})", "unknown filter"},
      {R"({"effects": [{"id": 1, "layers": [{"wave": "sine"}]}]})", "no \"role\""},
      {R"({"effects": [{"id": 1, "role": "x", "layers": []}]})", "layers"},
      {R"({"effects": [{"id": 2, "role": "x", "like": 1}]})", "not defined above"},
      {R"({"effects": [{"id": 1, "role": "x", "layers": [{"wave": "sine"}]}, {"id": 1, "role": "y", "layers": [{"wave": "sine"}]}]})", "twice"},
      {R"({"effects": [{"id": 1, "role": "x", "layers": [{"wave": "sine", "freq": -5}]}]})", "positive freq"},
      {R"({"effect": []})", "not an effects file"},
      {R"({"effects": [)", "not an effects file"}};
  for (const Case& c : cases) {
    // Fresh objects for each case keep an earlier error text from satisfying the check.
    std::vector<snd::Effect> effects;
    std::string error;
    EXPECT_FALSE(snd::LoadEffects(Write(c.text), effects, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(Effects, RenderedEffectsStartAndEndOnSilence) {
  snd::Effect e;
  snd::Layer l = Held(snd::Wave::Square, 300.0);
  l.env.hold = 0.1;
  e.layers = {l};
  // The dry note lasts 0.102 s with its edges, so the first echo ends near 0.152 s, just past the
  // 0.15 s that the last check asks for.
  e.echoDelay = 0.05;
  e.echoFeedback = 0.4;
  e.echoMix = 0.5;
  e.reverbSize = 0.3;
  e.reverbMix = 0.2;
  const snd::Pcm pcm = snd::RenderEffect(e);
  ASSERT_GT(pcm.Frames(), static_cast<size_t>(0.1 * snd::kRate));
  EXPECT_LT(std::fabs(pcm.data.front()), 0.05f);
  EXPECT_LT(std::fabs(pcm.data.back()), 1e-4f);
  // The echo rings on after the note itself.
  EXPECT_GT(pcm.Frames(), static_cast<size_t>(0.15 * snd::kRate));
}

}  // namespace
