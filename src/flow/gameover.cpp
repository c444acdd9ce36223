// gameover.cpp — the defeat screen: the defeat recorded once, the battle
// playing on under a red wash with the banner of how it was lost, then the
// defeat panel over the still field until a tap; the first battle of all is
// fought again, any other leads back to the world map.
#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/touch.h"
#include "resources/image.h"
#include "shell/host/host.h"
#include "units/units.h"

namespace {

constexpr int kNormalFrame = 4;
constexpr int kDefeatMusic = 4;
constexpr int kChampionOverlayFrames = 49;
constexpr int kOverlayFrames = 48;
constexpr int kPulseBase = 100;    // transparency of the pulsing wash
constexpr int kPulseStep = 8;
constexpr int kStrongRed = 24;     // transparency of the strong wash
constexpr int kBannerAboveCentre = 72;
constexpr int kTouchBelowCentre = 108;
constexpr int kBlinkFrames = 4;
constexpr int kCentredText = 1;   // DrawStr: translated and centred
constexpr float kTitleDrop = 2.0f;   // the title sits on the panel's top edge
constexpr int kFirstMap = 1;
constexpr int kFirstCampaign = 1;

const char* const kReports[] = {"Dead", "TimeOut", "GameOver"};

int DefeatType() {
  _AVATAR* champion = GetChampionAvt();
  if (champion == nullptr || champion->hp <= 0.0f) return DEFEAT_CHAMPION_FELL;
  if (stBattle.mode == Champion && stBattle.timeLeft == 0) {
    // Out of time, the champion falls where it stands.
    AddAvtHP(champion, -champion->hp);
    return DEFEAT_TIME_OUT;
  }
  return DEFEAT_GATE_FELL;
}

void EnterDefeat() {
  Record_Fail();
  SetGameFrame(static_cast<float>(kNormalFrame));
  SetGameState(GS_GAMEOVER);
  CloseAlarm();
  StopBGM();
  PlayFXSound(kSoundDefeat);
  SetGameStep(DEFEAT_SHOWN);
  ov = OverlayRecord{};
  ov.step = kOverlayPlaying;

  g_gameOverType = DefeatType();
  UploadGS(0, gm.stage, stBattle.seconds, GetGold(), 0, 0, 0, 0, kReports[g_gameOverType], 0, nullptr);
}

void WashRed(int transparency) {
  SetColorRGB(170, 0, 0);
  SetAlpha(transparency);
  FillRect(0.0f, 0.0f, static_cast<float>(scrWidth), static_cast<float>(scrHeight));
  SetAlpha(0);
}

// The two halves of a banner meet at the centre, 72 pixels above it.
void DrawBanner(int type) {
  const int left = pic::clear::kDefeatBanner + 2 * type;
  const float x = static_cast<float>(scrCx), y = static_cast<float>(scrCy - kBannerAboveCentre);
  M_CopyImage(x, y, IMG_ARGS(imgClear[left]));
  M_CopyImage(x, y, IMG_ARGS(imgClear[left + 1]));
}

// The battle still running under the wash; the panel follows once the
// overlay has run its frames.
void PlayOn() {
  PlayGame();
  RenderGame();
  const bool championMode = stBattle.mode == Champion;
  if (championMode) {
    WashRed(kPulseBase + kPulseStep * (ov.frame % 4));
    DrawBanner(g_gameOverType);
  } else {
    WashRed(kStrongRed);
    if (g_gameOverType == DEFEAT_GATE_FELL) DrawBanner(DEFEAT_GATE_FELL);
  }
  ++ov.frame;
  if (ov.frame >= (championMode ? kChampionOverlayFrames : kOverlayFrames)) ov.step = kOverlayPanel;
}

void DrawPanel() {
  const _IMAGE& piece = imgOver[pic::over::kDefeatPanel];
  const float x = static_cast<float>(scrCx - piece.w);
  const float y = static_cast<float>(scrCy - piece.h);
  M_CopyImage(x, y, IMG_ARGS(piece));
  M_CopyImage(x + static_cast<float>(piece.w), y, IMG_ARGS(imgOver[pic::over::kDefeatPanel + 1]));
  M_CopyImage(x, y + static_cast<float>(piece.h), IMG_ARGS(imgOver[pic::over::kDefeatPanel + 2]));
  M_CopyImage(x + static_cast<float>(piece.w), y + static_cast<float>(piece.h),
              IMG_ARGS(imgOver[pic::over::kDefeatPanel + 3]));
  M_CopyImage(static_cast<float>(scrCx), y + kTitleDrop, IMG_ARGS(imgOver[pic::over::kDefeatTitle]));
  DrawDefeatDetails(static_cast<int>(x), static_cast<int>(y));
}

void ShowPanel() {
  RenderGame();
  WashRed(kStrongRed);
  DrawPanel();
  if ((swFrame / kBlinkFrames) % 2 == 0) {
    SetFontColorRGB(255, 240, 220);
    DrawStr(static_cast<float>(scrCx), static_cast<float>(scrCy + kTouchBelowCentre), "Touch the screen.", kCentredText);
  }
  ov.touch = 1;
  MakeMBtn(0, 0, scrWidth, scrHeight, KEY_TOUCH_SCREEN, nullptr, nullptr);
  PlayBGM(kDefeatMusic);
}

void LeaveDefeat() {
  RenderGame();
  WashRed(kStrongRed);
  DrawPanel();
  const bool firstBattle = gm.campaign == kFirstCampaign && gm.stage == 0;
  FinishBattle();
  MoveNextMap(kFirstMap, 0, 0, 0);
  Save(0);
  if (!firstBattle) SetGameState(GS_WORLDMAP);
}

}  // namespace

/*
==============
RenderGameOver
==============
*/
void RenderGameOver() {
  switch (g.step) {
    case DEFEAT_ENTER:
      EnterDefeat();
      [[fallthrough]];
    case DEFEAT_SHOWN:
      if (ov.step < kOverlayPanel) {
        PlayOn();
      } else {
        ShowPanel();
      }
      DrawBlind(1);
      break;
    case DEFEAT_LEAVE:
      LeaveDefeat();
      break;
    default:
      break;
  }
}

void KeyGameOver() {
  if (g.step != DEFEAT_SHOWN) return;
  if (stBattle.shopOpen) {
    KeyStoreMenu();
    return;
  }
  if (ov.touch != 0 && swKey == KEY_TOUCH_SCREEN) {
    PlayFXSound(kSoundTouchOn);
    SetGameStep(DEFEAT_LEAVE);
  }
}

// The seconds the defeat screen has been looked at, menus aside.
void PlayGameOverSec() {
  if (stBattle.shopOpen || g.rewardOpen) return;
  ++ov.seconds;
}

void Gp_GameOver() { RenderGameOver(); }
void Gp_GameOver_KeyPress() { KeyGameOver(); }
