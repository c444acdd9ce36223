// flow.h — a battle as a run of screens: set-up, per-frame play, the touch
// on the field, the pause menu, clear, defeat and the ending; and the screen
// functions of the menus that run between battles.
#pragma once

// Battle set-up and play.
void NewGame();                  // progress reset to a fresh game
void LoadGame();                 // progress read from the save file
void MoveNextMap(int mapIndex, int a, int b, int c);
void SetGame();                  // prepares the battle and enters the battle screen
void PlayGame();                 // one frame of battle logic
void RenderGame();               // draws the field, objects, effects, fog and HUD
void TouchGame();                // a touch on the battlefield
void KeyGame();                  // a button of the battle screen
void PlayGameOverSec();          // the defeat screen's one-second beat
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
