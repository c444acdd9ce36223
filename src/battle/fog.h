// fog.h — the fog of war: clouds over the parts of the field the player has
// not reached yet, and the test that hides a body standing in them.
//
// In Champion mode the whole field lies under clouds that clear as the
// champion walks up to them (the first screen clears at once); in Defense
// and Attack one fixed column of edge clouds hangs beyond the right end of
// the field. A body whose grid cell is fogged is hidden and never targeted
// (the units ask CheckFog through their hooks).
//
// File map, in the order a battle calls it:
//   fog.cpp       the records, laying clouds out, the fog test, the clearing
//   fog_draw.cpp  drawing one cloud and the whole fog each frame
#pragma once

#include <cstdint>

#include "render/pool_marks.h"

struct _AVATAR;

constexpr int kMaxFog = 512;        // cloud records
constexpr int kFogCols = 512;       // grid columns, counted leftward from the right end
constexpr int kFogRowBytes = 8;     // grid bytes per column
constexpr int kFogRows = 6;         // grid rows in use; rows 6 and 7 are never fogged
constexpr int kFogColStep = 64;     // pixels between columns
constexpr int kFogRowStep = 48;     // pixels between rows
constexpr int kFogOddRowShift = 24; // odd rows sit this far left
constexpr int kFogClearedAt = 24;   // a clearing cloud stops hiding its cell at this fade step
constexpr int kFogFadeSteps = 64;   // fade steps from solid to gone

// SetFogAll kinds: the edge column of Defense and Attack; anything else
// lays Champion-mode clouds over the whole field.
constexpr int kFogField = 0;
constexpr int kFogEdge = 1;

// What a cloud is.
enum FogKind : uint8_t {
  FOG_FIELD = 0,       // clears when reached
  FOG_EDGE = 1,        // never clears, drifts
  FOG_RETURNING = 2,   // gathers again once the champion walks away (not laid out by the game)
};

// Where a cloud is in its fading.
enum FogFadeState : uint8_t {
  FOG_SOLID = 0,
  FOG_CLEARING = 1,
  FOG_COMING_BACK = 2,
};

// One cloud. Owned by the battle folder: laid out by SetFogAll at battle
// set-up, cleared by DrawFogAll, all emptied by InitFogAll (battle scope).
struct _FOG {
  uint8_t inUse;
  int32_t index;       // own index, refreshed when drawn
  uint8_t kind;        // FogKind
  uint8_t image;       // picture of imgPlay
  uint8_t fadeState;   // FogFadeState
  uint8_t fade;        // fade step 0 .. kFogFadeSteps
  float x, y;          // world x, screen height of its middle
  int32_t gridCol, gridRow;
};
extern _FOG stFog[kMaxFog];
extern PoolMarks FogUsed;   // taken by SetFog, walked by DrawFogAll

// The fog grid: 1 where a cell is fogged. Same owner and reset as stFog.
extern uint8_t FogMap[kFogCols][kFogRowBytes];

void InitFogAll();
// A cloud in cell (col, row), or nullptr when every record is in use or
// the cell is not one of the grid's (negative).
_FOG* SetFog(int kind, int col, int row);
void SetFogAll(int kind);
int CheckFog(const _AVATAR* a);   // 1 when the body stands in fog

// Per-frame clearing and drawing of every cloud (the battle's drawing calls
// it after the bodies and effects).
void DrawFogAll();
// One cloud at its place on the screen, at a transparency 0 (solid) .. 255.
void DrawFog(const _FOG* fog, int transparency);

// One frame of a cloud's clearing, run by DrawFogAll: a solid cloud may
// start clearing, a clearing one fades on (uncovering its cell and freeing
// itself at the end), a returning one gathers again. Returns the
// transparency to draw it at this frame.
int StepFog(_FOG* fog);
// The champion stands near the cloud: within 176 pixels to either side, its
// foot from `above` pixels above the cloud's middle to 104 below it.
bool IsChampionNearFog(const _FOG& fog, int above);
