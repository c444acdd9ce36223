// jni_host.cpp — the game's host services as calls on the Java host object:
// each one finds its method by name and signature at the time of the call,
// so a host class may leave out what it does not offer.
#include "shell/host/jni/jni_host.h"

#include <chrono>
#include <cstdint>

#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/host/host_common.h"

namespace {

constexpr int kLanguageEnglish = 1;
constexpr jchar kReplacementChar = 0xFFFD;   // for bytes that are not UTF-8
// A play-log string is cut at this many UTF-16 units.
constexpr int kMaxHostStringUnits = 512;

JavaVM* g_vm = nullptr;
jobject g_host = nullptr;        // global reference
jclass g_hostClass = nullptr;    // global reference

// One host method the game calls. A method the host class lacks is
// reported once, not at every frame that asks for it.
struct HostMethod {
  const char* name;
  const char* signature;
  bool reported = false;
};

HostMethod mLanguage{"GetLanguageCode", "()I"};
HostMethod mTime{"GetCurrentTime1970", "()J"};
HostMethod mAgreement{"GetAgreementTerm", "()V"};
HostMethod mExitWindow{"ShowExitWindow", "(I)V"};
HostMethod mRate{"ShowRate", "(I)V"};
HostMethod mInterstitialLoad{"Interstitial_Load", "(I)V"};
HostMethod mInterstitialShow{"Interstitial_Show", "(I)V"};
HostMethod mInterstitialHide{"Interstitial_Hide", "(I)V"};
HostMethod mInterstitialState{"Interstitial_GetState", "(I)I"};
HostMethod mBannerShow{"Banner_Show", "(I)V"};
HostMethod mBannerHide{"Banner_Hide", "(I)V"};
HostMethod mBannerState{"Banner_GetState", "(I)I"};
HostMethod mNoticeShow{"Notice_Show", "(I)V"};
HostMethod mNoticeHide{"Notice_Hide", "(I)V"};
HostMethod mHubShowIcon{"MODULE_HUB_ShowIcon", "(I)V"};
HostMethod mHubHideIcon{"MODULE_HUB_HideIcon", "(I)V"};
HostMethod mHubIsShowMain{"MODULE_HUB_IsShowMain", "(I)I"};
HostMethod mOfferConnect{"OfferWall_Connect", "(I)V"};
HostMethod mOfferShow{"OfferWall_Show", "(I)V"};
HostMethod mOfferGetPoint{"OfferWall_GetPoint", "(I)I"};
HostMethod mOfferSendPoint{"OfferWall_SendPoint", "(I)V"};
HostMethod mPlayLog{"PlayLog_Upload", "(IIIILjava/lang/String;Ljava/lang/String;)I"};

// Detaches, when its thread ends, a thread the services attached to the VM.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment t_attachment;

/*
==============
ClearHostException

A Java exception thrown by the host (or by a failed look-up) is reported
and cleared, so the game goes on and the next JNI call is legal. True when
there was one.
==============
*/
bool ClearHostException(JNIEnv* env, const char* method) {
  if (!env->ExceptionCheck()) return false;
  Eng_Log("host: %s threw", method);
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

// The environment and method for one call; false, answered by the caller's
// fallback, when there is no host or the host class has no such method.
bool FindHostMethod(HostMethod* m, JNIEnv** env, jmethodID* id) {
  if (g_host == nullptr) return false;
  *env = JniHost_Env();
  if (*env == nullptr) return false;
  *id = (*env)->GetMethodID(g_hostClass, m->name, m->signature);
  const bool threw = ClearHostException(*env, m->name);
  if (*id != nullptr && !threw) return true;
  if (!m->reported) Eng_Log("host: no method %s %s on the host object", m->name, m->signature);
  m->reported = true;
  return false;
}

void CallVoid(HostMethod* m) {
  JNIEnv* env = nullptr;
  jmethodID id = nullptr;
  if (!FindHostMethod(m, &env, &id)) return;
  env->CallVoidMethod(g_host, id);
  ClearHostException(env, m->name);
}

void CallVoidInt(HostMethod* m, int arg) {
  JNIEnv* env = nullptr;
  jmethodID id = nullptr;
  if (!FindHostMethod(m, &env, &id)) return;
  env->CallVoidMethod(g_host, id, static_cast<jint>(arg));
  ClearHostException(env, m->name);
}

int CallInt(HostMethod* m, int fallback) {
  JNIEnv* env = nullptr;
  jmethodID id = nullptr;
  if (!FindHostMethod(m, &env, &id)) return fallback;
  const jint result = env->CallIntMethod(g_host, id);
  return ClearHostException(env, m->name) ? fallback : result;
}

int CallIntInt(HostMethod* m, int arg, int fallback) {
  JNIEnv* env = nullptr;
  jmethodID id = nullptr;
  if (!FindHostMethod(m, &env, &id)) return fallback;
  const jint result = env->CallIntMethod(g_host, id, static_cast<jint>(arg));
  return ClearHostException(env, m->name) ? fallback : result;
}

int64_t SystemTime1970() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One code point as UTF-16 units at out; returns how many were written.
int PutUtf16(uint32_t code, jchar* out) {
  if (code < 0x10000) {
    out[0] = static_cast<jchar>(code);
    return 1;
  }
  code -= 0x10000;
  out[0] = static_cast<jchar>(0xD800 + (code >> 10));
  out[1] = static_cast<jchar>(0xDC00 + (code & 0x3FF));
  return 2;
}

/*
==============
NewHostString

The game's UTF-8 text as a Java string. It is built from UTF-16 rather than
handed to the VM as "modified UTF-8", which the VM does not check: a byte
that is not well-formed UTF-8 becomes U+FFFD instead of corrupting the
string. Returns nullptr (the exception cleared) when the VM has no memory.
==============
*/
jstring NewHostString(JNIEnv* env, const char* text) {
  jchar units[kMaxHostStringUnits];
  int count = 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text ? text : "");
  while (*s && count + 2 <= kMaxHostStringUnits) {
    if (*s < 0x80) {
      units[count++] = *s++;
      continue;
    }
    const int n = Utf8SequenceLength(s);
    if (n == 0) {
      units[count++] = kReplacementChar;
      ++s;
      continue;
    }
    uint32_t code = s[0] & (0x3F >> (n - 1));
    for (int i = 1; i < n; ++i) code = (code << 6) | (s[i] & 0x3F);
    count += PutUtf16(code, units + count);
    s += n;
  }
  jstring result = env->NewString(units, count);
  ClearHostException(env, "a string for the host");
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------
// The connection
// ---------------------------------------------------------------------------

void JniHost_SetVM(JavaVM* vm) { g_vm = vm; }

bool JniHost_Connect(JNIEnv* env, jobject host) {
  JniHost_Disconnect(env);
  if (host == nullptr) return false;
  jclass cls = env->GetObjectClass(host);
  g_host = env->NewGlobalRef(host);
  g_hostClass = static_cast<jclass>(env->NewGlobalRef(cls));
  env->DeleteLocalRef(cls);
  if (g_host == nullptr || g_hostClass == nullptr) {
    Eng_Log("host: cannot keep the host object");
    JniHost_Disconnect(env);
    return false;
  }
  return true;
}

void JniHost_Disconnect(JNIEnv* env) {
  if (g_host) env->DeleteGlobalRef(g_host);
  if (g_hostClass) env->DeleteGlobalRef(g_hostClass);
  g_host = nullptr;
  g_hostClass = nullptr;
}

bool JniHost_IsConnected() { return g_host != nullptr; }

JNIEnv* JniHost_Env() {
  if (g_vm == nullptr) return nullptr;
  JNIEnv* env = nullptr;
  const jint state = g_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) {
    Eng_Log("host: the VM does not offer JNI version %x", kJniVersion);
    return nullptr;
  }
  if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    Eng_Log("host: cannot attach this thread to the VM");
    return nullptr;
  }
  t_attachment.vm = g_vm;
  return env;
}

// ---------------------------------------------------------------------------
// The services of host.h
// ---------------------------------------------------------------------------

int GetLanguageCode() { return CallInt(&mLanguage, kLanguageEnglish); }

// Without a host the system's clock stands in.
int64_t GetCurrentTime1970() {
  JNIEnv* env = nullptr;
  jmethodID id = nullptr;
  if (!FindHostMethod(&mTime, &env, &id)) return SystemTime1970();
  const jlong result = env->CallLongMethod(g_host, id);
  return ClearHostException(env, mTime.name) ? SystemTime1970() : static_cast<int64_t>(result);
}

void GetAgreementTerm() { CallVoid(&mAgreement); }
void ShowExitWindow(int flag) { CallVoidInt(&mExitWindow, flag); }
void ShowRate(int flag) { CallVoidInt(&mRate, flag); }

void Interstitial_Load(int flag) { CallVoidInt(&mInterstitialLoad, flag); }
void Interstitial_Show(int flag) { CallVoidInt(&mInterstitialShow, flag); }
void Interstitial_Hide(int flag) { CallVoidInt(&mInterstitialHide, flag); }
int Interstitial_GetState(int flag) { return CallIntInt(&mInterstitialState, flag, 0); }

void Banner_Show(int flag) {
  Eng_Log("host: banner advert show");
  CallVoidInt(&mBannerShow, flag);
}
void Banner_Hide(int flag) {
  Eng_Log("host: banner advert hide");
  CallVoidInt(&mBannerHide, flag);
}
int Banner_GetState(int flag) { return CallIntInt(&mBannerState, flag, kBannerStateOk); }

// The game's own flag changes first, so it is right even when the host
// cannot be reached.
void Notice_Show(int flag) {
  isNoticeShown = true;
  CallVoidInt(&mNoticeShow, flag);
}
void Notice_Hide(int flag) {
  isNoticeShown = false;
  CallVoidInt(&mNoticeHide, flag);
}

void HUB_ShowIcon(int flag) { CallVoidInt(&mHubShowIcon, flag); }
void HUB_HideIcon(int flag) { CallVoidInt(&mHubHideIcon, flag); }
int HUB_IsShowMain(int flag) { return CallIntInt(&mHubIsShowMain, flag, 0); }

void OfferWall_Connect(int flag) { CallVoidInt(&mOfferConnect, flag); }
void OfferWall_Show(int flag) { CallVoidInt(&mOfferShow, flag); }
int OfferWall_GetPoint(int flag) { return CallIntInt(&mOfferGetPoint, flag, 0); }
void OfferWall_SendPoint(int points) { CallVoidInt(&mOfferSendPoint, points); }

void UploadGS(int, int i1, int i2, int i3, int, int, int, int, const char* label, int n,
              const char* text) {
  JNIEnv* env = nullptr;
  jmethodID id = nullptr;
  if (!FindHostMethod(&mPlayLog, &env, &id)) return;
  jstring jlabel = NewHostString(env, label);
  jstring jtext = NewHostString(env, PlayLogText(n, text).c_str());
  if (jlabel != nullptr && jtext != nullptr) {
    env->CallIntMethod(g_host, id, 0, static_cast<jint>(i1), static_cast<jint>(i2), static_cast<jint>(i3),
                       jlabel, jtext);
    ClearHostException(env, mPlayLog.name);
  }
  if (jlabel) env->DeleteLocalRef(jlabel);
  if (jtext) env->DeleteLocalRef(jtext);
}
