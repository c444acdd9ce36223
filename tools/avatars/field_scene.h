// field_scene.h — a battlefield set up for a picture: the campaign map with
// a dozen bodies of different kinds at different depths, some standing,
// some walking, some attacking, stepped by the game's own animation and
// drawn over the mosaic by the world objects' depth-sorted draw pass.
//
// Shared by zuruza-field-shot (which writes the picture) and the avatar
// tests (which check the drawing order of the same scene).
#pragma once

#include "avatar/avatar.h"

enum FieldPose : int {
  FIELD_STAND,
  FIELD_WALK,
  FIELD_ATTACK,
};

// One body of the scene as it is cast.
struct FieldCast {
  const char* what;
  int motion;          // avt_N.mot
  int team;            // 0 the player's side (faces larger x), 1 the enemy
  int x, z;            // where it stands on the ground band
  FieldPose pose;
  float scale;         // the battle's body scale for its kind
  int phase;           // frames into its action at the start, so poses differ
};

constexpr int kFieldBodies = 13;
extern const FieldCast kFieldCast[kFieldBodies];

// A body of the scene and the display-list items its last draw added
// (first, end), so a reader can tell which sprites are whose.
struct FieldBody {
  _AVATAR avt;
  int firstItem, endItem;
};
extern FieldBody g_fieldBody[kFieldBodies];

constexpr int kFieldViewW = 800;
constexpr int kFieldViewH = 400;
constexpr int kFieldFrames = 9;    // animation frames run before the picture

// Needs the engine started with the game's data. Loads the campaign map,
// its mosaic and the play pictures, places the camera and the bodies.
// False when the map or a body's motion file does not load.
bool SetFieldScene();
// One frame of the real animation step of every body (MoveAvt, then
// UpdateAvtAni); walkers keep walking and attackers attack again.
void StepFieldScene();
// Clears the display list and draws the frame: mosaic, then the bodies
// back to front.
void DrawFieldScene();
void FreeFieldScene();
