// sequencer.cpp — reading songs, and playing their patterns into samples.
#include "sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace snd {
namespace {

using nlohmann::json;

// Extra time after the last step for releases, drum hits and the reverb to ring out. RenderSong
// then folds it over the start of a loop, or trims it.
constexpr double kTailSeconds = 5.0;

// A missing key and a value that is not a number both give the fallback, so a quoted "120" is
// ignored without an error.
double Num(const json& j, const char* key, double fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

// Equal temperament around A4: note 69 gives 440 Hz, 57 gives 220 Hz and 70 about 466 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The tone of an instrument: oscillator, envelope, filter, vibrato, FM and
// the mix settings; false with *error for an unknown name.
bool ParseVoice(const json& j, Instrument& ins, std::string& error) {
  const std::string kind = j.value("kind", std::string("tone"));
  if (kind == "tone") ins.kind = InstrumentKind::Tone;
  else if (kind == "pluck") ins.kind = InstrumentKind::Pluck;
  else if (kind == "drums") ins.kind = InstrumentKind::Drums;
  else { error = "unknown instrument kind \"" + kind + "\""; return false; }

  const std::string wave = j.value("wave", std::string("saw"));
  static const std::map<std::string, Wave> kWaves = {
      {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle}};
  if (!kWaves.count(wave)) { error = "unknown wave \"" + wave + "\""; return false; }
  ins.wave = kWaves.at(wave);
  ins.duty = Num(j, "duty", ins.duty);
  // PlayTone divides by unison and sizes its phase lists with it, so it must be at least 1; the
  // upper limit bounds the work per sample.
  ins.unison = std::clamp(static_cast<int>(Num(j, "unison", 1)), 1, 7);
  ins.detune = Num(j, "detune", ins.detune);
  // The floors keep the envelope times above zero when a song gives 0 or less. The release also
  // sets how far PlayTone and PlayPluck render past the gated length.
  ins.env.attack = std::max(0.001, Num(j, "attack", ins.env.attack));
  ins.env.decay = std::max(0.001, Num(j, "decay", ins.env.decay));
  ins.env.sustain = Num(j, "sustain", ins.env.sustain);
  ins.env.release = std::max(0.005, Num(j, "release", ins.env.release));
  if (j.contains("filter")) {
    const json& f = j["filter"];
    const std::string type = f.value("type", std::string("lowpass"));
    if (type == "lowpass") ins.filter = FilterKind::LowPass;
    else if (type == "highpass") ins.filter = FilterKind::HighPass;
    else if (type == "bandpass") ins.filter = FilterKind::BandPass;
    else { error = "unknown filter \"" + type + "\""; return false; }
    ins.cutoff = Num(f, "cutoff", ins.cutoff);
    ins.filterEnv = Num(f, "env", ins.filterEnv);
    // This also times the fall of the FM index in PlayTone, so changing it on an FM instrument
    // alters the tone as well as the filter sweep.
    ins.filterDecay = Num(f, "env_decay", ins.filterDecay);
    ins.q = Num(f, "q", ins.q);
  }
  // An empty "vibrato" object is enough to turn vibrato on, a tenth of a semitone deep.
  if (j.contains("vibrato")) {
    const json& v = j["vibrato"];
    ins.vibRate = Num(v, "rate", 5.0);
    ins.vibDepth = Num(v, "depth", 0.1);
    ins.vibDelay = Num(v, "delay", 0.2);
  }
  // A ratio above zero sends PlayTone into its FM branch, where "wave" and "duty" have no effect.
  if (j.contains("fm")) {
    ins.fmRatio = Num(j["fm"], "ratio", 1.0);
    ins.fmIndex = Num(j["fm"], "index", 1.0);
  }
  ins.breath = Num(j, "breath", ins.breath);
  ins.pluckDecay = Num(j, "ring", ins.pluckDecay);
  ins.brightness = std::clamp(Num(j, "brightness", ins.brightness), 0.0, 1.0);
  ins.gain = Num(j, "gain", ins.gain);
  ins.pan = std::clamp(Num(j, "pan", ins.pan), -1.0, 1.0);
  ins.reverb = Num(j, "reverb", ins.reverb);
  ins.gate = std::clamp(Num(j, "gate", ins.gate), 0.05, 1.0);
  // Equal-power panning: the same loudness anywhere across the stereo field.
  const double angle = (ins.pan + 1.0) * kPi / 4.0;
  // Pan 0 gives about 0.707 on both sides, and -1 gives 1 left and 0 right; the squares add up to
  // 1. The clamp on pan keeps the angle within a quarter circle, so neither side turns negative.
  ins.panLeft = static_cast<float>(std::cos(angle));
  ins.panRight = static_cast<float>(std::sin(angle));
  return true;
}

// A drum kit's hits, each named by one lower-case letter.
bool ParseKit(const json& j, Instrument& ins, std::string& error) {
  if (!j.contains("kit") || !j["kit"].is_object()) { error = "a drum kit needs a \"kit\" of hits"; return false; }
  for (const auto& [letter, hit] : j["kit"].items()) {
    // Upper case is refused because ParseSteps lowers the letters it reads and takes a capital as
    // an accent, so a hit named "K" could not be reached.
    if (letter.size() != 1 || !std::islower(static_cast<unsigned char>(letter[0]))) {
      error = "kit hits are named by one lower-case letter, not \"" + letter + "\"";
      return false;
    }
    std::vector<Layer> layers;
    if (!ParseLayers(hit, layers, error)) { error = "hit " + letter + ": " + error; return false; }
    ins.kit[letter[0]] = layers;
  }
  return true;
}

// Drum kits pass through ParseVoice too, since their gain, pan and reverb are applied when the
// hits are mixed.
bool ParseInstrument(const json& j, Instrument& ins, std::string& error) {
  if (!ParseVoice(j, ins, error)) return false;
  return ins.kind != InstrumentKind::Drums || ParseKit(j, ins, error);
}

// Stereo mix with a mono send into the room.
struct Mix {
  Samples left, right, send;
  // Grows the three buffers together, with silence in the new frames, and does not shrink them.
  // Add checks no bounds, so a player must first call this for the furthest frame it will write.
  void Ensure(size_t n) {
    if (left.size() < n) { left.resize(n, 0.0f); right.resize(n, 0.0f); send.resize(n, 0.0f); }
  }
  // The send is taken before panning, so an instrument's reverb level does not depend on its place
  // in the stereo field.
  void Add(size_t at, float s, const Instrument& ins) {
    left[at] += s * ins.panLeft;
    right[at] += s * ins.panRight;
    send[at] += s * static_cast<float>(ins.reverb);
  }
};

// Adds one voice per note into the mix from frame `at`. `seconds` is the gated length; rendering
// runs on through the release, so a note's end can overlap the next note. The same seed gives the
// same noise.
void PlayTone(const Instrument& ins, const std::vector<int>& notes, double seconds, size_t at, Mix& mix, unsigned seed) {
  const size_t n = static_cast<size_t>((seconds + ins.env.release) * kRate) + 1;
  mix.Ensure(at + n);
  Noise noise(seed);
  for (int note : notes) {
    const double hz = MidiHz(note);
    std::vector<double> phases(static_cast<size_t>(ins.unison));
    std::vector<double> modPhases(phases.size(), 0.0);
    std::vector<double> spread(phases.size(), 1.0);  // detune of each copy, as a ratio
    // Three copies with a detune of 10 sit at -5, 0 and +5 cents. A single copy skips the loop,
    // which would otherwise divide zero by zero.
    for (size_t u = 0; u < spread.size() && ins.unison > 1; ++u) {
      const double cents = ins.detune * (static_cast<double>(u) / (ins.unison - 1) - 0.5);
      spread[u] = std::pow(2.0, cents / 1200.0);
    }
    // Fixed offsets keep the copies from starting in step and make the render repeatable: note 60
    // with two copies starts at phases 0.97 and 0.34.
    for (size_t u = 0; u < phases.size(); ++u) phases[u] = std::fmod(0.37 * (u + 1) + 0.11 * note, 1.0);
    Svf filter;
    // The powers of different notes roughly add, so dividing by the root of their number keeps a
    // chord near the level of one note: four notes play at half gain each.
    const double voiceGain = ins.gain / std::sqrt(static_cast<double>(ins.unison) * notes.size());
    for (size_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / kRate;
      double f = hz;
      if (ins.vibDepth > 0.0 && t > ins.vibDelay) {
        // Vibrato fades in over 0.3 s once the delay has passed. Depth is in semitones: at 1, the
        // pitch swings by a factor of about 1.06 either way.
        const double rise = std::min(1.0, (t - ins.vibDelay) / 0.3);
        f *= std::pow(2.0, rise * ins.vibDepth / 12.0 * std::sin(2.0 * kPi * ins.vibRate * (t - ins.vibDelay)));
      }
      double s = 0.0;
      for (size_t u = 0; u < phases.size(); ++u) {
        const double step = f * spread[u] / kRate;
        double& ph = phases[u];
        if (ins.fmRatio > 0.0) {
          // The index starts at fmIndex and sinks towards a quarter of it, so an index of 4 ends
          // near 1 and the attack is the brightest part. The floor of 0.01 avoids dividing by
          // zero.
          const double index = ins.fmIndex * (0.25 + 0.75 * std::exp(-t / std::max(0.01, ins.filterDecay)));
          double& mod = modPhases[u];
          s += std::sin(2.0 * kPi * ph + index * std::sin(2.0 * kPi * mod));
          mod += step * ins.fmRatio;
          // A high ratio can carry the modulator over more than one cycle in a sample, so it drops
          // all whole cycles; the carrier below subtracts a single one.
          mod -= std::floor(mod);
        } else {
          double w = WaveAt(ins.wave, ph, ins.duty, noise);
          // Smooths the saw's jump where the phase wraps, which would otherwise alias; step tells
          // PolyBlep how much phase one sample covers.
          if (ins.wave == Wave::Saw) w -= PolyBlep(ph, step);
          if (ins.wave == Wave::Square) {
            w += PolyBlep(ph, step);
            // The square has a second edge at duty, in the opposite direction, hence the opposite
            // sign. This is the phase since that edge: ph 0.1 with duty 0.5 gives -0.4, wrapped to
            // 0.6.
            double down = ph - ins.duty;
            if (down < 0) down += 1.0;
            w -= PolyBlep(down, step);
          }
          s += w;
        }
        ph += step;
        if (ph >= 1.0) ph -= 1.0;
      }
      // Together with the unison in voiceGain, this divides the sum of the copies by their number.
      // Breath joins afterwards, so it is scaled by voiceGain alone.
      s /= std::sqrt(static_cast<double>(ins.unison));
      if (ins.breath > 0.0) s += ins.breath * noise.Next();
      if (ins.filter != FilterKind::None) {
        // With cutoff 800 and env 2 the filter starts at 2400 Hz and falls towards 800.
        const double c = ins.cutoff * (1.0 + ins.filterEnv * std::exp(-t / std::max(0.005, ins.filterDecay)));
        s = filter.Run(ins.filter, static_cast<float>(s), c, ins.q);
      }
      mix.Add(at + i, static_cast<float>(s * ins.env.At(t, seconds) * voiceGain), ins);
    }
  }
}

// A plucked string: a burst of noise circulating in a delay line one period
// long, softened a little on every pass (lyres and harps).
void PlayPluck(const Instrument& ins, const std::vector<int>& notes, double seconds, size_t at, Mix& mix, unsigned seed) {
  const size_t n = static_cast<size_t>((seconds + ins.env.release) * kRate) + 1;
  mix.Ensure(at + n);
  Noise noise(seed);
  for (int note : notes) {
    // The length of the delay line sets the pitch, rounded to whole samples. At least two are
    // needed for the averaging below to mix different samples.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / MidiHz(note))));
    std::vector<float> line(period);
    float smooth = 0.0f;
    for (float& x : line) {
      // Brightness 1 makes the factor 1 and keeps the noise as it is; brightness 0 makes it 0.2,
      // which dulls the pluck before it starts.
      smooth += static_cast<float>((noise.Next() - smooth) * (0.2 + 0.8 * ins.brightness));
      x = smooth;
    }
    // Averaging neighbours leaves a constant offset untouched, so an offset would outlast the
    // tone's harmonics unless removed here.
    double mean = 0.0;
    for (float x : line) mean += x;
    mean /= static_cast<double>(period);
    for (float& x : line) x -= static_cast<float>(mean);  // no DC thump
    const double voiceGain = ins.gain / std::sqrt(static_cast<double>(notes.size()));
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
      const size_t next = (pos + 1) % period;
      const float out = line[pos];
      // The average wears down high harmonics faster than low ones, as on a real string.
      // pluckDecay scales each pass as well, so values below 1 shorten the ring.
      line[pos] = static_cast<float>(ins.pluckDecay * 0.5 * (line[pos] + line[next]));
      pos = next;
      const double t = static_cast<double>(i) / kRate;
      mix.Add(at + i, static_cast<float>(out * ins.env.At(t, seconds) * voiceGain), ins);
    }
  }
}

}  // namespace

// Gives the MIDI number, or -1 for a bad name. C4 is 12 * (4 + 1) + 0 = 60 and Bb3 is 48 + 11 - 1
// = 58. Offsets count from C because octave numbers change there, not at A.
int NoteNumber(const std::string& name) {
  static const int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return -1;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int semis = kOffsets[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') { ++semis; ++i; }
  else if (name[i] == 'b') { --semis; ++i; }
  if (i >= name.size()) return -1;
  for (size_t k = i; k < name.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(name[k]))) return -1;
  }
  const int octave = std::stoi(name.substr(i));
  if (octave > 8) return -1;
  return 12 * (octave + 1) + semis;
}

// Returns the line's length in steps, or -1 with error set. "C4*2 - . E4" gives C4 at step 0 with
// length 3, E4 at step 4, and returns 5.
int ParseSteps(const std::string& line, bool drums, std::vector<Event>& events, std::string& error) {
  std::istringstream in(line);
  std::string token;
  int step = 0;
  long last = -1;  // index of the note a "-" would hold
  while (in >> token) {
    if (token == "|") continue;
    int count = 1;
    const size_t star = token.find('*');
    if (star != std::string::npos) {
      const std::string times = token.substr(star + 1);
      if (times.empty() || times.find_first_not_of("0123456789") != std::string::npos || std::stoi(times) < 1) {
        error = "bad repeat in \"" + token + "\"";
        return -1;
      }
      count = std::stoi(times);
      token = token.substr(0, star);
    }
    if (token == ".") {
      step += count;
      last = -1;
      continue;
    }
    if (token == "-") {
      if (last < 0) { error = "\"-\" holds nothing (no note before it)"; return -1; }
      events[static_cast<size_t>(last)].length += count;
      step += count;
      continue;
    }
    Event e;
    e.step = step;
    // For drums a repeat count does not repeat the hit; it moves the next token along, so "k*4" is
    // one hit and three silent steps.
    e.length = drums ? 1 : count;
    if (drums) {
      // Letters in one token sound together: "Kh" is an accented k and a plain h on the same step.
      for (char c : token) {
        if (!std::isalpha(static_cast<unsigned char>(c))) { error = "bad drum step \"" + token + "\""; return -1; }
        Event hit = e;
        hit.hit = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        hit.accent = std::isupper(static_cast<unsigned char>(c));
        events.push_back(hit);
      }
      last = -1;  // drum hits are not held
      step += count;
      continue;
    }
    // Splits a chord such as "C4+E4+G4" into one event with three notes. An empty part, as in
    // "C4+", is refused by NoteNumber.
    for (size_t from = 0;;) {
      const size_t plus = token.find('+', from);
      const std::string part = token.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
      const int note = NoteNumber(part);
      if (note < 0) { error = "bad note \"" + part + "\" in \"" + token + "\""; return -1; }
      e.notes.push_back(note);
      if (plus == std::string::npos) break;
      from = plus + 1;
    }
    events.push_back(e);
    last = static_cast<long>(events.size()) - 1;
    step += count;
  }
  return step;
}

// Instruments are read first because pattern lines are checked against them, and patterns before
// the order that names them. On failure the song may be left partly filled.
bool LoadSong(const std::string& path, Song& song, std::string& error) {
  std::ifstream in(path);
  if (!in) { error = "cannot open " + path; return false; }
  // The last two arguments turn exceptions off and allow comments, so bad text comes back as a
  // discarded value.
  const json doc = json::parse(in, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) { error = path + ": not JSON"; return false; }
  song.file = doc.value("file", std::string());
  song.role = doc.value("role", std::string());
  song.bpm = Num(doc, "bpm", song.bpm);
  song.stepsPerBeat = static_cast<int>(Num(doc, "steps_per_beat", song.stepsPerBeat));
  song.loop = doc.value("loop", true);
  if (song.file.empty() || song.role.empty()) { error = path + ": needs \"file\" and \"role\""; return false; }
  if (song.bpm < 20 || song.bpm > 400 || song.stepsPerBeat < 1) { error = path + ": bad tempo"; return false; }
  if (doc.contains("reverb")) {
    song.reverbSize = Num(doc["reverb"], "size", song.reverbSize);
    song.reverbDamp = Num(doc["reverb"], "damp", song.reverbDamp);
    song.reverbMix = Num(doc["reverb"], "mix", song.reverbMix);
  }
  if (!doc.contains("instruments") || !doc["instruments"].is_object()) { error = path + ": no instruments"; return false; }
  for (const auto& [name, ij] : doc["instruments"].items()) {
    Instrument ins;
    if (!ParseInstrument(ij, ins, error)) { error = path + ": instrument " + name + ": " + error; return false; }
    song.instruments[name] = ins;
  }
  if (!doc.contains("patterns") || !doc["patterns"].is_object()) { error = path + ": no patterns"; return false; }
  for (const auto& [pname, pj] : doc["patterns"].items()) {
    int steps = -1;
    for (const auto& [iname, line] : pj.items()) {
      const auto ins = song.instruments.find(iname);
      const std::string where = path + ": pattern " + pname + ", " + iname;
      if (ins == song.instruments.end()) { error = where + ": no such instrument"; return false; }
      if (!line.is_string()) { error = where + ": steps must be a string"; return false; }
      std::vector<Event> events;
      const int n = ParseSteps(line.get<std::string>(), ins->second.kind == InstrumentKind::Drums, events, error);
      if (n < 0) { error = where + ": " + error; return false; }
      for (const Event& e : events) {
        // Checked here because PlayPatterns looks hits up with [], which would quietly create an
        // empty sound for an unknown letter.
        if (e.hit && !ins->second.kit.count(e.hit)) {
          error = where + ": the kit has no hit '" + std::string(1, e.hit) + "'";
          return false;
        }
      }
      // steps is -1 until the first line sets it. Lines must agree because PlayPatterns moves
      // every instrument on by the same patternSteps.
      if (steps >= 0 && n != steps) {
        error = where + ": " + std::to_string(n) + " steps where the pattern's other lines have " + std::to_string(steps);
        return false;
      }
      steps = n;
      song.patterns[pname][iname] = events;
    }
    // Catches both a pattern without lines (-1) and one whose lines hold no steps (0).
    if (steps <= 0) { error = path + ": pattern " + pname + " is empty"; return false; }
    song.patternSteps[pname] = steps;
  }
  if (!doc.contains("order") || !doc["order"].is_array() || doc["order"].empty()) { error = path + ": no order"; return false; }
  for (const json& o : doc["order"]) {
    const std::string name = o.is_string() ? o.get<std::string>() : std::string();
    if (!song.patterns.count(name)) { error = path + ": the order names an unknown pattern \"" + name + "\""; return false; }
    song.order.push_back(name);
  }
  return true;
}

// Rounds once from the start of the song instead of adding up rounded steps, so timing does not
// drift. At 120 bpm and 4 steps per beat a step is 0.125 s, and step 8 falls at one second.
size_t StepFrame(const Song& song, long step) {
  const double seconds = step * 60.0 / (song.bpm * song.stepsPerBeat);
  return static_cast<size_t>(std::llround(seconds * kRate));
}

long SongSteps(const Song& song) {
  long total = 0;
  for (const std::string& p : song.order) total += song.patternSteps.at(p);
  return total;
}

namespace {

// Every note and hit of the song into the mix, pattern after pattern.
void PlayPatterns(const Song& song, Mix& mix) {
  // Drum hits are rendered once per letter and copied in at each step.
  std::map<std::string, std::map<char, Samples>> hits;
  for (const auto& [name, ins] : song.instruments) {
    for (const auto& [letter, layers] : ins.kit) hits[name][letter] = RenderLayers(layers);
  }

  // The song step where the current pattern starts; event steps count from there.
  long base = 0;
  unsigned seed = 1;
  for (const std::string& pname : song.order) {
    for (const auto& [iname, events] : song.patterns.at(pname)) {
      const Instrument& ins = song.instruments.at(iname);
      for (const Event& e : events) {
        const size_t at = StepFrame(song, base + e.step);
        // A fresh seed per event keeps repeated notes from sharing the same noise, while the same
        // song still renders the same way.
        ++seed;
        if (ins.kind == InstrumentKind::Drums) {
          const Samples& hit = hits[iname][e.hit];
          // A hit rings for its full rendered length whatever its step length, so it may run past
          // the buffer's current end.
          mix.Ensure(at + hit.size());
          const double g = ins.gain * (e.accent ? 1.0 : 0.7);
          for (size_t i = 0; i < hit.size(); ++i) mix.Add(at + i, static_cast<float>(hit[i] * g), ins);
          continue;
        }
        // Taking the end from StepFrame makes back-to-back notes meet on the same frame. The gate
        // then shortens the held part: 0.5 s with gate 0.8 is held for 0.4 s.
        const size_t end = StepFrame(song, base + e.step + e.length);
        const double seconds = static_cast<double>(end - at) / kRate * ins.gate;
        if (ins.kind == InstrumentKind::Pluck) PlayPluck(ins, e.notes, seconds, at, mix, seed);
        else PlayTone(ins, e.notes, seconds, at, mix, seed);
      }
    }
    base += song.patternSteps.at(pname);
  }
}

// The dry mix and the room, one per side with offset delays for width.
Pcm WithRoom(const Song& song, const Mix& mix) {
  Reverb roomL, roomR;
  roomL.Init(song.reverbSize, song.reverbDamp, 0);
  roomR.Init(song.reverbSize, song.reverbDamp, 23);
  const size_t n = mix.left.size();
  Pcm pcm;
  pcm.channels = 2;
  pcm.data.assign(n * 2, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    const float send = mix.send[i] * 0.5f;
    pcm.data[2 * i] = mix.left[i] + static_cast<float>(roomL.Run(send) * song.reverbMix);
    pcm.data[2 * i + 1] = mix.right[i] + static_cast<float>(roomR.Run(send) * song.reverbMix);
  }
  return pcm;
}

// A loop: everything past the loop point sounds again over the start.
void FoldLoop(Pcm& pcm, size_t length) {
  const size_t n = pcm.data.size() / 2;
  for (size_t i = length; i < n; ++i) {
    // The remainder lets a tail longer than the loop wrap several times: in a 2 s loop, the sound
    // at 5.5 s lands at 1.5 s.
    const size_t to = (i - length) % length;
    pcm.data[2 * to] += pcm.data[2 * i];
    pcm.data[2 * to + 1] += pcm.data[2 * i + 1];
  }
  pcm.data.resize(length * 2);
}

// Played once: end where the tail has died away, with a short fade.
void TrimTail(Pcm& pcm, size_t length) {
  const size_t n = pcm.data.size() / 2;
  // About 66 dB below the peak. For a silent song this is 0 and nothing lies below it, so the full
  // length is kept.
  const double floor = Peak(pcm) * 0.0005;
  // Counts frames, so 2 * end - 1 and 2 * end - 2 are the right and left samples of the last one
  // kept. The cut stops at length, which protects rests written at the end.
  size_t end = n;
  while (end > length && std::fabs(pcm.data[2 * end - 1]) < floor && std::fabs(pcm.data[2 * end - 2]) < floor) --end;
  pcm.data.resize(end * 2);
  const size_t fade = std::min<size_t>(end, static_cast<size_t>(0.05 * kRate));
  for (size_t i = 0; i < fade; ++i) {
    // Runs backwards from the end: i = 0 is the last frame and gets gain 0, so playback stops on
    // exact silence.
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    pcm.data[2 * (end - 1 - i)] *= g;
    pcm.data[2 * (end - 1 - i) + 1] *= g;
  }
}

}  // namespace

Pcm RenderSong(const Song& song) {
  const long total = SongSteps(song);
  const size_t length = StepFrame(song, total);
  Mix mix;
  // Sized before playing so that rests after the last note keep their time, and so that there is a
  // tail to fold or trim.
  mix.Ensure(length + static_cast<size_t>(kTailSeconds * kRate));
  PlayPatterns(song, mix);
  Pcm pcm = WithRoom(song, mix);
  // This comes after the room so that the reverb's tail wraps over the start along with the notes.
  if (song.loop) FoldLoop(pcm, length);
  else TrimTail(pcm, length);
  return pcm;
}

}  // namespace snd
