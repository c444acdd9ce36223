// pause_menu.cpp — the pause menu over a frozen battle: the danger overlay,
// the sound toggle, resume, restart and exit; leaving a battle always
// reloads the saved progress.
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/render.h"
#include "flow/front_screens.h"
#include "render/screen.h"
#include "render/touch.h"
#include "render/sound_ids.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Draws the paused battle without advancing it and steers the player back to play, to a restart or
// to the title. Gp_PlayMenu runs by g.step: opening falls into the shown step, and a yes-answer
// moves it to a leaving step. There LeaveBattle is called frame after frame until the curtain has
// closed, and only then reloads progress and changes state. Gp_PlayMenu_KeyPress opens the
// questions but does not leave the battle itself.
constexpr int kLowHealthEvery = 96;
constexpr int kHalfHealthEvery = 72;
constexpr int kNormalFrame = 4;
constexpr int kPanelW = 200;
constexpr int kPanelH = 150;
constexpr int kButtonW = 160;
constexpr int kButtonH = 32;
constexpr const char* kRestartQuestion = "Do you want to restart this stage?";
constexpr const char* kExitQuestion = "Do you want to exit this stage?";

// The answers close the question themselves, then leave the battle.
void AnswerRestart(int) {
  InitSelect();
  SetGameStep(PAUSE_RESTART);
}
void AnswerExit(int) {
  InitSelect();
  SetGameStep(PAUSE_EXIT);
}

// A red wash over the battle while the champion is down or hurt.
void DrawDanger() {
  const _AVATAR* champion = GetChampionAvt();
  int transparency = 0;
  // This test comes first because the champion pointer may be null, and a downed champion gets a
  // steady wash without sound.
  if (stBattle.championDown) {
    transparency = 64;
  } else if (champion != nullptr && champion->maxHp > 0.0f) {
    // The bounds are strict: with maxHp 200, hp 49 takes this branch, hp 50 takes the next one and
    // hp 100 gives no wash. Here the value cycles through 128, 132, 136 and 140 with swFrame; the
    // next branch runs from 192 to 248 in steps of 8.
    if (champion->hp < champion->maxHp / 4) {
      transparency = 128 + 4 * (swFrame % 4);
      if (swFrame % kLowHealthEvery == 0) PlayFXSound(kSoundLowHealth);
    } else if (champion->hp < champion->maxHp / 2) {
      transparency = 192 + 8 * (swFrame % 8);
      if (swFrame % kHalfHealthEvery == 0) PlayFXSound(kSoundHalfHealth);
    }
  }
  if (transparency == 0) return;
  SetAlpha(transparency);
  SetColorRGB(255, 0, 0);
  FillRect(0.0f, 0.0f, static_cast<float>(scrWidth), static_cast<float>(scrHeight));
  // The alpha setting outlasts the call, so it is put back for whatever is drawn next.
  SetAlpha(0);
}

void DrawPauseButton(int y, int key, const char* label) {
  const int x = scrCx - kButtonW / 2;
  SetColorRGB(96, 72, 48);
  FillRect(static_cast<float>(x), static_cast<float>(y), kButtonW, kButtonH);
  SetFontColorRGB(255, 240, 200);
  DrawStr(static_cast<float>(scrCx), static_cast<float>(y + kButtonH / 2), GetLocalString(label), 1);
  // The touch area repeats the filled rectangle exactly, so what is seen is what answers.
  MakeMBtn(x, y, kButtonW, kButtonH, key, nullptr, nullptr);
}

void DrawPausePanel() {
  const int top = scrCy - kPanelH / 2;
  SetAlpha(96);
  SetColorRGB(24, 18, 14);
  FillRect(static_cast<float>(scrCx - kPanelW / 2), static_cast<float>(top), kPanelW, kPanelH);
  SetAlpha(0);
  DrawPauseButton(top + 10, KEY_RESUME, "Resume");
  // Stage 0 offers no restart, and the key handler refuses it too. Exit keeps its place, leaving a
  // gap. Rows are 48 apart: a 32-high button and a 16 gap.
  if (gm.stage != 0) DrawPauseButton(top + 58, KEY_RESTART, "Restart");
  DrawPauseButton(top + 106, KEY_EXIT, "Exit");
}

// Leaves the battle once the curtain has closed.
void LeaveBattle(int nextState) {
  if (DrawBlind(0) == 0) return;
  // The battle may have been running at the fast frame setting, which must not carry over into the
  // next screen.
  SetGameFrame(static_cast<float>(kNormalFrame));
  LoadGame();
  // The world map is freed only on the way to the title; a restart keeps it.
  if (nextState == GS_TITLE) FreeWorldMap();
  SetGameState(nextState);
}

}  // namespace

/*
==============
Gp_PlayMenu
==============
*/
void Gp_PlayMenu() {
  switch (g.step) {
    case PAUSE_OPEN:
      CloseAlarm();
      SetGameStep(PAUSE_SHOWN);
      [[fallthrough]];
    case PAUSE_SHOWN:
      SetCamLock(1);
      // RenderGame draws without PlayGame's updates, which keeps the battle still. The question is
      // drawn after the panel so that it lies on top, and the curtain goes over both.
      RenderGame();
      DrawDanger();
      PlayOptionSound();
      DrawPausePanel();
      // PlayGame, which otherwise keeps the battle music going, is not called here.
      ManagerPlayBGM();
      DrawSelect();
      DrawBlind(1);
      break;
    case PAUSE_EXIT:
      // The field stays visible behind the closing curtain, and it is drawn before LeaveBattle can
      // free the map.
      RenderGame();
      LeaveBattle(GS_TITLE);
      break;
    case PAUSE_RESTART:
      RenderGame();
      LeaveBattle(GS_HERO);
      break;
    default:
      break;
  }
}

/*
==============
Gp_PlayMenu_KeyPress
==============
*/
void Gp_PlayMenu_KeyPress() {
  // Once leaving has begun keys are ignored, so the destination cannot change while the curtain
  // closes.
  if (g.step == PAUSE_RESTART || g.step == PAUSE_EXIT) return;
  if (KeySelect() != 0) return;

  switch (swKey) {
    case KEY_RESUME:
      SetCamLock(0);
      SetGameState(GS_PLAY);
      break;
    case KEY_RESTART:
      if (gm.stage == 0) return;
      OpenSelect(kRestartQuestion, AnswerRestart, CloseSelect);
      break;
    case KEY_EXIT:
      OpenSelect(kExitQuestion, AnswerExit, CloseSelect);
      break;
    case KEY_OPTIONS_SOUND:
      KeyOption();
      // Returns past the click below because ToggleSound plays its own.
      return;
    default:
      return;
  }
  PlayFXSound(kSoundClick);
}
