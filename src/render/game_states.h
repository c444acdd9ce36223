// game_states.h — the screen states of the shell's 21-slot state table
// (g.state). Slots without a name are unused and run nothing.
//
// Header only and without includes: every layer may use it.
#pragma once

constexpr int kGameStateCount = 21;

enum GameStateId : int {
  GS_LOGO = 0,
  GS_TITLE = 2,
  GS_INTRO = 3,
  GS_ENDING = 4,
  GS_START = 5,
  GS_LOAD = 6,
  GS_PLAY = 8,
  GS_PAUSE = 9,
  GS_CLEAR = 10,
  GS_HERO = 11,
  GS_TROOPS = 12,
  GS_WORLDMAP = 15,
  GS_GAMEOVER = 19,
  GS_ALARM = 20,
};
