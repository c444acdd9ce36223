// autoplay_internal.h — the built-in player's pieces, shared by its files:
//   autoplay.cpp           taps, the button finder, the one-battle run and
//                          the program's entry points
//   autoplay_battle.cpp    the battle player: skills, troops, flags, drops,
//                          the heal item, the revival
//   autoplay_menus.cpp     the screens between battles: title, story, world
//                          map, champion and troops menus, clear, defeat
//   autoplay_campaign.cpp  the campaign driver: one line a battle, the CSV
//                          report, the five-losses stop, the last line
// Everything taps through the same input queue a person's finger uses.
#pragma once

#include "render/touch.h"

// ---------------------------------------------------------------------------
// Taps
// ---------------------------------------------------------------------------

void Bot_Tap(float x, float y);
// The button of a key that the last drawn frame registered and that takes
// a tap at its centre (the topmost one there), or none.
const MBtnEntry* Bot_FindButton(int key);
bool Bot_TapButton(int key);
// The running lesson followed as a new player would; true when it took the
// decision (autoplay_campaign.cpp).
bool Bot_FollowLesson();
// The button of the key tapped at any point of it that no other button
// covers (a bar half under another); its centre when none is free.
bool Bot_TapButtonAnywhere(int key);
bool Bot_IsOnAnyButton(float x, float y);

// ---------------------------------------------------------------------------
// The battle player (autoplay_battle.cpp)
// ---------------------------------------------------------------------------

// A new battle: the plans of the last one are forgotten.
void BattleBot_Begin();
// One decision, one tap at most, while the battle runs.
void BattleBot_Think(long frame);
// The yes/no question over a battle: the revival is taken, anything else refused.
void BattleBot_AnswerPopup();
// The score of a clear as the clear screen will count it; scoreBefore is
// the stage's best score when the battle began.
int BattleBot_ScoreOfClear(int scoreBefore);

// ---------------------------------------------------------------------------
// The screens between battles (autoplay_menus.cpp)
// ---------------------------------------------------------------------------

// Forgets what the menus were doing (a new run).
void MenuBot_Reset();
// One decision on the screen shown, when it is one of the screens between
// battles; false when the state is not one it plays.
bool MenuBot_Think(long frame);
// The stage the world map should go to: the lowest open stage of the first
// campaign not yet cleared, 1..30; 0 when every one is cleared.
int MenuBot_NextStage();

// ---------------------------------------------------------------------------
// The campaign driver (autoplay_campaign.cpp)
// ---------------------------------------------------------------------------

bool Campaign_Enabled();
void Campaign_Frame(long framesRun);
