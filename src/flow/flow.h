// flow.h — a battle as a run of screens: starting or loading a game, the
// set-up, the play screen's per-frame update, drawing, buttons and field
// touches, the pause menu, the battle music; and the screen functions of
// the screens that follow a battle and run between battles.
#pragma once

#include "render/button_keys.h"

struct _OBJECT;

constexpr int kHudStrip = 54;      // the bottom strip of the screen belongs to the HUD

// Pause menu sub-states.
enum PauseStep : int { PAUSE_OPEN = 0, PAUSE_SHOWN = 1, PAUSE_EXIT = 2, PAUSE_RESTART = 3 };

// Battle set-up and play.
void InitGame();                 // progress, battle and player cleared to a fresh game
void NewGame();                  // InitGame, then the first battle
void LoadGame();                 // InitGame, then the save file
void MoveNextMap(int mapIndex, int subIndex, int unused0, int unused1);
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
void Gp_HeroMenu();
void Gp_HeroMenu_KeyPress();
void Gp_TroopsMenu();
void Gp_TroopsMenu_KeyPress();
void Gp_WorldMap();
void Gp_WorldMap_KeyPress();
void Gp_GameOver();
void Gp_GameOver_KeyPress();
