// synth.h — the building blocks of every sound the game ships: oscillators,
// envelopes, a resonant filter, echo and a small room reverb. Everything is
// deterministic (noise comes from a seeded generator), so a rebuild writes
// the same samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// A mono buffer of samples at kRate, nominally in -1..1.
using Samples = std::vector<float>;

// Deterministic white noise: the same seed always gives the same run.
struct Noise {
  uint32_t state = 1;
  explicit Noise(uint32_t seed = 1) : state(seed ? seed : 1) {}
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(state)) * (1.0f / 2147483648.0f);
  }
};

// One cycle of a waveform at phase 0..1 (duty shapes the square).
float WaveAt(Wave wave, double phase, double duty, Noise& noise);

// Band-limits the steps of square and saw waves (polyBLEP), so high notes
// do not alias into a harsh buzz.
float PolyBlep(double phase, double step);

// Attack, hold, then decay; `curve` > 1 makes the decay fall fast and tail
// off (a struck sound), 1 is a straight fade.
struct Envelope {
  double attack = 0.002;
  double hold = 0.0;
  double decay = 0.2;
  double curve = 2.0;
  double Length() const { return attack + hold + decay; }
  float At(double t) const;
};

// Sustaining envelope for played notes: attack, decay to a sustain level,
// then release after the note is let go.
struct Adsr {
  double attack = 0.01;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.2;
  float At(double t, double noteLength) const;
};

// State-variable filter in the trapezoidal form: stable while the cutoff
// moves every sample, which pitch- and filter-sweeps rely on.
struct Svf {
  double ic1 = 0.0, ic2 = 0.0;
  float Run(FilterKind kind, float in, double cutoff, double q);
};

// Feedback echo: `delay` seconds, each repeat `feedback` times the last.
void ApplyEcho(Samples& buf, double delay, double feedback, double mix);

// A small room: parallel damped combs into series all-passes. `size` 0..1
// scales the room, `mix` is the wet share. Stereo rooms offset the right
// channel's delays so the two sides decorrelate.
struct Reverb {
  struct Comb { std::vector<float> line; std::size_t pos = 0; float store = 0; };
  struct AllPass { std::vector<float> line; std::size_t pos = 0; };
  Comb combs[4];
  AllPass passes[2];
  float feedback = 0.8f, damp = 0.3f;
  void Init(double size, double damping, int spread);
  float Run(float in);
};
void ApplyReverb(Samples& buf, double size, double damping, double mix);

// Soft saturation for grit (drive 0 leaves the sound untouched).
void ApplyDrive(Samples& buf, double drive);

}  // namespace snd
