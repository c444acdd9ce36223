// host.h — the services of the application that hosts the game: language,
// clock, dialogs, adverts, the news banner, the offer wall and the play log.
// On the desktop most of them have nothing to show and answer as such.
#pragma once

#include <cstdint>

struct HostConfig {
  int languageCode = -1;       // -1 = from the locale; 0 Korean, 1 English, 2 Japanese
  int offerPoints = 0;         // a test aid: points the offer wall reports
};
void Host_Configure(const HostConfig& config);

int GetLanguageCode();
int64_t GetCurrentTime1970();   // milliseconds since 1970
void GetAgreementTerm();
void ShowExitWindow(int flag);
void ShowRate(int flag);
void CBST_Load(int flag);
void CBST_Show(int flag);
void CBST_Hide(int flag);
int CBST_GetState(int flag);
// Banner advert states reported by Mopub_GetState.
constexpr int kMopubStateOk = 0;          // nothing wrong to report
constexpr int kMopubStateNoNetwork = -1;  // the advert could not reach the network
void Mopub_Show(int flag);
void Mopub_Hide(int flag);
int Mopub_GetState(int flag);
void Notice_Show(int flag);
void Notice_Hide(int flag);
int Notice_IsShow();
void HUB_ShowIcon(int flag);
void HUB_HideIcon(int flag);
int HUB_IsShowMain(int flag);
void Tapjoy_Connect(int flag);
void Tapjoy_Show(int flag);
int Tapjoy_GetPoint(int flag);
void Tapjoy_SendPoint(int points);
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
