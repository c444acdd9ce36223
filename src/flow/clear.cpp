// clear.cpp — the clear screen: the battle's result settled once, the
// title dropping in over the victorious field, the result panel sliding
// down, and the two ways on (the champion menu, or the next stage by way of
// the world map, the ending after the first campaign's last stage).
#include "art/pictures.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "player/champion.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "shell/host/host.h"
#include "units/units.h"

namespace {

constexpr int kNormalFrame = 4;
constexpr int kClearMusic = 5;

constexpr int kTitleFrames = 48;   // phase 0
constexpr int kSlideFrames = 8;    // phase 1
constexpr int kTitleDropFrames = 4;
constexpr int kTitleAboveCentre = 130;
constexpr int kTitleRise = 2;      // pixels a frame while the panel slides
constexpr int kPanelSlide = 48;    // pixels a frame
constexpr int kBlackStart = 255;   // transparency of the black cover as the panel slides
constexpr int kBlackStep = 16;
constexpr int kHalfDark = 128;

constexpr int kPanelW = 320;
constexpr int kPanelAboveCentre = 124;

// The first battle of all offers no way to the champion menu.
constexpr int kFirstCampaign = 1;
// The campaign whose last stage leads to the ending.
constexpr int kEndingCampaign = 1;
constexpr int kEndingStage = 30;
constexpr int kRateEvery = 3;

constexpr const char* kNoNetwork = "Disconnect Network.";

bool IsFirstBattle() { return gm.campaign == kFirstCampaign && gm.stage == 0; }

int PanelX() { return scrCx - kPanelW / 2; }
int PanelY() { return scrCy - kPanelAboveCentre; }

void DrawTitle(float y, float scale) {
  M_CopyImageEx(static_cast<float>(scrCx), y, IMG_ARGS(imgClear[pic::clear::kClearTitle]), 0, 0.0f, scale, scale);
}

void CoverScreen(int transparency) {
  SetColorRGB(0, 0, 0);
  SetAlpha(transparency);
  FillRect(0.0f, 0.0f, static_cast<float>(scrWidth), static_cast<float>(scrHeight));
  SetAlpha(0);
}

// The first frame: the sums, the save, the music and the host's banner.
void EnterClear() {
  SetGameFrame(static_cast<float>(kNormalFrame));
  SettleClear();

  SetAllUnitAction(kTeamPlayer, AVT_VICTORY);
  Save(0);
  StopBGM();
  PlayBGM(kClearMusic);
  UploadGS(0, gm.stage, stBattle.seconds, GetGold(), 0, 0, 0, 0, "Clear", 0, nullptr);
  CloseAlarm();
  SetTouchScroll(0);
  SetZoom(1.0f);
  Banner_Show(0);
  if (Banner_GetState(0) == kBannerStateNoNetwork) OpenAlarm(kNoNetwork);

  SetResultPhase(CLEAR_TITLE, 0);
  SetGameStep(CLEAR_SHOWN);
}

// The battle behind the screen: the orders gone, the bodies in their pose.
void DrawVictoriousField() {
  DelPlayerTar();
  DelPlayerMovTar();
  AnimateUnitAll();
  RenderGame();
}

// One frame of the title, the slide or the panel; the phase moves on by
// the frames it has run.
void RunPhases() {
  const int n = g.resultCount;
  const float titleY = static_cast<float>(scrCy - kTitleAboveCentre);
  switch (g.resultStep) {
    case CLEAR_TITLE: {
      const float scale = n < kTitleDropFrames ? static_cast<float>(kTitleDropFrames - n) : 1.0f;
      DrawTitle(titleY, scale);
      if (n + 1 >= kTitleFrames) {
        SetResultPhase(CLEAR_SLIDE, 0);
        return;
      }
      break;
    }
    case CLEAR_SLIDE:
      if (n == 0) PlayFXSound(kSoundResultPanel);
      CoverScreen(kBlackStart - kBlackStep * n);
      DrawTitle(titleY - static_cast<float>(kTitleRise * (n + 1)), 1.0f);
      DrawClear_Result(PanelX(), PanelY() - kPanelSlide * (kSlideFrames - 1 - n));
      if (n + 1 >= kSlideFrames) {
        SetResultPhase(CLEAR_PANEL, 0);
        return;
      }
      break;
    default:
      CoverScreen(kHalfDark);
      DrawClear_Result(PanelX(), PanelY());
      break;
  }
  SetResultPhase(g.resultStep, n + 1);
}

// Where "next" leads once the curtain has closed.
void GoOn() {
  DelPlayerTar();
  DelPlayerMovTar();
  SetAllUnitAction(kTeamPlayer, AVT_STAND);
  if (stBattle.mode == Infinity) {
    SetGameState(GS_PLAY);
  } else if (gm.campaign == kEndingCampaign && gm.stage == kEndingStage) {
    SetGameState(GS_ENDING);
  } else {
    if (gm.stage > 0 && gm.stage % kRateEvery == 0 && playRec.rated == 0) ShowRate(0);
    GoNextStage();
  }
  Save(0);
  PlayFXSound(kSoundClick);
  Banner_Hide(0);
}

void Leave(int step) {
  DrawVictoriousField();
  CoverScreen(kHalfDark);
  DrawClear_Result(PanelX(), PanelY());
  if (DrawBlind(0) == 0) return;
  if (step == CLEAR_TO_HERO) {
    SetGameState(GS_HERO);
    PlayFXSound(kSoundClick);
    Banner_Hide(0);
    return;
  }
  GoOn();
}

}  // namespace

/*
==============
PlayClear

Sub-state 0 settles the battle once; 1 runs the title, the slide and the
panel over the field; 2 and 3 close the curtain and leave.
==============
*/
void PlayClear() {
  switch (g.step) {
    case CLEAR_ENTER:
      EnterClear();
      [[fallthrough]];
    case CLEAR_SHOWN:
      DrawVictoriousField();
      RunPhases();
      DrawBlind(1);
      break;
    case CLEAR_TO_HERO:
    case CLEAR_TO_NEXT:
      Leave(g.step);
      break;
    default:
      break;
  }
}

void PlayClear_KeyPress() {
  if (g.step != CLEAR_SHOWN || g.resultStep != CLEAR_PANEL) return;
  if (swKey == KEY_CLEAR_NEXT) {
    SetGameStep(CLEAR_TO_NEXT);
  } else if (swKey == KEY_CLEAR_HERO && !IsFirstBattle()) {
    SetGameStep(CLEAR_TO_HERO);
  }
}

void Gp_PlayClear() { PlayClear(); }
void Gp_PlayClear_KeyPress() { PlayClear_KeyPress(); }
