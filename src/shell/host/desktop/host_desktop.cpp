// host_desktop.cpp — the desktop as the game's host: the language from the
// command line or the locale, the wall clock (or one started at a given
// time and run by the engine's clock), the exit question, and the
// services a desktop has nothing to show for (adverts, banner, hub, rating),
// which answer as a host with nothing showing. The offer wall credits only
// the points the program was started with.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/host/host_common.h"

namespace {
constexpr int kLanguageKorean = 0;
constexpr int kLanguageEnglish = 1;
constexpr int kLanguageJapanese = 2;

HostConfig g_config;
int g_offerPoints = 0;

bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The locale's language: the first of LC_ALL, LC_MESSAGES and LANG that is
// set decides, as for any program's messages.
int LanguageFromLocale() {
  static const char* const kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* name : kVariables) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') continue;
    if (StartsWith(value, "ko")) return kLanguageKorean;
    if (StartsWith(value, "ja")) return kLanguageJapanese;
    return kLanguageEnglish;
  }
  return kLanguageEnglish;
}
}  // namespace

void Host_Configure(const HostConfig& config) {
  g_config = config;
  g_offerPoints = config.offerPoints > 0 ? config.offerPoints : 0;
}

int GetLanguageCode() {
  if (g_config.languageCode >= 0) return g_config.languageCode;
  return LanguageFromLocale();
}

int64_t GetCurrentTime1970() {
  if (g_config.clockStart1970 >= 0) {
    return g_config.clockStart1970 + std::llround(Eng_ClockSeconds() * 1000.0);
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The desktop has no terms of its own to show.
void GetAgreementTerm() { Eng_LogDebug("host: no terms to show"); }

void ShowExitWindow(int) {
  Eng_LogDebug("host: exit window");
  if (Eng_AskYesNo("Zuruza", "Do you want to quit the game?") != 1) return;
  if (HostExitHandler onExit = Host_ExitHandler()) onExit();
  Eng_Quit();
}

void ShowRate(int) { Eng_LogDebug("host: no rating prompt on the desktop"); }

// Full-screen adverts: none is ever showing.
void Interstitial_Load(int) {}
void Interstitial_Show(int) {}
void Interstitial_Hide(int) {}
int Interstitial_GetState(int) { return 0; }

// The banner advert: nothing shows, and it never reports a lost network.
void Banner_Show(int) { Eng_LogDebug("host: banner advert show"); }
void Banner_Hide(int) { Eng_LogDebug("host: banner advert hide"); }
int Banner_GetState(int) { return kBannerStateOk; }

// The news banner: the game keeps its own idea of whether it shows.
void Notice_Show(int) { isNoticeShown = true; }
void Notice_Hide(int) { isNoticeShown = false; }

// The publisher's hub: no icon and its window is never open.
void HUB_ShowIcon(int) {}
void HUB_HideIcon(int) {}
int HUB_IsShowMain(int) { return 0; }

void OfferWall_Connect(int) { Eng_LogDebug("host: offer wall connected, %d points", g_offerPoints); }
void OfferWall_Show(int) { Eng_LogDebug("host: no offer wall on the desktop"); }
int OfferWall_GetPoint(int) { return g_offerPoints; }

// The game has credited these points: they are not reported again.
void OfferWall_SendPoint(int points) {
  if (points <= 0) return;
  g_offerPoints = points >= g_offerPoints ? 0 : g_offerPoints - points;
}
