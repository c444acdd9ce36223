// flow.h — a battle as a run of screens: starting or loading a game, the
// set-up, the play screen's per-frame update, drawing, buttons and field
// touches, the pause menu, the battle music; and the screen functions of
// the screens that follow a battle and run between battles.
#pragma once

#include <cstdint>

#include "render/button_keys.h"

struct _OBJECT;

constexpr int kHudStrip = 54;      // the bottom strip of the screen belongs to the HUD

// Pause menu sub-states.
enum PauseStep : int { PAUSE_OPEN = 0, PAUSE_SHOWN = 1, PAUSE_EXIT = 2, PAUSE_RESTART = 3 };

// Battle set-up and play.
void InitGame();                 // progress, battle and player cleared to a fresh game
void NewGame();                  // InitGame, then the first battle
void LoadGame();                 // InitGame, then the save file
void SetGame();                  // prepares the battle and enters the battle screen
void PlayGame();                 // one frame of battle logic
void RenderGame();               // draws the field, objects, effects, fog and HUD
void TouchGame();                // a touch on the battlefield
void KeyGame();                  // a button of the battle screen
void ManagerPlayBGM();           // the battle music
// A new game started straight in one stage's battle (the --stage option):
// 0, or -1 when the first campaign has no such stage.
// With loadout, the battle starts with a tester's army in the slots.
int StartStageBattle(int stage, bool loadout = false);

// The screens after a battle.
void PlayGameOverSec();          // the defeat screen's one-second beat
constexpr int kRevivalPrice = 200;   // gold for the champion's instant revival
void SelectRevival(int answer);  // yes to the revival offer
void DrawLoading();              // the loading screen

// Per-frame and key functions of the screens after the title.
void Gp_Ending();
void Gp_Ending_KeyPress();
void Gp_PlayMenu();
void Gp_PlayMenu_KeyPress();
void Gp_PlayClear();
void Gp_PlayClear_KeyPress();
void Gp_GameOver();
void Gp_GameOver_KeyPress();

// ---------------------------------------------------------------------------
// The clear screen (state 10), the defeat screen (state 19), the ending
// (state 4)
// ---------------------------------------------------------------------------

// Clear sub-states.
enum ClearStep : int { CLEAR_ENTER = 0, CLEAR_SHOWN = 1, CLEAR_TO_HERO = 2, CLEAR_TO_NEXT = 3 };
// Phases of the shown clear screen: the title drops in, the panel slides
// down, the panel waits for a button.
enum ClearPhase : int { CLEAR_TITLE = 0, CLEAR_SLIDE = 1, CLEAR_PANEL = 2 };
// Defeat sub-states, and its overlay steps.
enum DefeatStep : int { DEFEAT_ENTER = 0, DEFEAT_SHOWN = 1, DEFEAT_LEAVE = 2 };
constexpr int kOverlayPlaying = -1;   // the battle plays on under the red
constexpr int kOverlayPanel = 2;      // the battle stands still under the panel
// Ending sub-states.
enum EndingStep : int { ENDING_ENTER = 0, ENDING_SHOWN = 1, ENDING_LEAVE = 2 };
constexpr int kEndingPictures = 4;

// How a battle was lost.
enum GameOverType : int { DEFEAT_CHAMPION_FELL = 0, DEFEAT_TIME_OUT = 1, DEFEAT_GATE_FELL = 2 };

// What the clear screen worked out on its first frame.
extern int32_t g_RewardGold;
extern int32_t g_totalScore;
extern int32_t g_gameOverType;

// The defeat screen's overlay and the ending's pictures: the step (overlay
// step, or the picture shown), the frame within it, the seconds the defeat
// screen has shown with no menu open, and whether a tap goes on.
struct OverlayRecord {
  int32_t step;
  int32_t frame;
  int32_t seconds;
  int32_t touch;
};
extern OverlayRecord ov;
// The results and the overlay cleared (a new game).
void ResetResultScreens();

// The clear's sums, paid and recorded once on its first frame: the next
// stage opened, the reward gold (only on a stage's first clear), the score
// and the best score kept.
void SettleClear();
void PlayClear();
void PlayClear_KeyPress();
void DrawClear_Result(int x, int y);

void RenderGameOver();
void KeyGameOver();

void RenderEnding();
void KeyEnding();
void DrawEnding(int picture);
// The lines inside the defeat panel whose top-left corner is at (x, y).
void DrawDefeatDetails(int x, int y);
