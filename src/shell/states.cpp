// states.cpp — the 21-slot table of screen states, changing state, and the
// start-of-game, battle set-up and battle screens that only call into the
// battle flow.
#include <cstring>

#include "battle/battle.h"
#include "flow/flow.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/render.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "tutorial/tutorial.h"

GameStateFn pGamePlay[kGameStateCount];
GameStateFn pGameKeyPress[kGameStateCount];

namespace {
// g.cursor in the start-of-game step: 1 starts a new game.
constexpr int kCursorNewGame = 1;

struct StateSlot {
  int state;
  const char* name;
  GameStateFn play;
  GameStateFn key;
};

const StateSlot kStateSlots[] = {
    {GS_LOGO, "logo", Gp_Logo, Gp_Logo_KeyPress},
    {GS_TITLE, "title", Gp_Title, Gp_Title_KeyPress},
    {GS_INTRO, "intro", Gp_IntroEvent, Gp_IntroEvent_KeyPress},
    {GS_ENDING, "ending", Gp_Ending, Gp_Ending_KeyPress},
    {GS_START, "start", Gp_StartGame, Gp_StartGame_KeyPress},
    {GS_LOAD, "load", Gp_LoadGame, nullptr},
    {GS_PLAY, "battle", Gp_Play, Gp_Play_KeyPress},
    {GS_PAUSE, "pause", Gp_PlayMenu, Gp_PlayMenu_KeyPress},
    {GS_CLEAR, "clear", Gp_PlayClear, Gp_PlayClear_KeyPress},
    {GS_HERO, "champion menu", Gp_HeroMenu, Gp_HeroMenu_KeyPress},
    {GS_TROOPS, "troops menu", Gp_TroopsMenu, Gp_TroopsMenu_KeyPress},
    {GS_WORLDMAP, "world map", Gp_WorldMap, Gp_WorldMap_KeyPress},
    {GS_GAMEOVER, "game over", Gp_GameOver, Gp_GameOver_KeyPress},
    {GS_ALARM, "alarm", Gp_Alarm, Gp_Alarm_KeyPress},
};
}  // namespace

void InitGameState(int state) {
  std::memset(pGamePlay, 0, sizeof(pGamePlay));
  std::memset(pGameKeyPress, 0, sizeof(pGameKeyPress));
  SetGameState(state);
  for (const StateSlot& slot : kStateSlots) {
    pGamePlay[slot.state] = slot.play;
    pGameKeyPress[slot.state] = slot.key;
  }
}

void GameKeyPress() {
  if (g.state < 0 || g.state >= kGameStateCount) return;
  if (pGameKeyPress[g.state]) pGameKeyPress[g.state]();
}

const char* GameStateName(int state) {
  for (const StateSlot& slot : kStateSlots) {
    if (slot.state == state) return slot.name;
  }
  return "none";
}

/*
==============
Gp_StartGame

The first frame after the title or the story: a new game goes straight
into the first battle; a saved one opens the world map once the first
stage has been cleared, and replays the first battle otherwise.
==============
*/
void Gp_StartGame() {
  if (g.step == 0) {
    DrawBlind(0);
    SetMenuCursor(IsSaveFile() ? 0 : kCursorNewGame);
    SetGameStep(2);
  } else if (g.step != 2) {
    return;
  }

  DrawBlind(0);
  SetMapIndex(0, 0);
  if (g.cursor == kCursorNewGame) {
    NewGame();
    SetGameState(GS_PLAY);
    return;
  }

  LoadGame();
  MoveNextMap(stMap.mapIndex, 0, 0, 0);
  if (gm.stageScore[1][0] > 1) {
    SetGameState(GS_WORLDMAP);
    SetDailyBonusDue(1);
  } else {
    SetStagePosition(1, 0);
    SetGameState(GS_LOAD);
  }
}

void Gp_StartGame_KeyPress() {}

void Gp_LoadGame() {
  SetGame();
  DrawBlind(0);
}

/*
==============
Gp_Play

One battle frame: logic, the picture, the popups over it, the end test and
the curtain; an endless battle sets up its next floor once one is done.
==============
*/
void Gp_Play() {
  PlayGame();
  RenderGame();
  if (stBattle.shopOpen) DrawStoreMenu(0, 0);
  DrawTutorial();
  DrawSelect();
  PlayBattle();
  DrawBlind(1);
  if (stBattle.mode == Infinity && stBattle.floorState == 3) SetGame();
}

void Gp_Play_KeyPress() { KeyGame(); }

void Gp_Alarm() { RenderAlarm(); }
void Gp_Alarm_KeyPress() { KeyAlarm(); }
