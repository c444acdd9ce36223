// effect.cpp — reading effect sources and rendering them.
#include "effect.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

namespace snd {
namespace {

using nlohmann::json;

// Matches the exact lower-case name and leaves wave untouched when it is unknown.
bool ParseWave(const std::string& name, Wave& wave) {
  static const std::map<std::string, Wave> kWaves = {
      {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw},
      {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};
  const auto it = kWaves.find(name);
  if (it == kWaves.end()) return false;
  wave = it->second;
  return true;
}

bool ParseFilter(const std::string& name, FilterKind& kind) {
  static const std::map<std::string, FilterKind> kKinds = {
      {"lowpass", FilterKind::LowPass}, {"highpass", FilterKind::HighPass},
      {"bandpass", FilterKind::BandPass}, {"none", FilterKind::None}};
  const auto it = kKinds.find(name);
  if (it == kKinds.end()) return false;
  kind = it->second;
  return true;
}

// A value of the wrong type is treated like a missing one: "freq": "880" in quotes leaves the
// default in place without an error.
double Num(const json& j, const char* key, double fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

// Starts from the defaults in Layer, so a source lists only what differs. The range checks come
// last, on the values that result.
bool ParseLayer(const json& j, Layer& layer, std::string& error) {
  if (!j.is_object()) { error = "a layer must be an object"; return false; }
  if (j.contains("wave") && !ParseWave(j.value("wave", ""), layer.wave)) {
    error = "unknown wave \"" + j.value("wave", "") + "\"";
    return false;
  }
  layer.freq = Num(j, "freq", layer.freq);
  layer.freqEnd = Num(j, "freq_end", layer.freqEnd);
  // Any word other than "linear" gives the exponential sweep.
  layer.linearSweep = j.value("sweep", std::string("exp")) == "linear";
  layer.duty = Num(j, "duty", layer.duty);
  layer.start = Num(j, "start", layer.start);
  // An attack of 0 is raised to half a millisecond. Reshape runs later and may shorten it again.
  layer.env.attack = std::max(0.0005, Num(j, "attack", layer.env.attack));
  layer.env.hold = Num(j, "hold", layer.env.hold);
  layer.env.decay = Num(j, "decay", layer.env.decay);
  layer.env.curve = Num(j, "curve", layer.env.curve);
  layer.gain = Num(j, "gain", layer.gain);
  if (j.contains("vibrato")) {
    const json& v = j["vibrato"];
    if (!v.is_array() || v.size() != 2) { error = "vibrato is [rate Hz, depth semitones]"; return false; }
    layer.vibRate = v[0].get<double>();
    layer.vibDepth = v[1].get<double>();
  }
  if (j.contains("fm")) {
    const json& f = j["fm"];
    // The ratio defaults to 1 here but to 0 in Layer, so the mere presence of "fm" turns
    // modulation on: RenderStrike tests fmRatio > 0. A negative index_end means the index stays
    // constant.
    layer.fmRatio = Num(f, "ratio", 1.0);
    layer.fmIndex = Num(f, "index", 1.0);
    layer.fmIndexEnd = Num(f, "index_end", -1.0);
  }
  if (j.contains("filter")) {
    const json& f = j["filter"];
    if (!ParseFilter(f.value("type", ""), layer.filter)) {
      error = "unknown filter \"" + f.value("type", "") + "\"";
      return false;
    }
    layer.cutoff = Num(f, "cutoff", layer.cutoff);
    layer.cutoffEnd = Num(f, "cutoff_end", layer.cutoffEnd);
    layer.q = Num(f, "q", layer.q);
  }
  layer.seed = static_cast<unsigned>(Num(j, "seed", layer.seed));
  // At least one strike, since RenderLayers would skip a layer whose repeat is 0.
  layer.repeat = std::max(1, static_cast<int>(Num(j, "repeat", layer.repeat)));
  layer.gap = Num(j, "gap", layer.gap);
  layer.repeatGain = Num(j, "repeat_gain", layer.repeatGain);
  layer.repeatPitch = Num(j, "repeat_pitch", layer.repeatPitch);
  // Noise may have freq 0, which gives a new random value for each sample. Leaving freq out keeps
  // 440, so the noise is then held in steps.
  if (layer.freq <= 0.0 && layer.wave != Wave::Noise) { error = "a tone needs a positive freq"; return false; }
  if (layer.env.decay < 0.0 || layer.env.hold < 0.0) { error = "envelope times must not be negative"; return false; }
  return true;
}

// Fills in an effect that may already hold values copied through "like". A missing block keeps the
// copied values, but a block that is present starts again from the defaults here: "echo" with only
// a delay gets mix 0.4, whatever the base had.
void ParseProcessing(const json& j, Effect& e) {
  if (j.contains("echo")) {
    const json& x = j["echo"];
    e.echoDelay = Num(x, "delay", 0.1);
    e.echoFeedback = Num(x, "feedback", 0.3);
    e.echoMix = Num(x, "mix", 0.4);
  }
  if (j.contains("reverb")) {
    const json& x = j["reverb"];
    e.reverbSize = Num(x, "size", 0.4);
    e.reverbDamp = Num(x, "damp", 0.4);
    e.reverbMix = Num(x, "mix", 0.2);
  }
  e.drive = Num(j, "drive", e.drive);
}

// A variant: every pitch times `pitch`, every time times `stretch`, noise
// seeds moved by `seed`.
void Reshape(Effect& e, double pitch, double stretch, unsigned seedShift) {
  for (Layer& l : e.layers) {
    l.freq *= pitch;
    // An end value of 0 or less means no sweep and must keep that meaning, so it is not scaled.
    if (l.freqEnd > 0) l.freqEnd *= pitch;
    l.cutoff *= pitch;
    if (l.cutoffEnd > 0) l.cutoffEnd *= pitch;
    l.start *= stretch;
    l.env.attack *= stretch;
    l.env.hold *= stretch;
    l.env.decay *= stretch;
    l.gap *= stretch;
    l.seed += seedShift;
  }
}

// Frequency at time t of a layer's sweep.
double SweepAt(const Layer& l, double t, double length, double pitch) {
  const double f0 = l.freq * pitch;
  if (l.freqEnd <= 0.0 || length <= 0.0) return f0;
  const double f1 = l.freqEnd * pitch;
  const double u = std::clamp(t / length, 0.0, 1.0);
  // From 400 to 100 Hz, the halfway point is 250 on the linear path and 200 on the exponential
  // one, which covers equal musical intervals in equal times.
  return l.linearSweep ? f0 + (f1 - f0) * u : f0 * std::pow(f1 / f0, u);
}

// Adds one strike into out from sample offset on, growing the buffer when needed. Pitch scales
// both the tone and the filter cutoff, so a repeated strike keeps its colour.
void RenderStrike(const Layer& l, double pitch, double gain, size_t offset, Samples& out) {
  const double length = l.env.Length();
  const size_t n = static_cast<size_t>(length * kRate) + 1;
  if (out.size() < offset + n) out.resize(offset + n, 0.0f);
  // The seed depends on the layer alone, so each repeat starts from the same noise seed and a
  // rebuild gives the same samples.
  Noise noise(l.seed * 2654435761u + 17u);
  Svf filter;
  // holdPhase starts at 1 so that held noise draws a value on the first sample and does not begin
  // with silence.
  double phase = 0.0, modPhase = 0.0, held = 0.0, holdPhase = 1.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double f = SweepAt(l, t, length, pitch);
    // The depth is in semitones: 12 swings the frequency between half and double.
    if (l.vibDepth > 0.0) f *= std::pow(2.0, l.vibDepth / 12.0 * std::sin(2.0 * kPi * l.vibRate * t));
    // Cycles per sample. Adding it to a running phase keeps the wave continuous while f changes.
    const double step = f / kRate;
    double s;
    if (l.wave == Wave::Noise) {
      // Noise with a freq is sample-and-hold noise: a grainy, pitched hiss.
      if (l.freq > 0.0 && l.freq < kRate) {
        // With a freq of a quarter of kRate, step is 0.25 and each random value lasts four
        // samples.
        holdPhase += step;
        if (holdPhase >= 1.0) { holdPhase -= std::floor(holdPhase); held = noise.Next(); }
        s = held;
      } else {
        s = noise.Next();
      }
    } else if (l.fmRatio > 0.0) {
      const double u = length > 0 ? t / length : 0.0;
      // An index going from 8 to 2 is 5 halfway through the strike.
      const double index = l.fmIndexEnd >= 0.0 ? l.fmIndex + (l.fmIndexEnd - l.fmIndex) * u : l.fmIndex;
      s = std::sin(2.0 * kPi * phase + index * std::sin(2.0 * kPi * modPhase));
      modPhase += step * l.fmRatio;
      modPhase -= std::floor(modPhase);
    } else {
      s = WaveAt(l.wave, phase, l.duty, noise);
      // Softens the jumps that would otherwise alias. A saw jumps once per cycle, a square twice,
      // so the square needs a second correction with the opposite sign at phase = duty.
      if (l.wave == Wave::Saw) s -= PolyBlep(phase, step);
      if (l.wave == Wave::Square) {
        s += PolyBlep(phase, step);
        double down = phase - l.duty;
        // Wraps the distance from the falling edge into 0..1: phase 0.1 with duty 0.5 gives 0.6.
        if (down < 0) down += 1.0;
        s -= PolyBlep(down, step);
      }
    }
    phase += step;
    phase -= std::floor(phase);
    if (l.filter != FilterKind::None) {
      const double u = length > 0 ? std::clamp(t / length, 0.0, 1.0) : 0.0;
      // The cutoff moves by equal ratios: 4000 to 1000 passes 2000 halfway.
      const double c = l.cutoffEnd > 0 ? l.cutoff * pitch * std::pow(l.cutoffEnd / l.cutoff, u) : l.cutoff * pitch;
      s = filter.Run(l.filter, static_cast<float>(s), c, l.q);
    }
    out[offset + i] += static_cast<float>(s * l.env.At(t) * gain);
  }
}

}  // namespace

bool ParseLayers(const json& j, std::vector<Layer>& layers, std::string& error) {
  if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty()) {
    error = "needs a non-empty \"layers\" list";
    return false;
  }
  // Replaces the old list, so "layers" in an entry with "like" discards the copied layers.
  // LoadEffects calls this after Reshape, so the new ones are not shifted.
  layers.clear();
  for (const json& lj : j["layers"]) {
    Layer layer;
    if (!ParseLayer(lj, layer, error)) return false;
    layers.push_back(layer);
  }
  return true;
}

bool LoadEffects(const std::string& path, std::vector<Effect>& effects, std::string& error) {
  std::ifstream in(path);
  if (!in) { error = "cannot open " + path; return false; }
  // The last two arguments turn parse exceptions off and allow comments in the file.
  const json doc = json::parse(in, nullptr, false, true);
  if (doc.is_discarded() || !doc.contains("effects") || !doc["effects"].is_array()) {
    error = path + ": not an effects file (needs an \"effects\" list)";
    return false;
  }
  // Maps an id to its index in effects; an index stays valid when the vector grows, a pointer
  // would not.
  std::map<int, size_t> byId;
  for (const json& ej : doc["effects"]) {
    Effect e;
    e.id = ej.value("id", -1);
    const std::string where = path + ": effect " + std::to_string(e.id);
    if (e.id < 0) { error = path + ": an effect without a valid \"id\""; return false; }
    if (byId.count(e.id)) { error = where + " appears twice"; return false; }
    e.role = ej.value("role", "");
    if (e.role.empty()) { error = where + " has no \"role\""; return false; }
    if (ej.contains("like")) {
      // Only entries already stored can be found, so "like" chains cannot form a loop.
      const auto base = byId.find(ej.value("like", -1));
      if (base == byId.end()) { error = where + ": \"like\" names an effect not defined above it"; return false; }
      const std::string role = e.role;
      // The copy overwrites the whole effect, so id and role are put back afterwards.
      e = effects[base->second];
      e.id = ej.value("id", -1);
      e.role = role;
      Reshape(e, Num(ej, "pitch", 1.0), Num(ej, "stretch", 1.0), static_cast<unsigned>(Num(ej, "seed", 0)));
    }
    if (ej.contains("layers") && !ParseLayers(ej, e.layers, error)) {
      error = where + ": " + error;
      return false;
    }
    if (e.layers.empty()) { error = where + " has no layers"; return false; }
    ParseProcessing(ej, e);
    // Must come before the push_back, while size() is still the index the new effect will get.
    byId[e.id] = effects.size();
    effects.push_back(e);
  }
  return true;
}

Samples RenderLayers(const std::vector<Layer>& layers) {
  Samples out;
  for (const Layer& l : layers) {
    double pitch = 1.0, gain = l.gain;
    for (int r = 0; r < l.repeat; ++r) {
      // Strikes are counted from the layer's start: start 0.1 and gap 0.05 put the third at 0.2 s.
      // Pitch and gain compound, so a repeatPitch of 0.5 gives 1, 0.5, 0.25.
      const size_t offset = static_cast<size_t>((l.start + r * l.gap) * kRate);
      RenderStrike(l, pitch, gain, offset, out);
      pitch *= l.repeatPitch;
      gain *= l.repeatGain;
    }
  }
  return out;
}

Pcm RenderEffect(const Effect& e) {
  Pcm pcm;
  pcm.channels = 1;
  pcm.data = RenderLayers(e.layers);
  // Room for the echoes and the room to ring out.
  double tail = 0.0;
  if (e.echoMix > 0.0 && e.echoFeedback > 0.0) {
    // Counts the repeats until the echo falls to 1 %: feedback 0.5 needs 7, so a 0.1 s delay adds
    // 0.7 s. The clamp keeps the divisor away from log(1) = 0.
    tail += e.echoDelay * std::ceil(std::log(0.01) / std::log(std::clamp(e.echoFeedback, 0.01, 0.95)));
  }
  if (e.reverbMix > 0.0) tail += 0.3 + 1.2 * e.reverbSize;
  pcm.data.resize(pcm.data.size() + static_cast<size_t>(tail * kRate), 0.0f);

  // Drive comes first, so the echo and reverb work on the driven sound.
  ApplyDrive(pcm.data, e.drive);
  if (e.echoMix > 0.0) ApplyEcho(pcm.data, e.echoDelay, e.echoFeedback, e.echoMix);
  if (e.reverbMix > 0.0) ApplyReverb(pcm.data, e.reverbSize, e.reverbDamp, e.reverbMix);

  // Cut the tail once it has fallen 60 dB under the peak, and fade the last
  // 10 ms so the cut is silent.
  const double floor = Peak(pcm) * 0.001;
  size_t end = pcm.data.size();
  while (end > 0 && std::fabs(pcm.data[end - 1]) < floor) --end;
  pcm.data.resize(end);
  // An effect shorter than 10 ms is faded over its whole length; an empty one skips the loop and
  // so the division.
  const size_t fade = std::min<size_t>(end, static_cast<size_t>(0.01 * kRate));
  // Counts back from the end, so i = 0 sets the very last sample to zero.
  for (size_t i = 0; i < fade; ++i) pcm.data[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return pcm;
}

}  // namespace snd
