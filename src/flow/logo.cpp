// logo.cpp — the logo sequence. While each logo is up the next batch of
// shared art is loaded, so the first screens after it draw at once. Each
// logo stays from one tick of the one-second clock to the next (the
// splash, shown only to Korean players, for two).
#include "progress/progress.h"
#include "render/render.h"
#include "resources/resources.h"
#include "render/screen.h"
#include "shell/host/host.h"
#include "flow/front_screens.h"
#include "render/screen.h"

int32_t g_logoState = 0;
int32_t g_logoStep = 0;

namespace {
constexpr int kLogoSplash = 0;
constexpr int kLogoPublisher = 1;
constexpr int kLogoSponsor = 2;
constexpr int kLogoDeveloper = 3;
constexpr int kLogoLast = 4;
constexpr int kLogoDone = 5;
constexpr int kLogoImages = 32;
constexpr int kSplashSeconds = 2;
constexpr float kLogoScale = 0.5f;

// The logo timer is the play clock's seconds, advanced by the one-second tick.
int32_t& LogoTimer() { return playRec.playTime.seconds; }

void LoadSet(const char* file, int set, _IMAGE* images, int capacity) {
  M_LoadImageAllFromMotFile(file, set, images, capacity);
}

struct LogoPiece {
  int image;
  int dx, dy;   // from the window's centre
};

void DrawLogoPieces(const LogoPiece* pieces, int count) {
  SetColorRGB(255, 255, 255);
  Clear();
  for (int i = 0; i < count; ++i) {
    const LogoPiece& p = pieces[i];
    M_CopyImageEx(static_cast<float>(scrCx + p.dx), static_cast<float>(scrCy + p.dy),
                  IMG_ARGS(imgLogo[p.image]), 0, 0.0f, kLogoScale, kLogoScale);
  }
}

// Each logo's art batch, loaded on its first frame.
void LoadPublisherBatch() {
  LoadSet("play.mot", 0, imgNum, kImageSetCap);
  LoadSet("play.mot", 1, imgNumIcon, kImageSetCap);
  LoadSet("play.mot", 2, imgPlay, kImageSetCap);
  LoadSet("menu.mot", 0, imgMenu, kImageSetCap);
  LoadSet("menu.mot", 1, imgMenuIcon, kImageSetCap);
}

void LoadSponsorBatch() {
  LoadSet("menu.mot", 2, imgMenuIcon2, kImageSetCap);
  LoadSet("iconui.mot", 0, imgEnemyIcon, kImageSetCap);
  LoadSet("iconui.mot", 1, imgItemIcon, kImageSetCap);
  LoadSet("title.mot", 0, imgTitle, kImageSetCap);
}

void LoadDeveloperBatch() {
  LoadSet("clear.mot", 0, imgClear, kImageSetCap);
  LoadSet("tutorial.mot", 0, imgTuto, kImageSetCap);
  LoadSet("worldmap_00.mot", 0, imgWorld, kImageSetCap);
  LoadSet("gameover.mot", 0, imgOver, kImageSetCap);
}

// One logo that loads a batch on its first frame and gives way to the next
// logo on the first tick after that.
void ShowLogo(void (*draw)(), void (*load)(), int next) {
  draw();
  if (g_logoStep == 0) {
    load();
    g_logoStep = 1;
  } else if (LogoTimer() != 0) {
    g_logoState = next;
    g_logoStep = 0;
    LogoTimer() = 0;
  }
}

void StartLogos() {
  GameStart();
  LoadSet("logo.mot", 0, imgLogo, kLogoImages);
  LoadSet("event.mot", 0, imgEvent, kImageSetCap);
  g_logoState = kLogoSplash;
  g_logoStep = 0;
  LogoTimer() = 0;
  SetGameStep(1);
  LoadSoundRes();
  if (GetLanguageCode() != 0) g_logoState = kLogoPublisher;
}

void RunLogos() {
  switch (g_logoState) {
    case kLogoSplash:
      DrawLogo_Splash();
      if (LogoTimer() >= kSplashSeconds) {
        g_logoState = kLogoPublisher;
        LogoTimer() = 0;
      }
      break;
    case kLogoPublisher: ShowLogo(DrawLogo_Publisher, LoadPublisherBatch, kLogoSponsor); break;
    case kLogoSponsor: ShowLogo(DrawLogo_Sponsor, LoadSponsorBatch, kLogoDeveloper); break;
    case kLogoDeveloper: ShowLogo(DrawLogo_Developer, LoadDeveloperBatch, kLogoLast); break;
    case kLogoLast:
      DrawLogo_Developer();
      g_logoState = kLogoDone;
      SetBlind(1);
      SetGameStep(2);
      break;
    default: break;
  }
}

// The curtain closes over the last logo, then the title opens.
void CloseLogos() {
  DrawLogo_Developer();
  if (!DrawBlind(0)) return;
  for (_IMAGE& image : imgLogo) FreeImage(&image);
  SetGameState(GS_TITLE);
  OfferWall_Connect(0);
}
}  // namespace

void DrawLogo_Splash() {
  static const LogoPiece kPieces[] = {{11, 0, 0}};
  DrawLogoPieces(kPieces, 1);
}

void DrawLogo_Publisher() {
  static const LogoPiece kPieces[] = {{8, -144, -32}, {9, -48, -32}, {10, 48, -32}};
  DrawLogoPieces(kPieces, 3);
}

void DrawLogo_Sponsor() {
  static const LogoPiece kPieces[] = {{0, -111, -127}, {1, 0, -127}, {2, -111, 0}, {3, 0, 0}};
  DrawLogoPieces(kPieces, 4);
}

void DrawLogo_Developer() {
  static const LogoPiece kPieces[] = {{4, -127, -77}, {5, 0, -77}, {6, -127, 0}, {7, 0, 0}};
  DrawLogoPieces(kPieces, 4);
}

void Gp_Logo() {
  if (g.step == 0) StartLogos();
  if (g.step == 1) {
    RunLogos();
  } else if (g.step == 2) {
    CloseLogos();
  }
}

// The logos take no keys.
void Gp_Logo_KeyPress() {}
