// flags.h — the structures of the field: flag spots, flags, gates, boxes and
// the endless mode's chest, in the order a battle uses them:
//   flag_table.cpp    the flag table dbTower and its descriptions
//   flags.cpp         the flag records: making, removing, lookups
//   flag_setup.cpp    gates, spots, boxes and the chest at set-up
//   flag_build.cpp    planting a flag bought with gold
//   flag_effects.cpp  the per-frame work of every structure, falling
//   gates.cpp         the gates: keeper healing, the gate sums
//   flag_hits.cpp     blows and magic against structures
//   flag_draw.cpp     drawing structures, raising, the chest's opening
//   flag_bar.cpp      the flag bar and the flag information box of the HUD
#pragma once

#include <cstdint>

#include "player/towers.h"
#include "world/objects.h"

// ---------------------------------------------------------------------------
// The flag table
// ---------------------------------------------------------------------------

// Kinds of structure (the table's type column).
enum TowerType : int32_t {
  TOWER_SPOT = 0,
  TOWER_GATE = 1,
  TOWER_COMMAND = 2,   // value: troop places added
  TOWER_HEAL = 3,      // value: HP per second to the champion in range
  TOWER_SPIRIT = 4,    // value: SP per second to the champion anywhere
  TOWER_DEFENSE = 5,   // a wall: only absorbs blows
  TOWER_FIRE = 6,      // attack flags 6..9 fire bullet kinds 0..3
  TOWER_ICE = 7,
  TOWER_POISON = 8,
  TOWER_STORM = 9,
  TOWER_BOX = 10,      // boxes and the endless mode's chest
};

constexpr int kTowerNameLen = 48;

// One row of the flag table, fixed in the program.
struct TowerRow {
  int32_t type;
  int32_t sprite;     // imgPlay picture
  int32_t value;
  int32_t interval;   // seconds
  int32_t range;      // pixels
  int32_t hp;
  int32_t spirit;     // kept with the row, never read
  int32_t gold;       // price to plant
  char name[kTowerNameLen];
};

constexpr int kTowerRows = 28;
extern const TowerRow dbTower[kTowerRows];

// Rows the game places by name.
constexpr int kRowSpot = 0;
constexpr int kRowHomeGate = 1;
constexpr int kRowFirstPlantable = 2;   // flag kind k is row k + 2
constexpr int kPlantableKinds = 12;     // rows 2..13
constexpr int kRowEnemyGate = 20;
constexpr int kRowFirstEnemyFlag = 22;  // rows 22..25
constexpr int kEnemyFlagRows = 4;
constexpr int kRowBox = 26;
constexpr int kRowChest = 27;
static_assert(kRowFirstPlantable + kPlantableKinds <= kTowerRows, "plantable rows lie in the table");
static_assert(kRowFirstEnemyFlag + kEnemyFlagRows <= kTowerRows, "enemy flag rows lie in the table");

// Table columns of a row; 0 (or "") for a row the table does not hold.
int GetTowerDBSprite(int row);
int GetTowerDBGold(int row);
const char* GetTowerDBName(int row);
// The flag information box's text of a row with its numbers filled in,
// translated; returns the length written.
int GetTowerDBDesc(int row, char* out, int cap);

// ---------------------------------------------------------------------------
// The flag records
// ---------------------------------------------------------------------------

constexpr int kMaxTowers = 64;
constexpr int kNoTower = -1;
constexpr int kSidePlayer = 0;
constexpr int kSideEnemy = 1;
constexpr int kBoxOpened = 10;          // state of a box once opened
constexpr int kRaiseSeconds = 25;
constexpr int kRuinSeconds = 30;

// Chest stages (struck).
enum ChestStage : int32_t { CHEST_CLOSED = 0, CHEST_OPENING = 1, CHEST_BURSTING = 2 };
// Box contents (boxKind).
enum BoxKind : int32_t { BOX_HEALTH = 1, BOX_SPIRIT = 2, BOX_GOLD = 3 };

// One structure of the field. The table is cleared at every battle set-up
// (InitTowerAll); records are taken first-free and cleared by DelTower. The
// record's index is its world object's owner value.
struct _TOWER {
  uint8_t inUse;
  uint8_t isBase;         // a gate placed at set-up
  uint8_t raising;        // an enemy flag still being raised
  uint32_t madeNo;        // order of making; a flag planted during the flag step first acts on the next frame
  int32_t index;
  int32_t side;           // 0 the player's, 1 the enemy's (the player may strike it)
  int32_t state;          // kBoxOpened once a box has been opened
  int32_t row;
  TowerRow db;            // a copy of the row it was made from
  float hp, maxHp;
  int32_t secondCount;    // seconds toward the next shot
  int32_t raiseProgress, raiseTime;
  int32_t ruinTime;       // seconds left as a ruin
  int32_t hitCooldown;    // frames before it can be struck again
  int32_t flashFrames;
  int32_t animCounter;
  _OBJECT object;
  float lastSecond;
  float newSecond;        // 1 in the first frame of a battle second
  int32_t spotFlag;       // spots: index of the flag planted on it, or kNoTower
  int32_t struck;         // the chest: a ChestStage
  int32_t boxKind;        // boxes: a BoxKind
};

extern _TOWER stTower[kMaxTowers];

void InitTowerAll();
_TOWER* MakeTower(int side, int row, int x, int y, int isBase);
void DelTower(_TOWER* t);
_TOWER* GetTower(int index);

// Set-up: the mode's gates, spots, boxes and chest, and the stage's leaders.
void SetTower();

// Plants a flag of kind 0..11 on the spot under the champion; 1 when planted.
int BuildTower(int kind);

// The per-frame work of every structure; called once per battle frame.
void DoTowerAll();

// Lookups for units and touches.
_TOWER* TargetTower(int side, float worldX, float worldY);
_TOWER* GetCloseTowerRecord(int side, const _OBJECT* obj, int range);

// Small tests on records.
bool IsTowerRuin(const _TOWER* t);
bool IsEnemyFlag(const _TOWER* t);      // planted by the enemy leader
bool IsChest(const _TOWER* t);
bool IsHomeGate(const _TOWER* t);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void DrawTower(int32_t index);   // draw callback of a structure's object
void DrawTowerSpot();            // spots and the back of the home gate, under everything
void DrawTowerFront();           // the front of the home gate, over the bodies
void DrawTowerSlot();            // the flag bar, raised by pm.flagBarSlide
// The flag bar slides up in kFlagBarSteps steps of kFlagBarRise pixels; the
// HUD's bottom bars sink by as much while it is out.
constexpr int kFlagBarSteps = 8;
constexpr int kFlagBarRise = 7;
void DrawTowerInfo();            // the flag information box, slid in by Battle().infoBoxSlide
