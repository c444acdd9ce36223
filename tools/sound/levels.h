// levels.h — measuring and levelling sounds: peak, loudness, brightness,
// and a limiter that keeps every sample under a ceiling. Effects are
// levelled to one loudness so no sound jumps out of the mix; music sits a
// little lower, under the effects.
#pragma once

#include <cstddef>

#include "synth.h"

namespace snd {

// Interleaved frames: `channels` samples per frame.
struct Pcm {
  Samples data;
  int channels = 1;
  size_t Frames() const { return channels > 0 ? data.size() / channels : 0; }
};

constexpr double kEffectLoudness = -16.0;   // loudest 100 ms of an effect
constexpr double kMusicLoudness = -19.0;    // average of a music track
constexpr double kCeilingDb = -1.5;         // limiter ceiling before encoding

double ToDb(double linear);
double FromDb(double db);

// Highest absolute sample.
double Peak(const Pcm& pcm);

// Loudness in dB relative to full scale, after a hearing-shaped weighting
// (low rumble counts less, presence counts more), over windows of
// `window` seconds hopping by a quarter window. Max: the loudest window,
// which suits short effects. Mean: the power average over all windows
// above the silence gate, which suits music.
double LoudnessMax(const Pcm& pcm, double window);
double LoudnessMean(const Pcm& pcm, double window);

// Spectral centroid in Hz: where the sound's energy sits, low for drums and
// booms, high for clicks and chimes.
double Centroid(const Pcm& pcm);

// Scales by `gain`, then limits peaks to `ceiling` (linear) with a smooth
// gain curve. `circular` treats the buffer as a loop, so the gain at the end
// joins the gain at the start.
void ScaleAndLimit(Pcm& pcm, double gain, double ceiling, bool circular);

// Levels to `target` dB (by the max or mean measure) under the ceiling.
// A few passes, because limiting takes back some loudness.
void LevelEffect(Pcm& pcm);
void LevelMusic(Pcm& pcm, bool circular);

}  // namespace snd
