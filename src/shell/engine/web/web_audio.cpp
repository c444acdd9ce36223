// web_audio.cpp — music and effects in the browser through the OpenAL
// emulation (Web Audio underneath), every file decoded from Ogg Vorbis by
// stb_vorbis, and the same trace of audio requests as the desktop. The
// desktop's MP3 music is packaged for the page as Ogg Vorbis under the same
// stem, so a request for "bgm_01.mp3" plays "bgm_01.ogg".
#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

#include "shell/engine/web/web_internal.h"

namespace eng::web {
namespace {

// Each request first goes into the audio trace, then FindClip looks its name up in the sound or
// music table and, on the first request, decodes the file into an OpenAL buffer. Music plays on
// one source of its own, while effects take sixteen sources in turn. Everything that touches a
// source depends on g_device, which is true between a successful Audio_Open and Audio_Close;
// without it requests are still traced and their files checked, but nothing sounds. Volumes live
// in globals, so they can be set at any time and are put on the sources when there is a device.
constexpr int kMaxSounds = 128;
constexpr int kMaxMusic = 16;
// Counts the closing zero, so the longest name kept has 63 characters.
constexpr int kNameCap = 64;
constexpr int kChannels = 16;

struct Clip {
  char name[kNameCap];
  // Set when the file is absent or would not decode; Eng_PlayEffect then answers -1.
  bool missing;
  ALuint buffer;      // 0 until decoded
};

Clip g_sounds[kMaxSounds];
int g_soundCount = 0;
Clip g_music[kMaxMusic];
int g_musicCount = 0;
ALCdevice* g_deviceHandle = nullptr;
ALCcontext* g_context = nullptr;
// True only once the context is current and the sources exist, so it guards the calls that use
// them.
bool g_device = false;
ALuint g_sources[kChannels] = {};
ALuint g_musicSource = 0;
int g_nextChannel = 0;
float g_musicVolume = 1;
float g_effectsVolume = 1;
// Audio_Open leaves this alone, so a page muted before the device opens stays muted.
bool g_pageMuted = false;

// NaN fails both comparisons and comes out as 0.
float Clamp01(float v) { return v > 1 ? 1 : (v > 0 ? v : 0); }

// The packaged file of a sound name: MP3 music is shipped as Ogg Vorbis.
void PackagedName(const char* name, char* out, size_t cap) {
  std::snprintf(out, cap, "%s", name);
  const size_t len = std::strlen(out);
  // Both endings have four characters, so the closing zero stays in place: "bgm_01.mp3" has length
  // 10 and is overwritten from index 6. A name that is nothing but ".mp3" is left as it is.
  if (len > 4 && std::strcmp(out + len - 4, ".mp3") == 0) std::memcpy(out + len - 4, ".ogg", 4);
}

// Returns 0 on failure, which FindClip turns into a missing clip.
ALuint Decode(const char* file) {
  long size = 0;
  unsigned char* data = Eng_ReadFile(file, &size);
  if (!data) return 0;
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &rate, &pcm);
  Eng_FreeFile(data);
  // Only mono and stereo have a buffer format here, so other channel counts are refused.
  if (frames <= 0 || !pcm || (channels != 1 && channels != 2)) {
    std::free(pcm);
    Eng_Log("cannot decode sound \"%s\"", file);
    return 0;
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // The size is in bytes, and a frame holds one sample for each channel: 1000 stereo frames make
  // 1000 * 2 * 2 = 4000 bytes. OpenAL copies the samples, so pcm can be freed right after.
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm,
               frames * channels * static_cast<int>(sizeof(short)), rate);
  std::free(pcm);
  return buffer;
}

// Finds or adds the clip of this name; decodes it when a device plays it.
Clip* FindClip(Clip* table, int* count, int cap, const char* name, const char* what) {
  for (int i = 0; i < *count; ++i) {
    if (std::strcmp(table[i].name, name) == 0) return &table[i];
  }
  // A longer name is refused rather than cut, because a cut name would never match the lookup
  // above and would take a new entry on each request.
  if (*count >= cap || std::strlen(name) >= kNameCap) return nullptr;
  Clip& c = table[(*count)++];
  c = Clip{};
  std::snprintf(c.name, sizeof(c.name), "%s", name);
  char file[kNameCap + 4];
  PackagedName(name, file, sizeof(file));
  if (!DataFileExists(file)) {
    // The entry stays in the table, so a missing file is logged once and not looked for again
    // until Audio_Close empties the tables.
    Eng_Log("missing %s \"%s\"", what, file);
    c.missing = true;
  } else if (g_device) {
    c.buffer = Decode(file);
    c.missing = c.buffer == 0;
  }
  return &c;
}

// The page's mute acts on the listener and the game's volumes on the sources, so unmuting needs no
// record of earlier volumes.
void ApplyVolumes() {
  if (!g_device) return;
  alListenerf(AL_GAIN, g_pageMuted ? 0.0f : 1.0f);
  alSourcef(g_musicSource, AL_GAIN, g_musicVolume);
  for (ALuint s : g_sources) alSourcef(s, AL_GAIN, g_effectsVolume);
}

// Browsers start audio only after the player touched the page.
EM_JS(void, ResumeAudioOnTouch, (), {
  var resume = function() {
    // The listeners stay installed, so a context that gets suspended again later is also woken by
    // the next touch or key.
    if (typeof AL === "undefined" || !AL.contexts) return;
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx && c.audioCtx.state === "suspended") c.audioCtx.resume();
    }
  };
  ["pointerdown", "touchend", "keydown"].forEach(function(kind) { window.addEventListener(kind, resume, true); });
});

}  // namespace
}  // namespace eng::web

namespace eng {
using namespace web;

// With the backend muted or no context, this returns with g_device false and the rest of the
// interface keeps working silently.
void Audio_Open() {
  g_device = false;
  g_musicVolume = 1;
  g_effectsVolume = 1;
  if (g_backend.mute) return;
  g_deviceHandle = alcOpenDevice(nullptr);
  g_context = g_deviceHandle ? alcCreateContext(g_deviceHandle, nullptr) : nullptr;
  if (!g_context) {
    Eng_Log("no audio in this browser; sound stays silent");
    return;
  }
  alcMakeContextCurrent(g_context);
  alGenSources(kChannels, g_sources);
  alGenSources(1, &g_musicSource);
  // Must come before ApplyVolumes, which does nothing while g_device is false.
  g_device = true;
  ApplyVolumes();
  ResumeAudioOnTouch();
}

void Audio_Close() {
  for (int i = 0; i < g_soundCount; ++i) {
    if (g_sounds[i].buffer) alDeleteBuffers(1, &g_sounds[i].buffer);
  }
  for (int i = 0; i < g_musicCount; ++i) {
    if (g_music[i].buffer) alDeleteBuffers(1, &g_music[i].buffer);
  }
  if (g_device) {
    alDeleteSources(kChannels, g_sources);
    alDeleteSources(1, &g_musicSource);
    // The sources belong to the context and the context to the device, so they go in that order.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(g_context);
    alcCloseDevice(g_deviceHandle);
  }
  g_context = nullptr;
  g_deviceHandle = nullptr;
  g_soundCount = g_musicCount = 0;
  g_device = false;
  Eng_ClearAudioEvents();
  // Effects after a reopening are numbered from channel 0 again.
  g_nextChannel = 0;
}

}  // namespace eng

using namespace eng::web;
using eng::AudioTrace_Add;

extern "C" {
// The page's mute button: silences everything without touching the game's
// own volumes.
EMSCRIPTEN_KEEPALIVE void Web_SetMuted(int muted) {
  g_pageMuted = muted != 0;
  ApplyVolumes();
}
}

void Eng_PreloadMusic(const char* name) {
  if (!name) return;
  AudioTrace_Add("preload-music", name, g_musicVolume);
  FindClip(g_music, &g_musicCount, kMaxMusic, name, "music");
}

void Eng_PlayMusic(const char* name, bool loop) {
  if (!name) return;
  // Traced before any check, so a silent or failed request leaves the same record as one that
  // plays.
  AudioTrace_Add(loop ? "music" : "music-once", name, g_musicVolume);
  Clip* m = FindClip(g_music, &g_musicCount, kMaxMusic, name, "music");
  // Returning before the stop means a track that cannot be played leaves the current one running.
  if (!g_device || !m || !m->buffer) return;
  // OpenAL refuses to change the buffer of a source that is playing or paused, so it is stopped
  // first.
  alSourceStop(g_musicSource);
  alSourcei(g_musicSource, AL_BUFFER, static_cast<ALint>(m->buffer));
  alSourcei(g_musicSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(g_musicSource, AL_GAIN, g_musicVolume);
  alSourcePlay(g_musicSource);
}

void Eng_StopMusic() {
  AudioTrace_Add("stop-music", "", g_musicVolume);
  if (g_device) alSourceStop(g_musicSource);
}

void Eng_PauseMusic() {
  AudioTrace_Add("pause-music", "", g_musicVolume);
  // Zero is neither playing nor paused, so without a device nothing follows.
  ALint state = 0;
  if (g_device) alGetSourcei(g_musicSource, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) alSourcePause(g_musicSource);
}

void Eng_ResumeMusic() {
  AudioTrace_Add("resume-music", "", g_musicVolume);
  ALint state = 0;
  if (g_device) alGetSourcei(g_musicSource, AL_SOURCE_STATE, &state);
  // Playing a stopped source would start the track from its beginning, so only a paused one is
  // continued.
  if (state == AL_PAUSED) alSourcePlay(g_musicSource);
}

void Eng_SetMusicVolume(float v) {
  // Clamped before it is traced, so a request for 1.5 is recorded as 1.
  g_musicVolume = Clamp01(v);
  AudioTrace_Add("music-volume", "", g_musicVolume);
  if (g_device) alSourcef(g_musicSource, AL_GAIN, g_musicVolume);
}

void Eng_PreloadEffect(const char* name) {
  if (!name) return;
  AudioTrace_Add("preload-effect", name, g_effectsVolume);
  FindClip(g_sounds, &g_soundCount, kMaxSounds, name, "sound");
}

// Returns the channel number, or -1 for a null name, a missing clip or a full table. Channels are
// handed out in turn, 15 being followed by 0, and the turn advances without a device too, so a
// silent run gets channel numbers as well.
int Eng_PlayEffect(const char* name) {
  if (!name) return -1;
  AudioTrace_Add("effect", name, g_effectsVolume);
  Clip* s = FindClip(g_sounds, &g_soundCount, kMaxSounds, name, "sound");
  if (!s || s->missing) return -1;
  const int channel = g_nextChannel;
  g_nextChannel = (g_nextChannel + 1) % kChannels;
  if (!g_device || !s->buffer) return channel;
  // The oldest channel gives way when all are busy.
  const ALuint src = g_sources[channel];
  alSourceStop(src);
  alSourcei(src, AL_BUFFER, static_cast<ALint>(s->buffer));
  alSourcef(src, AL_GAIN, g_effectsVolume);
  alSourcePlay(src);
  return channel;
}

void Eng_StopAllEffects() {
  AudioTrace_Add("stop-effects", "", g_effectsVolume);
  if (g_device) alSourceStopv(kChannels, g_sources);
}

void Eng_PauseAllEffects() {
  AudioTrace_Add("pause-effects", "", g_effectsVolume);
  if (g_device) alSourcePausev(kChannels, g_sources);
}

void Eng_ResumeAllEffects() {
  AudioTrace_Add("resume-effects", "", g_effectsVolume);
  if (!g_device) return;
  // Effects that ended or were stopped are skipped; playing them would start them over.
  for (ALuint s : g_sources) {
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(s);
  }
}

void Eng_SetEffectsVolume(float v) {
  g_effectsVolume = Clamp01(v);
  AudioTrace_Add("effects-volume", "", g_effectsVolume);
  for (ALuint s : g_sources) {
    if (g_device) alSourcef(s, AL_GAIN, g_effectsVolume);
  }
}

