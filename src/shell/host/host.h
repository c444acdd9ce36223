// host.h — the services of the application that hosts the game: language,
// clock, dialogs, adverts, the news banner, the offer wall and the play log.
//
// Each host brings its own implementation of these functions and a program
// links exactly one: the desktop's (shell/host/desktop/, where most services
// have nothing to show and answer as such) or the Java host's
// (shell/host/jni/, which calls the host object by method name and
// signature). What every host shares is in host_common.cpp.
#pragma once

#include <cstdint>

// The desktop host's settings, from the desktop program's command line.
struct HostConfig {
  int languageCode = -1;       // -1 = from the locale; 0 Korean, 1 English, 2 Japanese
  int offerPoints = 0;         // a test aid: points the offer wall reports
  int64_t clockStart1970 = -1; // >= 0: the wall clock starts at these milliseconds since 1970
                               // and runs with the engine's clock (repeatable headless runs)
};
void Host_Configure(const HostConfig& config);

// What the host runs when the player confirms quitting in its exit window:
// the shell's orderly exit, registered at start-up.
using HostExitHandler = void (*)();
void Host_SetExitHandler(HostExitHandler handler);

int GetLanguageCode();
// Milliseconds since 1970: the system's wall clock, or the configured start
// moved on by the engine's own clock.
int64_t GetCurrentTime1970();
void GetAgreementTerm();
void ShowExitWindow(int flag);
void ShowRate(int flag);
void Interstitial_Load(int flag);
void Interstitial_Show(int flag);
void Interstitial_Hide(int flag);
int Interstitial_GetState(int flag);
// Banner advert states reported by Banner_GetState.
constexpr int kBannerStateOk = 0;          // nothing wrong to report
constexpr int kBannerStateNoNetwork = -1;  // the advert could not reach the network
void Banner_Show(int flag);
void Banner_Hide(int flag);
int Banner_GetState(int flag);
void Notice_Show(int flag);
void Notice_Hide(int flag);
int Notice_IsShow();
void HUB_ShowIcon(int flag);
void HUB_HideIcon(int flag);
int HUB_IsShowMain(int flag);
void OfferWall_Connect(int flag);
void OfferWall_Show(int flag);
int OfferWall_GetPoint(int flag);
void OfferWall_SendPoint(int points);
// One play-log entry: the host receives 0, i1, i2, i3, the label and the
// text "[n]text". The desktop appends it as one JSON object a line to
// "playlog.jsonl" in the writable directory.
void UploadGS(int ignored0, int i1, int i2, int i3, int ignored4, int ignored5, int ignored6,
              int ignored7, const char* label, int n, const char* text);

// Build constants.
const char* GetVersion();
int GetFlatform();
int GetMarket();
const char* GetUDID();
int IsConnectToNetwork();

extern bool isNoticeShown;
