// sequencer.h — music from step patterns: a song is an order of patterns,
// each pattern one line of steps per instrument. Instruments are tones
// (brass, strings, flutes, bells), plucked strings, or drum kits whose
// hits are effect layers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "effect.h"
#include "levels.h"
#include "synth.h"

namespace snd {

enum class InstrumentKind { Tone, Pluck, Drums };

struct Instrument {
  InstrumentKind kind = InstrumentKind::Tone;
  Wave wave = Wave::Saw;
  double duty = 0.5;
  int unison = 1;             // detuned copies of each note
  double detune = 0.0;        // cents between the outermost copies
  Adsr env;
  FilterKind filter = FilterKind::None;
  double cutoff = 4000.0, filterEnv = 0.0, filterDecay = 0.2, q = 0.707;
  double vibRate = 0.0, vibDepth = 0.0, vibDelay = 0.2;
  double fmRatio = 0.0, fmIndex = 0.0;
  double breath = 0.0;        // noise mixed into the tone (flutes, voices)
  double pluckDecay = 0.996;  // plucked strings: how long a string rings
  double brightness = 0.5;    // plucked strings: pick noise brightness
  double gain = 0.5, pan = 0.0, reverb = 0.3;
  float panLeft = 0.7071f, panRight = 0.7071f;  // from pan
  double gate = 0.92;         // share of its steps a note sounds before release
  std::map<char, std::vector<Layer>> kit;  // drums: a hit per letter
};

// One note or hit: where it starts, how many steps it holds, what it plays.
struct Event {
  int step = 0;
  int length = 1;
  std::vector<int> notes;  // MIDI numbers (tones and plucks)
  char hit = 0;            // drum letter
  bool accent = false;
};

struct Song {
  std::string file, role;
  double bpm = 120.0;
  int stepsPerBeat = 4;
  bool loop = true;
  double reverbSize = 0.5, reverbDamp = 0.4, reverbMix = 0.25;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::map<std::string, std::vector<Event>>> patterns;  // pattern → instrument → events
  std::map<std::string, int> patternSteps;
  std::vector<std::string> order;
};

// Parses one line of steps. Tokens, separated by spaces: a note ("C4",
// "F#3", "Bb2") or a chord ("C4+E4+G4") starts a note; "-" holds the
// previous one a step longer; "." is a step of silence; "X*n" is X for n
// steps (a note held n steps, or n rests); "|" marks bars and is skipped.
// Drum lines use the kit's letters instead of notes ("ks" hits two at
// once; upper case is an accent). Returns the number of steps, or -1 with
// `error` set.
int ParseSteps(const std::string& line, bool drums, std::vector<Event>& events, std::string& error);

// MIDI number of a note name, or -1.
int NoteNumber(const std::string& name);

bool LoadSong(const std::string& path, Song& song, std::string& error);

// Samples from the start of step `step` (rounded, so steps never drift).
size_t StepFrame(const Song& song, long step);

// Total steps of the song's order.
long SongSteps(const Song& song);

// Renders the song in stereo. A looping song is exactly SongSteps long:
// whatever rings past the end (releases, the room) is folded onto its
// start, the way it sounds when the track repeats, so the loop has no
// seam. A song played once keeps its tail and ends on silence.
Pcm RenderSong(const Song& song);

}  // namespace snd
