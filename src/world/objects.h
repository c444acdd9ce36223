// objects.h — the world object every body, magic, bullet, flag, drop and
// particle embeds; the registry of live objects with its per-frame depth
// sort and draw pass; the box tests, movement with gravity, and blocking.
//
// Coordinates: x along the field, y height growing downward (the ground
// line is swTY), z depth across the ground band growing toward the viewer.
// On screen: (x - camera x, y + z - camera y).
#pragma once

#include <cstdint>

// A box relative to its object's position. Authored for an object facing
// smaller x; a flipped object mirrors the x range about its position.
struct _BOX {
  int32_t x0, y0, z0;   // low corner: left, top, back
  int32_t x1, y1, z1;   // high corner: right, bottom, front
};

using ObjDrawFn = void (*)(int32_t owner);

// A world object, embedded by value in its owner's record; the owner
// registers it on creation and unregisters it before freeing the record.
struct _OBJECT {
  int32_t owner;        // index of the owning record, handed to draw
  float x, y, z;
  float dir;            // sign: the way it faces or travels
  int32_t flip;         // 1: boxes and art mirrored to face larger x
  float vx, vy, vz;     // added once per frame by MoveObj
  int32_t isMotMove;    // the animation frame carries a displacement
  int32_t mx, my, mz;   // that displacement in whole pixels per frame
  _BOX body;
  int32_t attNum;       // valid attack boxes, 0 to 2
  _BOX att[2];
  ObjDrawFn draw;       // may be absent
  // Where the registry holds the object, kept by objects.cpp alone and
  // trusted only when the registry's own tables agree: its slot, and its
  // node in the frame's sort list while regSort is that sort's number. A
  // copy of the record, or one zeroed, is thus simply not registered.
  mutable int16_t regSlot;
  mutable int16_t regNode;
  mutable uint32_t regSort;
};

// Room for everything a battle can have on the field at once: every unit,
// flag and gate, magic object, bullet and particle (512 + 64 + 256 + 255 +
// 1024). The tables' owners check that their sizes still fit.
constexpr int kMaxObjects = 2112;
constexpr int kMaxAttBoxes = 2;
constexpr float kGravity = 4.0f;
constexpr float kMaxFallSpeed = 32.0f;

// One node of the drawing order, rebuilt every frame.
struct _SORTOBJ {
  _OBJECT* obj;
  _SORTOBJ* next;
  _SORTOBJ* prev;
};

// The registry: cleared at battle set-up by InitObjPtr. The non-null
// entries of pObject are in the previous frame's drawing order.
extern _OBJECT* pObject[kMaxObjects];
extern _SORTOBJ SortObj[kMaxObjects];
extern _SORTOBJ* pFirstObj;

// Creation and the registry
void InitObjPtr();
_OBJECT* SetObj(_OBJECT* obj, int x, int y, int z, int owner, ObjDrawFn draw);
void SetObjPos(_OBJECT* obj, int x, int y, int z, int facing);
_OBJECT* SetObjOnMap(_OBJECT* obj, int x, int y, int depthOffset, int width, int depth, int owner, ObjDrawFn draw);
void InsertObjPtr(_OBJECT* obj);
void DelObjPtr(const _OBJECT* obj);
void CopyObj(_OBJECT* dst, const _OBJECT* src);

// Movement
int MoveObj(_OBJECT* obj);
void MoveObjPos(_OBJECT* obj, float dx, float dy, float dz);
int MoveObjSide(_OBJECT* obj, int signX, int signZ);
int GetObjFloorY(const _OBJECT* obj, int dx, int dz, int* outDepth);
int TraceObject2D(_OBJECT* obj, const _OBJECT* target);
int TraceObject3D(_OBJECT* obj, const _OBJECT* target);

// Box and point tests
int IsColRect(const _BOX* a, int ax, int ay, int az, int aFlip, const _BOX* b, int bx, int by, int bz, int bFlip);
int IsColObj(const _OBJECT* a, const _OBJECT* b);
int IsAttObj(const _OBJECT* attacker, const _OBJECT* target);
int IsColObj2DPixel(const _OBJECT* obj, int screenX, int screenY);
int IsColObjPixel(const _OBJECT* obj, int x, int y, int z);
int IsColObj2D(const _OBJECT* a, const _OBJECT* b);
int IsObjRange(const _OBJECT* a, const _OBJECT* b, int range);
int CheckObj(const _OBJECT* obj);
int BlockObj(const _OBJECT* blocker, _OBJECT* mover);

// The frame's depth sort and draw pass
void AddSortObj(_SORTOBJ* node);
void SortObjPtr();
void DrawSortedObjPtr();   // the second half of DarwObjPtr, after a SortObjPtr
void DarwObjPtr();

// The step table: positions and velocities copied from objects.
struct _STEP {
  int32_t inUse;
  int32_t word;         // cleared with the flag
  int32_t x, y, z;
  int32_t vx, vy, vz;
  int32_t height;
};
constexpr int kMaxSteps = 64;
extern _STEP Step[kMaxSteps];

void InitStep();
void MoveStep(int i, const _OBJECT* obj);
int GetStepY(int i);
void FreeStep(int i);
int CheckStep();

// The soft shadow on the ground under an object, wherever it is in the air.
void DrawShadow(const _OBJECT* obj);
