// synth.cpp — oscillators, envelopes, the filter, echo and reverb.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

// Nonzero only within one step of the wrap: the correction climbs from 0 towards 1 just before it
// and returns from -1 to 0 just after. With step 0.01 and phase 0.0025, t is 0.25 and the result
// is -0.5625.
float PolyBlep(double phase, double step) {
  if (step <= 0.0) return 0.0f;
  if (phase < step) {
    const double t = phase / step;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}

float WaveAt(Wave wave, double phase, double duty, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * kPi * phase));
    case Wave::Square: return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw: return static_cast<float>(2.0 * phase - 1.0);
    case Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Wave::Noise: return noise.Next();
  }
  return 0.0f;
}

// Each stage's length is taken off t before the next test. A zero attack never reaches its
// division, because negative times have already returned.
float Envelope::At(double t) const {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  t -= attack;
  if (t < hold) return 1.0f;
  t -= hold;
  if (t >= decay || decay <= 0.0) return 0.0f;
  const double left = 1.0 - t / decay;
  return static_cast<float>(std::pow(left, curve));
}

float Adsr::At(double t, double noteLength) const {
  if (t < 0.0) return 0.0f;
  auto held = [this](double u) {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
    return sustain;
  };
  if (t < noteLength) return static_cast<float>(held(t));
  const double after = t - noteLength;
  if (after >= release) return 0.0f;
  // The release starts from the level the note had reached, not from sustain, so a short note does
  // not jump: attack 0.01 and noteLength 0.005 release from 0.5.
  const double level = held(noteLength);
  const double left = 1.0 - after / release;
  return static_cast<float>(level * left * left);
}

float Svf::Run(FilterKind kind, float in, double cutoff, double q) {
  if (kind == FilterKind::None) return in;
  // tan() runs off to infinity at half the sample rate, so the cutoff stops at 19845 Hz.
  cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
  const double g = std::tan(kPi * cutoff / kRate);
  const double k = 1.0 / std::max(q, 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - ic2;
  const double v1 = a1 * ic1 + a2 * v3;
  const double v2 = ic2 + a2 * ic1 + a3 * v3;
  // ic1 and ic2 carry the filter from sample to sample, so each signal needs its own Svf and must
  // be fed in order.
  ic1 = 2.0 * v1 - ic1;
  ic2 = 2.0 * v2 - ic2;
  switch (kind) {
    case FilterKind::LowPass: return static_cast<float>(v2);
    case FilterKind::HighPass: return static_cast<float>(in - k * v1 - v2);
    case FilterKind::BandPass: return static_cast<float>(v1);
    case FilterKind::None: break;
  }
  return in;
}

void ApplyEcho(Samples& buf, double delay, double feedback, double mix) {
  const size_t d = static_cast<size_t>(std::max(1.0, delay * kRate));
  Samples wet(buf.size(), 0.0f);
  // buf must stay dry until wet is complete, or repeats would feed back twice. An impulse of 1
  // with feedback 0.5 returns as 0.5, then 0.25; repeats beyond the buffer's end are dropped.
  for (size_t i = d; i < buf.size(); ++i) {
    wet[i] = static_cast<float>((buf[i - d] + wet[i - d]) * feedback);
  }
  for (size_t i = 0; i < buf.size(); ++i) buf[i] += static_cast<float>(wet[i] * mix);
}

void Reverb::Init(double size, double damping, int spread) {
  // Mutually prime delays (in samples at 44.1 kHz) keep the combs' echoes
  // from lining up into a metallic ring.
  static const int kCombs[4] = {1116, 1188, 1277, 1356};
  static const int kPasses[2] = {556, 441};
  // Size 0.5 gives a scale of 0.675, which shortens the first comb from 1116 to 753 samples.
  const double scale = 0.35 + 0.65 * std::clamp(size, 0.0, 1.0);
  for (int i = 0; i < 4; ++i) {
    combs[i].line.assign(static_cast<size_t>(kCombs[i] * scale) + spread, 0.0f);
    combs[i].pos = 0;
    combs[i].store = 0.0f;
  }
  for (int i = 0; i < 2; ++i) {
    passes[i].line.assign(static_cast<size_t>(kPasses[i] * scale) + spread / 2 + 1, 0.0f);
    passes[i].pos = 0;
  }
  // Feedback runs from 0.70 to 0.96; staying below 1 is what makes the tail die away.
  feedback = static_cast<float>(0.70 + 0.26 * std::clamp(size, 0.0, 1.0));
  damp = static_cast<float>(std::clamp(damping, 0.0, 0.95));
}

// Init must come first, since an empty line would make the modulo divide by zero. Each slot is
// read before it is overwritten, so a line's length is its delay.
float Reverb::Run(float in) {
  float out = 0.0f;
  for (Comb& c : combs) {
    const float y = c.line[c.pos];
    c.store = y * (1.0f - damp) + c.store * damp;
    c.line[c.pos] = in + c.store * feedback;
    c.pos = (c.pos + 1) % c.line.size();
    out += y;
  }
  out *= 0.25f;
  for (AllPass& p : passes) {
    const float b = p.line[p.pos];
    p.line[p.pos] = out + b * 0.5f;
    p.pos = (p.pos + 1) % p.line.size();
    out = b - out;
  }
  return out;
}

void ApplyReverb(Samples& buf, double size, double damping, double mix) {
  Reverb room;
  room.Init(size, damping, 0);
  for (float& s : buf) s += static_cast<float>(room.Run(s * 0.5f) * mix);
}

void ApplyDrive(Samples& buf, double drive) {
  if (drive <= 0.0) return;
  // Dividing by tanh(k) keeps full scale at 1: with drive 0.25, k is 3 and a sample of 0.5 becomes
  // about 0.91.
  const double k = 1.0 + drive * 8.0;
  const double norm = 1.0 / std::tanh(k);
  for (float& s : buf) s = static_cast<float>(std::tanh(k * s) * norm);
}

}  // namespace snd
