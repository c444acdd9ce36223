// battle.h — the stage table, the battle record, the set-up of a battle,
// waves and spawn spots, the battle clock with clear and defeat.
//
//   stage.cpp    the stage table and its loading from the campaign's file
//   setup.cpp    the battle record, the four modes, Champion sections and
//                Infinity floors, the field
//   waves.cpp    spawn spots, leaders, timed waves, boss waves, section and
//                floor spawns
//   clock.cpp    the one-second and 0.2-second beats, the end tests
//   hooks.cpp    what the layers below read and call of the battle
//   record_changes.cpp  the changes other folders make to the battle record
#pragma once

#include <cstdint>

#include "player/battle_context.h"

struct _UNIT;

// ---------------------------------------------------------------------------
// The stage table
// ---------------------------------------------------------------------------

constexpr int kStageRecordSize = 168;
constexpr int kMaxStages = 120;
constexpr int kStageList0 = 12;
constexpr int kStageList1 = 8;
constexpr int kStageBossList = 8;
constexpr int kNoSpawnKind = 120;   // kinds from here on are never spawned
constexpr int kStageResource = 4;

// One stage of a campaign, exactly as it is stored in the stage file
// (168 bytes, little-endian, back to back).
struct StageRecord {
  uint8_t reserved[64];
  int32_t battleMode;
  int32_t mapWidth;
  int32_t enemyFlagKinds;
  int32_t gateHP;
  int32_t sectionBase;
  int32_t timeLimit;
  int32_t waveTotal;
  int32_t openingWaves;
  int32_t sectionStep;
  int32_t list0Count;
  int8_t list0[kStageList0];
  int32_t laterInterval;
  int32_t list1Count;
  int8_t list1[kStageList1];
  int32_t bossWaveMode;
  int32_t bossMarker;
  int32_t bossInterval;
  int32_t bossCount;
  int8_t bossList[kStageBossList];
  int32_t leaderKind;
  int32_t goldBudget;
  int32_t clearGold;
};
static_assert(sizeof(StageRecord) == kStageRecordSize, "the stage file's record layout");

// Loaded from the campaign's stage file; records beyond the loaded count
// keep what they held.
extern StageRecord g_dbStage[kMaxStages];
void ResetStageTable();   // no stage loaded

int LoadStageInfo(int campaign);       // 0, or the container's error
int GetStageBattleType(int stage);
// The motions a battle needs before it starts: the champion/troop rows 0-4
// and every enemy kind the stage can send.
void LoadHeroAvtMot();
void GoNextStage();

// ---------------------------------------------------------------------------
// The battle record
// ---------------------------------------------------------------------------

// The battle in progress. One static instance, zeroed by InitBattle at every
// set-up, by InitGame and by FinishBattle; nothing in it is saved. Its first
// part, the field context, is what the bodies below the battle read; the
// battle context around it is what the player reads.
struct BattleRecord : BattleContext {
  int32_t readyStep, readyFrame;
  StageRecord stage;
  uint8_t objectiveShown;
  float homeGateHP, homeGateMaxHP;
  float enemyGateHP, enemyGateMaxHP;
  int32_t gateAlarm;
  int32_t leaderKindAlive, leaderHP, leaderMaxHP;
  int32_t leadersHP, leadersMaxHP;
  int32_t section;
  int32_t sectionMaxLive;
  int32_t sectionSpawned;
  int32_t sectionLeft;
  int32_t timeLeft;
  int32_t spotCount;
  int32_t championKills;
  int32_t leadersKilled;
  int32_t enemiesMade;
  int32_t liveEnemies;
  int32_t liveAllies;
  int32_t troopsLost;
  int32_t dropAllowanceTimer;
  int32_t spiritPicked, goldPicked;
  int32_t wavesSent, waveList, waveInterval, waveTimer;
  int32_t bossWaveOn, bossWavesSent, bossPhase, bossTimer;
  int32_t bossMusic;
  int32_t warningTimer;
  uint8_t flagButtonShown;
  int32_t shopScroll;
  int32_t flagButtonFrame;
  int32_t shopCursor;
  int32_t shopCursorSaved;
  int32_t cols;
  int32_t floor;
  int32_t floorBossKind;
  int32_t floorBossCount;
  int32_t floorEnemiesLeft;
  int32_t floorSpawned;
};
extern BattleRecord stBattle;

// The battlefield a battle is asked to load and the one loaded, and how many
// stages the campaign's file holds past the first; kept from battle to
// battle, cleared with a new game. Owned by the battle set-up.
struct MapRequest {
  int32_t mapIndex;
  int32_t mapSubIndex;
  int32_t loadedMap;
  int32_t mapReload[3];
  int32_t stageCount;
};
extern MapRequest stMap;
void ResetMapRequest();
// A new game's first field, counted as already loaded.
void StartMapRequest(int mapIndex);
// The battle record cleared (the fog and the set-up's error log are reset
// with InitBattle).
void ResetBattleRecord();

// Hands the layers below the battle (bodies, units, magic, the player) the
// battle's field and battle contexts and the hooks through which they reach
// the battle and the player. Called once at start-up, and by the tests that
// run those layers.
void RegisterBattleHooks();

// What the player (through its battle hooks) and the flow change in the
// battle record (record_changes.cpp).
void SetFlagPick(uint8_t picked, int32_t kind);   // the flag chosen in the flag bar
void SetFlagBarOpen(uint8_t open);
// The shop over a screen: open or not, its selected entry and the entry kept
// while the gold dialog covers it.
void SetShopOpen(uint8_t open);
void SetShopCursor(int32_t cursor, int32_t saved);
void MarkObjectiveShown();
void MarkEntranceDone();
void RaiseGateAlarm(int32_t frames);
void SetGateSums(float homeHP, float homeMaxHP, float enemyHP, float enemyMaxHP);
void SetChampionAtHome(bool atHome);
void SetTroopLimit(int32_t limit);                 // the room refilled to it
void AddTroopPlaces(int32_t places);               // a command flag's places
// A command flag's places taken back, the limit never below `floor`.
void ReturnTroopPlaces(int32_t places, int32_t floor);
void TakeTroopRoom(float places);                  // one call onto the field
void StartTroopCooldown(int slot, int32_t seconds);
void ClearTroopState();                            // cooldowns, heroes, places in use
void NoteChampionDown();                           // one more death
void NoteChampionUp();
void StopCamFollow();
void SetCastLock(int32_t seconds);
void StartSkillCooldown(int slot, int32_t seconds, int32_t castLock);

// Set-up pieces, in the order SetGame calls them.
void InitBattle();          // zeroes the record and the fog
void FinishBattle();        // the same, when the defeat screen ends a battle
int LoadField(int mapX, int width);
void SetBattleType(int mode, int phase);
void SetBattleChampionMode(int section);
void SetBattleInfinityMode(int floor);
void GetInfinityBoss(int floor);
int SetMapIndex(int mapIndex, int subIndex);   // 0 when already loaded
// Requests a map and goes to the set-up screen, which sets the battle up.
void MoveNextMap(int mapIndex, int subIndex, int unused0, int unused1);
void DrawField();

// ---------------------------------------------------------------------------
// Spawn spots and waves
// ---------------------------------------------------------------------------

constexpr int kMaxRegenSpots = 512;
constexpr int kWaveCrowd = 100;       // above this many live enemies no wave work is done
constexpr int kWaveList0 = 0;
constexpr int kWaveList1 = 1;
constexpr int kWaveBossList = 2;

struct RegenSpot {
  uint8_t inUse;
  int32_t x;
  int32_t y;
};
extern RegenSpot stRegenSpot[kMaxRegenSpots];

void RandMakeRegenSpotAll();
void MakeRegenSpot(int x, int y);
void MakeStageLeaders();            // the leader or the floor's bosses, at set-up
void MakeWaveEnemy(int list, int x);
void RunWaveSec();
void RunWave();
void MakeEnemyInRegenSpot();
void MakeEnemyInRegenSpot_Infinity();
// A stage list entry as an enemy kind, or -1 when it names no row of the
// enemy table (an asset error, logged once).
int GetStageEnemyKind(int kind);
void ClearStageAssetErrors();   // at every set-up: each bad kind is reported once per battle

// ---------------------------------------------------------------------------
// The clock, clear and defeat
// ---------------------------------------------------------------------------

bool IsPlayGame();
void PlayBattle();          // the end test, once a frame
void PlayBattleSec();       // the one-second battle beat
void PlayBattleSysSec();    // the 0.2-second battle beat
bool IsBattleClear();
bool IsBattleGameOver();

// ---------------------------------------------------------------------------
// What the battle asks of the lessons (lessons.cpp)
// ---------------------------------------------------------------------------

// Whether a lesson is showing, and whether it holds the battle still; the
// tutorial registers its answers at start-up. Without them no lesson runs.
struct LessonQueries {
  int (*showing)();
  int (*holdsBattle)();
  int (*takesKey)();   // non-zero when the lesson took the key (or touch) first
  int (*play)();       // one step of the lessons; non-zero when one holds the screen
  void (*draw)();      // the running lesson's page over the screen
};
void SetLessonQueries(const LessonQueries& queries);
int LessonShowing();
int LessonHoldsBattle();
int LessonTakesKey();
int LessonPlay();
void LessonDraw();

