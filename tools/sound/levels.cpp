// levels.cpp — peak, weighted loudness, centroid and the limiter.
#include "levels.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace snd {
namespace {

// A second-order section, direct form I.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    return y;
  }
};

// The broadcast loudness weighting: a high shelf of about +4 dB above
// 1.7 kHz and a high-pass near 38 Hz, designed for kRate.
Biquad Shelf() {
  const double g = 3.99984385397, q = 0.7071752369554193, fc = 1681.9744509555319;
  const double k = std::tan(kPi * fc / kRate);
  const double vh = std::pow(10.0, g / 20.0), vb = std::pow(vh, 0.499666774155);
  const double a0 = 1.0 + k / q + k * k;
  Biquad f;
  f.b0 = (vh + vb * k / q + k * k) / a0;
  f.b1 = 2.0 * (k * k - vh) / a0;
  f.b2 = (vh - vb * k / q + k * k) / a0;
  f.a1 = 2.0 * (k * k - 1.0) / a0;
  f.a2 = (1.0 - k / q + k * k) / a0;
  return f;
}

Biquad HighPass() {
  const double q = 0.5003270373253953, fc = 38.13547087613982;
  const double k = std::tan(kPi * fc / kRate);
  const double a0 = 1.0 + k / q + k * k;
  Biquad f;
  f.b0 = 1.0; f.b1 = -2.0; f.b2 = 1.0;
  f.a1 = 2.0 * (k * k - 1.0) / a0;
  f.a2 = (1.0 - k / q + k * k) / a0;
  return f;
}

// Mean square of the weighted signal per window (summed over channels).
std::vector<double> WindowPowers(const Pcm& pcm, double window) {
  const size_t frames = pcm.Frames();
  std::vector<double> weighted(frames, 0.0);
  for (int c = 0; c < pcm.channels; ++c) {
    Biquad shelf = Shelf(), hp = HighPass();
    for (size_t i = 0; i < frames; ++i) {
      const double y = hp.Run(shelf.Run(pcm.data[i * pcm.channels + c]));
      weighted[i] += y * y;
    }
  }
  const size_t len = std::max<size_t>(1, static_cast<size_t>(window * kRate));
  const size_t hop = std::max<size_t>(1, len / 4);
  std::vector<double> powers;
  // Short sounds still get one window, padded with the silence after them.
  for (size_t start = 0; start == 0 || start + len <= frames; start += hop) {
    double sum = 0.0;
    for (size_t i = start; i < std::min(frames, start + len); ++i) sum += weighted[i];
    powers.push_back(sum / static_cast<double>(len));
    if (start + len >= frames) break;
  }
  return powers;
}

double PowerToDb(double p) { return p > 0.0 ? -0.691 + 10.0 * std::log10(p) : -200.0; }

}  // namespace

double ToDb(double linear) { return linear > 0.0 ? 20.0 * std::log10(linear) : -200.0; }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

double Peak(const Pcm& pcm) {
  double peak = 0.0;
  for (float s : pcm.data) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

double LoudnessMax(const Pcm& pcm, double window) {
  double best = 0.0;
  for (double p : WindowPowers(pcm, window)) best = std::max(best, p);
  return PowerToDb(best);
}

double LoudnessMean(const Pcm& pcm, double window) {
  const std::vector<double> powers = WindowPowers(pcm, window);
  double sum = 0.0;
  size_t n = 0;
  for (double p : powers) {
    if (PowerToDb(p) < -60.0) continue;  // silence does not count
    sum += p;
    ++n;
  }
  return n ? PowerToDb(sum / static_cast<double>(n)) : -200.0;
}

double Centroid(const Pcm& pcm) {
  // Averaged over frames of 1024 samples with a plain DFT on 128 bins:
  // coarse, but enough to tell a boom from a chime.
  constexpr size_t kSize = 1024;
  constexpr int kBins = 128;
  const size_t frames = pcm.Frames();
  double weightedSum = 0.0, total = 0.0;
  std::vector<double> mono(kSize);
  // Long tracks are sampled at up to 64 evenly spread frames.
  const size_t count = std::max<size_t>(1, frames / kSize);
  const size_t stride = std::max<size_t>(1, count / 64) * kSize;
  for (size_t start = 0; start + kSize <= std::max(frames, kSize); start += stride) {
    for (size_t i = 0; i < kSize; ++i) {
      double s = 0.0;
      if (start + i < frames) {
        for (int c = 0; c < pcm.channels; ++c) s += pcm.data[(start + i) * pcm.channels + c];
      }
      const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * i / (kSize - 1));
      mono[i] = s * hann;
    }
    for (int b = 1; b < kBins; ++b) {
      const double bin = b * (kSize / 2.0) / kBins;
      double re = 0.0, im = 0.0;
      for (size_t i = 0; i < kSize; ++i) {
        const double ph = 2.0 * kPi * bin * i / kSize;
        re += mono[i] * std::cos(ph);
        im -= mono[i] * std::sin(ph);
      }
      const double mag = std::sqrt(re * re + im * im);
      const double hz = bin * kRate / kSize;
      weightedSum += mag * hz;
      total += mag;
    }
    if (frames <= kSize) break;
  }
  return total > 0.0 ? weightedSum / total : 0.0;
}

void ScaleAndLimit(Pcm& pcm, double gain, double ceiling, bool circular) {
  const size_t frames = pcm.Frames();
  if (frames == 0) return;
  for (float& s : pcm.data) s = static_cast<float>(s * gain);

  // The gain each frame needs, then the lowest need within +-attack, then a
  // moving average over the same span: the result never exceeds the need at
  // a peak and moves smoothly, so limiting adds no clicks.
  const size_t attack = static_cast<size_t>(0.004 * kRate);
  std::vector<double> need(frames, 1.0);
  for (size_t i = 0; i < frames; ++i) {
    double p = 0.0;
    for (int c = 0; c < pcm.channels; ++c) p = std::max(p, static_cast<double>(std::fabs(pcm.data[i * pcm.channels + c])));
    if (p > ceiling) need[i] = ceiling / p;
  }
  auto at = [&](const std::vector<double>& v, long i) {
    const long n = static_cast<long>(frames);
    if (circular) return v[static_cast<size_t>(((i % n) + n) % n)];
    return v[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
  };
  const long a = static_cast<long>(attack);
  std::vector<double> low(frames);
  std::deque<long> window;  // indices with increasing need: sliding minimum
  for (long i = -a; i < static_cast<long>(frames) + a; ++i) {
    while (!window.empty() && at(need, window.back()) >= at(need, i)) window.pop_back();
    window.push_back(i);
    const long centre = i - a;
    if (centre < 0) continue;
    while (window.front() < centre - a) window.pop_front();
    low[static_cast<size_t>(centre)] = at(need, window.front());
  }
  std::vector<double> smooth(frames);
  double sum = 0.0;
  const long span = 2 * a + 1;
  for (long i = -a; i <= a; ++i) sum += at(low, i);
  for (long i = 0; i < static_cast<long>(frames); ++i) {
    smooth[static_cast<size_t>(i)] = sum / static_cast<double>(span);
    sum += at(low, i + a + 1) - at(low, i - a);
  }
  for (size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < pcm.channels; ++c) {
      float& s = pcm.data[i * pcm.channels + c];
      s = static_cast<float>(std::clamp(s * smooth[i], -ceiling, ceiling));
    }
  }
}

void LevelEffect(Pcm& pcm) {
  for (int pass = 0; pass < 4; ++pass) {
    const double now = LoudnessMax(pcm, 0.1);
    if (now < -150.0) return;
    const double gain = FromDb(kEffectLoudness - now);
    if (pass > 0 && std::fabs(kEffectLoudness - now) < 0.1) return;
    ScaleAndLimit(pcm, gain, FromDb(kCeilingDb), false);
  }
}

void LevelMusic(Pcm& pcm, bool circular) {
  for (int pass = 0; pass < 4; ++pass) {
    const double now = LoudnessMean(pcm, 0.4);
    if (now < -150.0) return;
    if (pass > 0 && std::fabs(kMusicLoudness - now) < 0.1) return;
    ScaleAndLimit(pcm, FromDb(kMusicLoudness - now), FromDb(kCeilingDb), circular);
  }
}

}  // namespace snd
