// screens.h — the screens the state table runs itself: the start of a
// game, the battle set-up and battle steps, and the alarm as a screen.
#pragma once

#include "flow/front_screens.h"

// Start of a game (state 5), battle set-up (state 6), battle (state 8).
void Gp_StartGame();
void Gp_StartGame_KeyPress();
void Gp_LoadGame();
void Gp_Play();
void Gp_Play_KeyPress();

// The alarm as a screen of its own (state 20).
void Gp_Alarm();
void Gp_Alarm_KeyPress();

// Short name of a screen state for logs and summaries ("title"), "none"
// for an empty slot.
const char* GameStateName(int state);
