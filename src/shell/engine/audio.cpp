// audio.cpp — music and effects through SDL_mixer, and the trace of every
// audio request. Without a device (headless, muted, or none opens) each call
// is still accepted and traced, so the game's sound rules can be checked.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kMaxSounds = 128;
constexpr int kMaxMusic = 16;
constexpr int kNameCap = 64;
constexpr int kChannels = 16;
// Channels handed out when no device plays them, so callers still see a
// channel number for each accepted effect.
constexpr int kSilentChannels = kChannels;

// One table entry per name, kept until Audio_Close. chunk stays null when the file is missing,
// cannot be decoded, or no device is open.
struct Sound {
  char name[kNameCap];
  bool missing;        // looked for and not found: logged once
  Mix_Chunk* chunk;
};

struct Music {
  char name[kNameCap];
  bool missing;
  Mix_Music* music;
};

Sound g_sounds[kMaxSounds];
int g_soundCount = 0;
Music g_music[kMaxMusic];
int g_musicCount = 0;
bool g_device = false;
bool g_mixerStarted = false;
float g_musicVolume = 1;
float g_effectsVolume = 1;
int g_silentChannel = 0;

// Maps 0..1 to the mixer's integer range, rounding to nearest: with a maximum of 128, 0.3 gives
// 38.4 + 0.5, cut to 38. The negated test also sends NaN to 0.
int ToMixVolume(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return MIX_MAX_VOLUME;
  return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

// NaN fails both comparisons and becomes 0, so the stored volumes stay within 0..1.
float Clamp01(float v) { return v > 1 ? 1 : (v > 0 ? v : 0); }

// Finds or adds the sound of this name, loading it when a device plays it.
Sound* FindSound(const char* name) {
  for (int i = 0; i < g_soundCount; ++i) {
    if (std::strcmp(g_sounds[i].name, name) == 0) return &g_sounds[i];
  }
  // A full table or a name of 64 bytes or more gives nullptr without a log line; the longest name
  // that fits is 63 bytes plus its terminator.
  if (g_soundCount >= kMaxSounds || std::strlen(name) >= kNameCap) return nullptr;
  Sound& s = g_sounds[g_soundCount++];
  // Audio_Close resets only the count, so a reused slot may still hold a freed chunk pointer until
  // this clears it.
  s = Sound{};
  std::snprintf(s.name, sizeof(s.name), "%s", name);
  char path[kPathCap];
  // The file is looked for even without a device, so a silent run reports missing sounds too. The
  // entry stays in the table, and later lookups return it without logging again.
  if (!ResolveDataPath(name, path, sizeof(path)) || !DataFileExists(name)) {
    Eng_Log("missing sound \"%s\"", name);
    s.missing = true;
  } else if (g_device) {
    s.chunk = Mix_LoadWAV(path);
    if (!s.chunk) {
      Eng_Log("cannot decode sound \"%s\": %s", path, Mix_GetError());
      s.missing = true;
    }
  }
  return &s;
}

// Works as FindSound does, on its own table of 16 entries: a failed load keeps its entry with
// music null, which Eng_PlayMusic tests before playing.
Music* FindMusic(const char* name) {
  for (int i = 0; i < g_musicCount; ++i) {
    if (std::strcmp(g_music[i].name, name) == 0) return &g_music[i];
  }
  if (g_musicCount >= kMaxMusic || std::strlen(name) >= kNameCap) return nullptr;
  Music& m = g_music[g_musicCount++];
  m = Music{};
  std::snprintf(m.name, sizeof(m.name), "%s", name);
  char path[kPathCap];
  if (!ResolveDataPath(name, path, sizeof(path)) || !DataFileExists(name)) {
    Eng_Log("missing music \"%s\"", name);
    m.missing = true;
  } else if (g_device) {
    m.music = Mix_LoadMUS(path);
    if (!m.music) {
      Eng_Log("cannot decode music \"%s\": %s", path, Mix_GetError());
      m.missing = true;
    }
  }
  return &m;
}

}  // namespace

// Each early return leaves g_device false, and the calls below then only trace and look names up.
void Audio_Open() {
  g_device = false;
  g_musicVolume = 1;
  g_effectsVolume = 1;
  if (g_backend.mute || g_backend.headless) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Eng_Log("no audio: %s", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // Set before the device is tried, so Audio_Close still calls Mix_Quit when Mix_OpenAudio fails.
  g_mixerStarted = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Eng_Log("no audio device opens: %s; sound stays silent", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  g_device = true;
}

// The order matters: playback halts first, chunks and music are freed while the mixer is still
// open, and only then is the device closed. g_device must keep its value until Mix_CloseAudio has
// been decided.
void Audio_Close() {
  if (g_device) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (int i = 0; i < g_soundCount; ++i) {
    if (g_sounds[i].chunk) Mix_FreeChunk(g_sounds[i].chunk);
  }
  for (int i = 0; i < g_musicCount; ++i) {
    if (g_music[i].music) Mix_FreeMusic(g_music[i].music);
  }
  g_soundCount = 0;
  g_musicCount = 0;
  if (g_device) Mix_CloseAudio();
  if (g_mixerStarted) Mix_Quit();
  g_device = false;
  g_mixerStarted = false;
  Eng_ClearAudioEvents();
  g_silentChannel = 0;
}

}  // namespace eng

using namespace eng;

// Fills the table entry ahead of time, so a later Eng_PlayMusic with this name finds it loaded.
void Eng_PreloadMusic(const char* name) {
  if (!name) return;
  AudioTrace_Add("preload-music", name, g_musicVolume);
  FindMusic(name);
}

void Eng_PlayMusic(const char* name, bool loop) {
  if (!name) return;
  // Traced before the lookup, so a request for a missing file is recorded as well.
  AudioTrace_Add(loop ? "music" : "music-once", name, g_musicVolume);
  Music* m = FindMusic(name);
  if (!g_device || !m || !m->music) return;
  Mix_VolumeMusic(ToMixVolume(g_musicVolume));
  // A loop count of -1 repeats the music until it is halted.
  if (Mix_PlayMusic(m->music, loop ? -1 : 1) != 0) Eng_Log("cannot play music \"%s\": %s", name, Mix_GetError());
}

void Eng_StopMusic() {
  AudioTrace_Add("stop-music", "", g_musicVolume);
  if (g_device) Mix_HaltMusic();
}

void Eng_PauseMusic() {
  AudioTrace_Add("pause-music", "", g_musicVolume);
  if (g_device) Mix_PauseMusic();
}

void Eng_ResumeMusic() {
  AudioTrace_Add("resume-music", "", g_musicVolume);
  if (g_device) Mix_ResumeMusic();
}

void Eng_SetMusicVolume(float v) {
  // Clamped before it is stored and traced: a request for 1.7 is recorded as 1. Without a device
  // the value is still kept.
  g_musicVolume = Clamp01(v);
  AudioTrace_Add("music-volume", "", g_musicVolume);
  if (g_device) Mix_VolumeMusic(ToMixVolume(g_musicVolume));
}

void Eng_PreloadEffect(const char* name) {
  if (!name) return;
  AudioTrace_Add("preload-effect", name, g_effectsVolume);
  FindSound(name);
}

// Returns the channel the effect plays on, or -1 for a null name, a sound that is missing or not
// in the table, or when the mixer cannot play it.
int Eng_PlayEffect(const char* name) {
  if (!name) return -1;
  AudioTrace_Add("effect", name, g_effectsVolume);
  Sound* s = FindSound(name);
  if (!s || s->missing) return -1;
  if (!g_device) {
    const int channel = g_silentChannel;
    // Silent channel numbers run from 0 to 15 and then start again at 0.
    g_silentChannel = (g_silentChannel + 1) % kSilentChannels;
    return channel;
  }
  // Channel -1 asks the mixer for any free channel; the call fails with -1 when none is free.
  const int channel = Mix_PlayChannel(-1, s->chunk, 0);
  // Volume belongs to the channel, which is known only once playback has started, so it is set
  // afterwards.
  if (channel >= 0) Mix_Volume(channel, ToMixVolume(g_effectsVolume));
  return channel;
}

// Channel -1 addresses every effect channel at once; music plays apart from these and goes on.
void Eng_StopAllEffects() {
  AudioTrace_Add("stop-effects", "", g_effectsVolume);
  if (g_device) Mix_HaltChannel(-1);
}

void Eng_PauseAllEffects() {
  AudioTrace_Add("pause-effects", "", g_effectsVolume);
  if (g_device) Mix_Pause(-1);
}

void Eng_ResumeAllEffects() {
  AudioTrace_Add("resume-effects", "", g_effectsVolume);
  if (g_device) Mix_Resume(-1);
}

void Eng_SetEffectsVolume(float v) {
  g_effectsVolume = Clamp01(v);
  AudioTrace_Add("effects-volume", "", g_effectsVolume);
  // Reaches the effects already playing; those started later take the stored volume in
  // Eng_PlayEffect.
  if (g_device) Mix_Volume(-1, ToMixVolume(g_effectsVolume));
}

