// records.cpp — the one table of the game's global records and their resets.
#include "shell/records.h"

#include <iterator>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "battle/fog.h"
#include "effects/effects.h"
#include "flow/flow.h"
#include "items/items.h"
#include "magic/magic.h"
#include "menus/menus.h"
#include "player/bullets.h"
#include "player/champion.h"
#include "player/flags.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "tutorial/tutorial.h"
#include "units/slots.h"
#include "units/units.h"
#include "world/world.h"

namespace {

// Clears the game's global state through one ordered table, so that start-up, a new game and a
// battle differ only in how many rows they select. Rows run from top to bottom, which makes
// position matter: gm is reset before gm slots, so InitHeroSlotAll has the last word on the slot
// fields inside gm. Those fields are counted in both rows, so a sum of the sizes counts them
// twice. A size of 0 marks a row that gives no byte count; its reset still runs.
const RecordEntry kRecords[] = {
    // name           owner        size                    reset              scope
    {"mg",            "render",    sizeof(mg),             ResetMainRecord,   RecordScope::Startup},
    {"g_Texture",     "render",    sizeof(g_Texture),      ResetTextureTable, RecordScope::Startup},
    {"mTouch",        "render",    sizeof(mTouch),         ResetTouch,        RecordScope::Startup},
    {"Cam",           "world",     sizeof(Cam),            InitCam,           RecordScope::Startup},
    {"mm",            "world",     sizeof(mm),             InitMap,           RecordScope::Startup},
    {"Alarm",         "render",    sizeof(Alarm),          InitAlarm,         RecordScope::Startup},
    {"playRec",       "progress",  sizeof(playRec),        ResetPlayRecord,   RecordScope::Startup},
    {"tutorial",      "tutorial",  0,                      InitTutorial,      RecordScope::Startup},
    {"g_dbStage",     "battle",    sizeof(g_dbStage),      ResetStageTable,   RecordScope::Startup},
    {"SlotSkill",     "units",     sizeof(SlotSkill),      ResetSlotSkills,   RecordScope::Startup},
    {"g",             "render",    sizeof(g),              ResetShellRecord,  RecordScope::Game},
    {"stMap",         "battle",    sizeof(stMap),          ResetMapRequest,   RecordScope::Game},
    {"drop history",  "units",     0,                      ResetDropHistory,  RecordScope::Game},
    {"gm",            "progress",  sizeof(gm),             ResetProgress,     RecordScope::Game},
    {"troops page",   "menus",     0,                      ResetTroopsMenu,   RecordScope::Game},
    {"results",       "flow",      sizeof(ov),             ResetResultScreens, RecordScope::Game},
    {"gsChamp",       "menus",     sizeof(gsChamp),        ResetChampMenu,    RecordScope::Game},
    {"gm slots",      "units",     sizeof(gm.skillSlot) + sizeof(gm.troopSlot), InitHeroSlotAll, RecordScope::Game},
    {"world map",     "menus",     sizeof(sortEnemy),      ResetWorldMap,     RecordScope::Game},
    {"shop",          "menus",     0,                      ResetShopMenus,    RecordScope::Game},
    {"stBattle",      "battle",    sizeof(stBattle),       ResetBattleRecord, RecordScope::Battle},
    {"stFog FogMap",  "battle",    sizeof(stFog) + sizeof(FogMap), InitFogAll, RecordScope::Battle},
    {"kind errors",   "battle",    0,                      ClearStageAssetErrors, RecordScope::Battle},
    {"AvtMotDB",      "avatar",    sizeof(AvtMotDB),       ResetAvtMotDB,     RecordScope::Battle},
    {"SortObj",       "world",     sizeof(SortObj),        InitObjPtr,        RecordScope::Battle},
    {"FX",            "effects",   sizeof(FX),             InitFXAll,         RecordScope::Battle},
    {"stParticle",    "effects",   sizeof(stParticle),     InitParticleAll,   RecordScope::Battle},
    {"UIFX",          "effects",   sizeof(UIFX),           InitUIFX,          RecordScope::Battle},
    {"stUnit",        "units",     sizeof(stUnit),         InitUnitAll,       RecordScope::Battle},
    {"Magic",         "magic",     sizeof(Magic),          InitMagicAll,      RecordScope::Battle},
    {"drops",         "items",     sizeof(stDropItem),     InitDropItemAll,   RecordScope::Battle},
    {"pm",            "player",    sizeof(pm),             InitPlayer,        RecordScope::Battle},
    {"stTower",       "player",    sizeof(stTower),        InitTowerAll,      RecordScope::Battle},
    {"stBullet",      "player",    sizeof(stBullet),       InitBulletAll,     RecordScope::Battle},
    {"SelMenu",       "render",    sizeof(SelMenu),        InitSelect,        RecordScope::Startup},
    {"MBtn",          "render",    sizeof(MBtn),           InitMBtn,          RecordScope::Startup},
};

}  // namespace

// Writes through count without a test, so the caller must pass a valid pointer. The number comes
// from the array itself and follows when a row is added or removed. The returned rows are static
// and read-only: they stay valid for the whole run and must not be freed.
const RecordEntry* RecordTable(int* count) {
  *count = static_cast<int>(std::size(kRecords));
  return kRecords;
}

// InitShell calls this with Startup and Main then calls it with Game, so Game and Battle rows are
// reset twice during start-up. Startup rows are left alone by the second pass, which is why the
// language and window size put into mg between the two calls survive it.
void ResetRecords(RecordScope scope) {
  // The loop has to visit the whole table, because the rows are not sorted by scope: SelMenu and
  // MBtn are Startup rows placed after the Battle ones.
  for (const RecordEntry& record : kRecords) {
    // Relies on RecordScope rising from the widest scope to the narrowest. Startup selects all 36
    // rows, Game the 24 from g to stBullet, Battle the 14 from stBattle to stBullet. The pointer
    // is called untested, so every row needs a reset function.
    if (record.scope >= scope) record.reset();
  }
}
