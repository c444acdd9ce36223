// effect.h — a sound effect as layers of shaped tones and noise, read from
// the readable sources in assets/sounds/effects.json.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "levels.h"
#include "synth.h"

namespace snd {

// One voice of an effect: a waveform with a pitch sweep, an optional
// frequency-modulation partner (bells, metal), a filter sweep and an
// envelope, started `start` seconds in and optionally struck again
// `repeat` times.
struct Layer {
  Wave wave = Wave::Sine;
  double freq = 440.0, freqEnd = -1.0;  // freqEnd < 0: no sweep
  bool linearSweep = false;
  double duty = 0.5;
  double start = 0.0;
  Envelope env;
  double gain = 1.0;
  double vibRate = 0.0, vibDepth = 0.0;   // Hz, semitones
  double fmRatio = 0.0, fmIndex = 0.0, fmIndexEnd = -1.0;
  FilterKind filter = FilterKind::None;
  double cutoff = 2000.0, cutoffEnd = -1.0, q = 0.707;
  unsigned seed = 1;
  int repeat = 1;
  double gap = 0.1, repeatGain = 1.0, repeatPitch = 1.0;
};

struct Effect {
  int id = -1;
  std::string role;
  std::vector<Layer> layers;
  double echoDelay = 0.0, echoFeedback = 0.0, echoMix = 0.0;
  double reverbSize = 0.0, reverbDamp = 0.4, reverbMix = 0.0;
  double drive = 0.0;
};

// Reads a layer list and the effect's processing from a JSON object (the
// same form serves the drum kits of the music). Returns false with a
// message in `error` on a malformed entry.
bool ParseLayers(const nlohmann::json& j, std::vector<Layer>& layers, std::string& error);

// Reads every effect of an effects file. Entries may start from another
// with "like": id, then shift its pitch ("pitch"), its timing ("stretch")
// and its noise ("seed"), so families of hits and cries stay related but
// never identical.
bool LoadEffects(const std::string& path, std::vector<Effect>& effects, std::string& error);

// Mono samples of the layers alone (no echo, reverb or levelling).
Samples RenderLayers(const std::vector<Layer>& layers);

// The finished effect: layers, drive, echo and reverb, trimmed after its
// tail dies away, with a short fade so it ends on silence.
Pcm RenderEffect(const Effect& effect);

}  // namespace snd
