// main.cpp — zuruza-sound: builds the game's effects and music from the
// sources in assets/sounds, and reports what the built files measure.
//
//   zuruza-sound effects EFFECTS.json OUTDIR   every effect as OUTDIR/<id>.ogg
//   zuruza-sound music SONG.json OUT.mp3       one music track (OUT.ogg: as Ogg Vorbis)
//   zuruza-sound report SOURCEDIR DATADIR      a table of the built sounds
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "codec.h"
#include "effect.h"
#include "levels.h"
#include "sequencer.h"

namespace {

// Returns 1 so callers can write "return Fail(...)" and pass the exit status straight to main;
// wrong arguments give 2 instead.
int Fail(const std::string& message) {
  std::fprintf(stderr, "zuruza-sound: %s\n", message.c_str());
  return 1;
}

// Renders, levels and writes one effect at a time and stops at the first failure, so files written
// before it stay in outDir.
int BuildEffects(const std::string& source, const std::string& outDir) {
  std::vector<snd::Effect> effects;
  std::string error;
  if (!snd::LoadEffects(source, effects, error)) return Fail(error);
  std::filesystem::create_directories(outDir);
  double lo = 1e9, hi = -1e9;
  for (const snd::Effect& e : effects) {
    snd::Pcm pcm = snd::RenderEffect(e);
    snd::LevelEffect(pcm);
    // Measured again after levelling, with the 0.1 s window LevelEffect uses, because the limiter
    // can leave an effect short of its target. The spread printed at the end shows how far effects
    // differ.
    const double loud = snd::LoudnessMax(pcm, 0.1);
    lo = std::min(lo, loud);
    hi = std::max(hi, loud);
    const std::string path = outDir + "/" + std::to_string(e.id) + ".ogg";
    if (!snd::WriteOgg(pcm, path, 1000 + e.id, error)) return Fail(error);
  }
  std::printf("zuruza-sound: %zu effects, loudness %.1f..%.1f dB (spread %.1f dB)\n", effects.size(), lo, hi, hi - lo);
  return 0;
}

int BuildMusic(const std::string& source, const std::string& out) {
  snd::Song song;
  std::string error;
  if (!snd::LoadSong(source, song, error)) return Fail(error);
  snd::Pcm pcm = snd::RenderSong(song);
  // RenderSong has folded a loop's tail over its start, so the limiter must treat the buffer as
  // circular too, or its gain could jump at the seam.
  snd::LevelMusic(pcm, song.loop);
  // The web build plays Ogg Vorbis: an ".ogg" output is written in that codec.
  const bool ogg = out.size() > 4 && out.compare(out.size() - 4, 4, ".ogg") == 0;
  // The conditional runs just one of the two writers. The size test above keeps out.size() - 4
  // from wrapping around on a short name.
  if (ogg ? !snd::WriteOgg(pcm, out, 0x6d75, error) : !snd::WriteMp3(pcm, out, error)) return Fail(error);
  return 0;
}

struct Row {
  std::string name, role;
  double seconds, peakDb, loudness, centroid;
};

void PrintRow(const Row& r) {
  std::printf("%-12s %7.2f %8.1f %9.1f %9.0f  %s\n", r.name.c_str(), r.seconds, r.peakDb, r.loudness, r.centroid,
              r.role.c_str());
}

// Takes ids, roles and song file names from the sources but measures the decoded files, so the
// figures include what encoding did to the sound.
int Report(const std::string& sourceDir, const std::string& dataDir) {
  std::vector<snd::Effect> effects;
  std::string error;
  if (!snd::LoadEffects(sourceDir + "/effects.json", effects, error)) return Fail(error);
  std::printf("%-12s %7s %8s %9s %9s  %s\n", "file", "seconds", "peak dB", "loudness", "centroid", "role");
  // The first effect replaces both lo and hi; -200 is what ToDb gives for silence.
  double lo = 1e9, hi = -1e9, worstPeak = -200.0;
  for (const snd::Effect& e : effects) {
    snd::Pcm pcm;
    int rate = 0;
    const std::string name = std::to_string(e.id) + ".ogg";
    if (!snd::ReadOgg(dataDir + "/" + name, pcm, rate, error)) return Fail(error);
    const Row r{name, e.role, static_cast<double>(pcm.Frames()) / rate, snd::ToDb(snd::Peak(pcm)),
                snd::LoudnessMax(pcm, 0.1), snd::Centroid(pcm)};
    lo = std::min(lo, r.loudness);
    hi = std::max(hi, r.loudness);
    worstPeak = std::max(worstPeak, r.peakDb);
    PrintRow(r);
  }
  std::vector<std::filesystem::path> songs;
  for (const auto& entry : std::filesystem::directory_iterator(sourceDir + "/music")) {
    if (entry.path().extension() == ".json") songs.push_back(entry.path());
  }
  // directory_iterator promises no order, so sorting keeps the table the same from run to run.
  std::sort(songs.begin(), songs.end());
  for (const auto& path : songs) {
    snd::Song song;
    if (!snd::LoadSong(path.string(), song, error)) return Fail(error);
    snd::Pcm pcm;
    int rate = 0;
    if (!snd::ReadMp3(dataDir + "/" + song.file, pcm, rate, error)) return Fail(error);
    // The mean over 0.4 s windows is what LevelMusic steers by, so this figure compares with
    // kMusicLoudness. Songs stay out of lo, hi and worstPeak.
    PrintRow({song.file, song.role, static_cast<double>(pcm.Frames()) / rate, snd::ToDb(snd::Peak(pcm)),
              snd::LoudnessMean(pcm, 0.4), snd::Centroid(pcm)});
  }
  std::printf("effects: %zu, loudness (loudest 100 ms) %.1f..%.1f dB, spread %.1f dB, highest peak %.1f dBFS\n",
              effects.size(), lo, hi, hi - lo, worstPeak);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The size is tested first, so args[0] is not read from an empty list.
  if (args.size() == 3 && args[0] == "effects") return BuildEffects(args[1], args[2]);
  if (args.size() == 3 && args[0] == "music") return BuildMusic(args[1], args[2]);
  if (args.size() == 3 && args[0] == "report") return Report(args[1], args[2]);
  std::fprintf(stderr,
               "usage: zuruza-sound effects EFFECTS.json OUTDIR\n"
               "       zuruza-sound music SONG.json OUT.mp3\n"
               "       zuruza-sound report SOURCEDIR DATADIR\n");
  return 2;
}
