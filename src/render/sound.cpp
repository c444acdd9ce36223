// sound.cpp — one looping music track and short effects, named by number
// ("%d.ogg" effects, "bgm_0%d.mp3" music), under one main volume, the
// host's mute and a limit of two effects started per frame.
#include <cstdio>
#include <cstring>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "render/screen.h"

float g_MainVolume = 1.0f;
int32_t g_PlayBGM = -1;
int32_t g_FXFrameCnt = 0;
int32_t g_FXFrameMaxCnt = 1;

namespace {
constexpr int kSoundNameCap = 40;

bool g_soundResLoaded = false;

void MusicName(int n, char* out) { std::snprintf(out, kSoundNameCap, "bgm_0%d.mp3", n); }
void EffectName(int id, char* out) { std::snprintf(out, kSoundNameCap, "%d.ogg", id); }

// Whether another effect may start now; counts it when it does.
bool TakeEffectTurn() {
  if (mg.soundMute || g_MainVolume == 0.0f) return false;
  if (g_FXFrameCnt > g_FXFrameMaxCnt) return false;
  return true;
}

void StartEffect(int id, float volume) {
  char name[kSoundNameCap];
  EffectName(id, name);
  Eng_LogDebug("sound %s", name);
  Eng_SetEffectsVolume(volume);
  Eng_PlayEffect(name);
  ++g_FXFrameCnt;
}
}  // namespace

void InitPlayFXFrame() { g_FXFrameCnt = 0; }

void PlayBGM(int n) {
  if (mg.soundMute || g_PlayBGM == n) return;
  if (g_MainVolume == 0.0f) return;

  g_PlayBGM = n;
  Eng_SetMusicVolume(g_MainVolume);
  char name[kSoundNameCap];
  MusicName(n, name);
  Eng_PlayMusic(name, true);
}

void StopBGM() {
  g_PlayBGM = -1;
  Eng_StopMusic();
}

void PlayFXSound(int id) {
  if (!TakeEffectTurn()) return;
  StartEffect(id, g_MainVolume);
}

void PlayFXSoundEx(int id, float volume) {
  if (!TakeEffectTurn() || volume == 0.0f) return;
  StartEffect(id, volume);
}

/*
==============
PlayFXSoundDist

Full volume within nearDist, fading with the distance beyond it and silent
from farDist on.
==============
*/
void PlayFXSoundDist(int id, int x1, int y1, int x2, int y2, int nearDist, int farDist) {
  if (!TakeEffectTurn()) return;

  const double d = GetDistance(x1, y1, x2, y2);
  double volume = 1.0;
  if (d > nearDist) {
    volume = farDist > 0 ? 1.0 - d / farDist : 0.0;
    if (volume < 0.0) volume = 0.0;
  }
  PlayFXSoundEx(id, static_cast<float>(volume));
}

/*
==============
PlaySound

A named file once at the current effects volume, outside the frame limit.
The old ".caf" container is not shipped: its ".ogg" twin plays instead.
==============
*/
void PlaySound(const char* file) {
  if (mg.soundMute || file == nullptr || file[0] == '\0') return;

  char name[kSoundNameCap];
  const size_t len = std::strlen(file);
  if (len >= sizeof(name)) {
    Eng_Log("sound name too long: %s", file);
    return;
  }
  std::memcpy(name, file, len + 1);
  if (len > 4 && std::strcmp(name + len - 4, ".caf") == 0) std::memcpy(name + len - 4, ".ogg", 5);
  Eng_PlayEffect(name);
}

void StopFX() { Eng_StopAllEffects(); }

void StopSoundAll() {
  Eng_StopAllEffects();
  g_PlayBGM = -1;
  Eng_StopMusic();
}

void SetBGMVolume(float v) {
  g_MainVolume = v > 1.0f ? 1.0f : v;
  Eng_SetMusicVolume(g_MainVolume);
  Eng_SetEffectsVolume(g_MainVolume);
}

void SetFXVolume(float v) { Eng_SetEffectsVolume(v); }
float GetBGMVolume() { return g_MainVolume; }
float GetFXVolume() { return 1.0f; }

void SetSoundMute(int flag) {
  mg.soundMute = static_cast<int8_t>(flag);
  if (flag) {
    StopBGM();
    StopFX();
  }
}

void LoadEffect(const char* file) { Eng_PreloadEffect(file); }
void LoadMusic(const char* file) { Eng_PreloadMusic(file); }

/*
==============
LoadSoundRes

Preloads, once, every effect the game plays often, the stage-clear tune
(played as an effect) and the seven music tracks.
==============
*/
void LoadSoundRes() {
  if (g_soundResLoaded) return;
  g_soundResLoaded = true;

  // Inclusive ranges of effect numbers.
  static const int kEffectRanges[][2] = {
      {0, 0},       {1, 1},       {10, 10},     {13, 13},     {15, 15},     {17, 17},
      {22, 22},     {26, 26},     {28, 28},     {100, 111},   {113, 115},   {120, 121},
      {150, 152},   {154, 154},   {156, 164},   {168, 181},   {301, 312},   {321, 322},
      {324, 324},   {501, 506},   {604, 604},   {610, 611},   {613, 615},   {617, 620},
      {622, 623},   {1081, 1083}, {1121, 1123}, {1711, 1711},
  };
  char name[kSoundNameCap];
  for (const auto& range : kEffectRanges) {
    for (int id = range[0]; id <= range[1]; ++id) {
      EffectName(id, name);
      LoadEffect(name);
    }
  }
  LoadEffect("bgm_05.mp3");
  for (int n = 0; n <= 6; ++n) {
    MusicName(n, name);
    LoadMusic(name);
  }
}

void RunSound() {}
