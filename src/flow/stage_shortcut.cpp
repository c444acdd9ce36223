// stage_shortcut.cpp — a new game started straight in the battle of one
// stage of the first campaign, for testers and modders: the pictures and
// sounds the front screens would have loaded are loaded here, and the
// objective message that waits for a tap is left out.
#include "battle/battle.h"
#include "flow/flow.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "render/screen.h"
#include "shell/engine/engine.h"
#include "units/slots.h"

namespace {

struct ImageSetFile {
  const char* file;
  int set;
  _IMAGE* images;
};

// Every shared picture set a battle and its overlays draw from.
const ImageSetFile kBattleSets[] = {
    {"play.mot", 0, imgNum},           {"play.mot", 1, imgNumIcon},     {"play.mot", 2, imgPlay},
    {"menu.mot", 0, imgMenu},          {"menu.mot", 1, imgMenuIcon},    {"menu.mot", 2, imgMenuIcon2},
    {"iconui.mot", 0, imgEnemyIcon},   {"iconui.mot", 1, imgItemIcon},  {"clear.mot", 0, imgClear},
    {"tutorial.mot", 0, imgTuto},      {"gameover.mot", 0, imgOver},    {"event.mot", 0, imgEvent},
};

constexpr int kLoadoutSlots = 5;
constexpr int kLoadoutGold = 3000;

// What a player a few stages in would bring: the first active skills and
// troop kinds learned and slotted, and gold enough to plant flags.
void GiveTesterLoadout() {
  for (int i = 0; i < kLoadoutSlots; ++i) {
    SetSkillLevel(kFirstActiveSkill + i, 1);
    InsertSkillSlot(kFirstActiveSkill + i);
    SetTroopLevel(i, 1);
    InsertTroopSlot(i);
  }
  AddGold(kLoadoutGold);
  SyncGold();
}

}  // namespace

/*
==============
StartStageBattle

Returns 0 with the battle of that stage on screen, or -1 when the first
campaign's stage file has no such stage.
==============
*/
int StartStageBattle(int stage, bool loadout) {
  GameStart();
  for (const ImageSetFile& s : kBattleSets) M_LoadImageAllFromMotFile(s.file, s.set, s.images, kImageSetCap);
  LoadSoundRes();

  InitGame();
  if (LoadStageInfo(gm.campaign) != 0 || stage < 0 || stage > stMap.stageCount) {
    Eng_Log("no stage %d in campaign %d", stage, gm.campaign);
    return -1;
  }
  SetStagePosition(gm.campaign, stage);
  if (loadout) GiveTesterLoadout();
  SetGame();
  // A shortcut run is often headless with no one to tap the objective
  // away: the battle starts without it, and without the lessons of a first
  // game, which are counted as done.
  MarkObjectiveShown();
  for (int lesson = kFirstLesson; lesson <= kLastLesson; ++lesson) SetTutorialDone(lesson, 1);
  SetBlind(1);
  return 0;
}
