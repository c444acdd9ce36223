// host_entries.cpp — the game as a native library of a Java host: the load
// entry, the native methods of the host class org.zuruza.game.Host, and the
// native start and frame entries that run the game on the headless engine.
//
// The lifecycle and sound methods may arrive on the host's own thread; they
// only reach the bridge (shell/bridge.h), which sets one-byte flags for the
// next frame. The start, frame and test entries belong to the thread that
// draws.
#include <jni.h>

#include <cstring>
#include <thread>

#include "flow/flow.h"
#include "player/player.h"
#include "render/render.h"
#include "render/screen.h"
#include "shell/bridge.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/host/jni/jni_host.h"
#include "shell/layer.h"
#include "shell/shell.h"

namespace {

// The directories the host hands over before the start entry.
char g_dataDir[kEngPathCap] = "";
char g_writableDir[kEngPathCap] = "";
bool g_running = false;   // the engine is open and the shell started
bool g_exited = false;    // the host asked the game to exit

constexpr jint kDone = 1;
constexpr jint kRefused = 0;

// Copies a Java string into a directory buffer; false (buffer unchanged)
// when it is missing or too long for the engine's paths.
bool CopyDirectory(JNIEnv* env, jstring text, char* out) {
  if (text == nullptr) return false;
  const char* utf = env->GetStringUTFChars(text, nullptr);
  if (utf == nullptr) return false;
  const size_t length = std::strlen(utf);
  const bool fits = length <= static_cast<size_t>(kEngMaxDirLength);
  if (fits) {
    std::memcpy(out, utf, length + 1);
  } else {
    Eng_Log("host: a directory of %zu bytes refused; at most %d fit", length, kEngMaxDirLength);
  }
  env->ReleaseStringUTFChars(text, utf);
  return fits;
}

// Whether the music was last started or resumed rather than stopped or
// paused, from the engine's trace of audio requests.
int MusicPlaying() {
  for (int i = Eng_AudioEventCount() - 1; i >= 0; --i) {
    const char* kind = Eng_AudioEvent(i)->kind;
    if (!std::strcmp(kind, "music") || !std::strcmp(kind, "music-once") || !std::strcmp(kind, "resume-music")) {
      return 1;
    }
    if (!std::strcmp(kind, "stop-music") || !std::strcmp(kind, "pause-music")) return 0;
  }
  return 0;
}

// A host service called from a thread the VM has never seen: the service
// attaches it.
int LanguageFromNewThread() {
  int code = -1;
  std::thread worker([&code] { code = GetLanguageCode(); });
  worker.join();
  return code;
}

// A play-log entry whose text holds a byte that is not UTF-8 and a
// three-byte sequence: the host must receive U+FFFD and the euro sign.
int UploadMixedText() {
  UploadGS(0, 1, 2, 3, 0, 0, 0, 0, "TextSample", 7, "a\xff\xe2\x82\xac");
  return 1;
}

struct Probe {
  const char* name;
  int (*read)();
};

// What a host test may read of the game, by name.
const Probe kProbes[] = {
    {"state",                 [] { return g.state; }},
    {"gold",                  [] { return GetGold(); }},
    {"gameStarted",           [] { return isGameStart ? 1 : 0; }},
    {"suspended",             [] { return static_cast<int>(mg.suspended); }},
    {"pausePending",          [] { return static_cast<int>(mg.pausePending); }},
    {"musicPaused",           [] { return static_cast<int>(mg.musicPaused); }},
    {"musicPlaying",          MusicPlaying},
    {"soundMute",             [] { return static_cast<int>(mg.soundMute); }},
    {"backPressed",           [] { return static_cast<int>(mg.backPressed); }},
    {"directorPaused",        [] { return Eng_IsPaused() ? 1 : 0; }},
    {"noticeShown",           [] { return Notice_IsShow(); }},
    {"alarmOpen",             [] { return IsAlarm(); }},
    {"drawnItems",            [] { return Eng_DisplayCount(); }},
    {"languageFromNewThread", LanguageFromNewThread},
    {"uploadMixedText",       UploadMixedText},
};

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JniHost_SetVM(vm);
  Eng_Log("host: library loaded");
  return kJniVersion;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) JniHost_Disconnect(env);
  if (g_running) Eng_Shutdown();
  g_running = false;
  JniHost_SetVM(nullptr);
}

// ---------------------------------------------------------------------------
// The host class's native methods
// ---------------------------------------------------------------------------

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_initNativeConnaction(JNIEnv* env, jobject self) {
  return JniHost_Connect(env, self) ? kDone : kRefused;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeGamePause(JNIEnv*, jobject) {
  GamePause();
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeGameResume(JNIEnv*, jobject) {
  GameResume();
  return kDone;
}

// The research file is written and the engine closed; the library runs no
// more frames.
JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeGameExit(JNIEnv*, jobject) {
  if (!g_running) return kDone;
  GameExit();
  Eng_Shutdown();
  g_running = false;
  g_exited = true;
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativePauseMusic(JNIEnv*, jobject) {
  PauseMusic();
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeResumeMusic(JNIEnv*, jobject) {
  ResumeMusic();
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeSetSoundMuteOn(JNIEnv*, jobject) {
  SoundMuteOn();
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeSetSoundMuteOff(JNIEnv*, jobject) {
  SoundMuteOff();
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeTouchCLR(JNIEnv*, jobject) {
  TouchCLR();
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeShowNewsBanner(JNIEnv*, jobject) {
  ShowNewsBanner();
  return kDone;
}

JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_NativeHideNewsBanner(JNIEnv*, jobject) {
  HideNewsBanner();
  return kDone;
}

// ---------------------------------------------------------------------------
// Start and frame
// ---------------------------------------------------------------------------

// Where the packaged files are read and the saves written; before nativeInit.
JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_nativeSetDirectories(JNIEnv* env, jobject, jstring data,
                                                                     jstring writable) {
  char dataDir[kEngPathCap];
  char writableDir[kEngPathCap];
  if (g_running || !CopyDirectory(env, data, dataDir) || !CopyDirectory(env, writable, writableDir)) {
    return kRefused;
  }
  std::memcpy(g_dataDir, dataDir, sizeof(g_dataDir));
  std::memcpy(g_writableDir, writableDir, sizeof(g_writableDir));
  return kDone;
}

// The surface of w x h pixels is ready. The first call opens the headless
// engine and starts the game on it; a later one (the surface was made
// again) has nothing to restore, as headless frames hold no GL state.
JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_nativeInit(JNIEnv*, jobject, jint w, jint h) {
  if (g_running) {
    Eng_Log("host: surface made again, %dx%d", w, h);
    return kDone;
  }
  if (g_exited) return kRefused;
  EngineConfig config;
  config.pixelW = w;
  config.pixelH = h;
  config.headless = true;
  config.dataDir = g_dataDir;
  config.saveDir = g_writableDir;
  if (Eng_Init(config) != 0) return kRefused;
  g_running = true;
  StartAppShell(nullptr);
  return kDone;
}

// One frame; returns the frames run (0 before the start or after the exit).
JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_nativeRender(JNIEnv*, jobject) {
  if (!g_running) return 0;
  return static_cast<jint>(Eng_Run(1));
}

// ---------------------------------------------------------------------------
// Test aids
// ---------------------------------------------------------------------------

// The battle of one stage of the first campaign, as the desktop's --stage.
JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_nativeStartStage(JNIEnv*, jobject, jint stage) {
  if (!g_running) return kRefused;
  return StartStageBattle(stage) == 0 ? kDone : kRefused;
}

// One value of the game by name (kProbes); -1 for a name it does not know
// or before the start.
JNIEXPORT jint JNICALL Java_org_zuruza_game_Host_nativeProbe(JNIEnv* env, jobject, jstring name) {
  if (!g_running || name == nullptr) return -1;
  const char* utf = env->GetStringUTFChars(name, nullptr);
  if (utf == nullptr) return -1;
  int value = -1;
  for (const Probe& probe : kProbes) {
    if (std::strcmp(probe.name, utf) == 0) value = probe.read();
  }
  env->ReleaseStringUTFChars(name, utf);
  return value;
}

}  // extern "C"
