// title.cpp — the title screen: the backdrop, the pulsing start label with
// its arrows, the host's news banner and hub icon, and the options panel.
// Start leads to the story for a new player, else to the start of a game.
#include "art/pictures.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "resources/image.h"
#include "shell/host/host.h"
#include "flow/front_screens.h"
#include "render/screen.h"
#include "render/touch.h"

int32_t showNoticeFrame = 0;
int32_t hubShown = 0;

namespace {
constexpr int kTitleMusic = 2;
constexpr int kNoticeFrames = 32;   // frames on the title before the news banner is asked for
constexpr int kPressedDrop = 4;

void DrawVersion() {
  SetFontColorRGB(255, 255, 255);
  DrawStr(static_cast<float>(scrWidth - 52), static_cast<float>(scrHeight - 12), GetVersion(), 0);
}

void DrawStartButton() {
  MakeMBtn(scrCx + 61, scrCy + 57, 94, 36, KEY_TITLE_START, nullptr, nullptr);
  const int p = ClickMBtnKey == KEY_TITLE_START ? kPressedDrop : 0;
  const int beat = swFrame % 4;
  const float scale = 1.0f + static_cast<float>(beat) * 0.02f;
  M_CopyImageEx(static_cast<float>(scrCx + 108), static_cast<float>(scrCy + 74 + p),
                IMG_ARGS(imgTitle[pic::title::kStartLabel]), 0, 0.0f, scale, scale);
  const float arrowY = static_cast<float>(scrCy + 63 + p);
  M_CopyImage(static_cast<float>(scrCx - beat + 29), arrowY, IMG_ARGS(imgMenu[pic::menu::kArrowLeft]));
  M_CopyImage(static_cast<float>(scrCx + beat + 160), arrowY, IMG_ARGS(imgMenu[pic::menu::kArrowRight]));
}

// The host's news banner after a moment on the title, and the hub icon
// whenever the hub's own window is closed.
void AskHostForBanners() {
  if (!Notice_IsShow()) {
    if (++showNoticeFrame > kNoticeFrames) {
      Notice_Show(0);
      showNoticeFrame = 0;
    }
  }
  if (HUB_IsShowMain(0)) {
    hubShown = 0;
  } else if (hubShown == 0) {
    hubShown = 1;
    HUB_ShowIcon(0);
    Notice_Show(0);
  }
}

void EnterTitle() {
  hubShown = 0;
  Interstitial_Load(0);
  SetGameStep(1);
  SetColorRGB(0, 0, 0);
  ClearFrame(120);
  SetZoom(1.0f);
  showNoticeFrame = 0;
}

void RunTitle() {
  PlayBGM(kTitleMusic);
  SetZoom(1.0f);
  SetZoomLock(true);
  SetColorRGB(0, 0, 0);
  Clear();
  DrawTitle();
  DrawVersion();
  DrawStartButton();
  AskHostForBanners();
  PlayOption();
  DrawSelect();
  DrawBlind(1);
}

// After start: the curtain closes and any full-screen advert is waited out.
void LeaveTitle() {
  SetZoomLock(false);
  Notice_Hide(0);
  HUB_HideIcon(0);
  DrawTitle();
  const bool closed = DrawBlind(0) != 0;
  if (!closed || Interstitial_GetState(0) != 0) return;
  Interstitial_Hide(0);
  SetGameState(IsSaveFile() ? GS_START : GS_INTRO);
}
}  // namespace

void Gp_Title() {
  if (g.step == 0) EnterTitle();
  if (g.step == 1) {
    RunTitle();
  } else if (g.step == 2) {
    LeaveTitle();
  }
}

void Gp_Title_KeyPress() {
  if (g.step != 1) return;
  if (KeySelect()) return;
  KeyOption();
  if (swKey == KEY_TITLE_START) {
    SetGameStep(2);
    PlaySound("623.caf");
    Interstitial_Show(0);
  }
}
