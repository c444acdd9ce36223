// avatar_model.h — what an avatar source says, once read: the skeleton of
// bones, the look of each bone, the motions (key poses per frame) and the
// skill rows of one body, plus the magic it throws.
//
// Angles are degrees on screen, 0 pointing straight down and growing
// clockwise, for a body that faces smaller x: a leg at +30 swings forward,
// an arm at +90 points straight ahead, a torso at 180 stands upright.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// How one bone (or one magic picture) is painted: a shape name and its
// inputs (colours, sizes), straight from the source.
struct ShapeSpec {
  std::string shape;
  nlohmann::json params;
};

// One bone of the skeleton. A root bone starts at the hip; every other one
// starts on its parent, `at` of the way along it (0 start, 1 end) and
// `side` pixels to the parent's left-hand side.
struct Bone {
  std::string name;
  std::string parent;      // empty: starts at the hip
  std::string slot;        // which look paints it (torso, head, arm, ...)
  double len = 0, at = 1, side = 0;
  double rest = 0;         // angle with no pose
  bool relative = false;   // the pose angle adds to the parent's angle
  bool far = false;        // on the far side: darker picture
  bool ground = false;     // its end is a foot: the body stands on it
  bool optional = false;   // drawn only while a pose shows it
  int part = 2;
  int order = 0;           // drawing order, small first
};

// One key pose of a motion. Angles are offsets from the rest angles.
struct KeyPose {
  int at = 0;                              // frame of the motion
  std::map<std::string, double> angle;
  double rootX = 0, rootY = 0;             // hip offset
  bool air = false;                        // keep the hip where it is
  std::vector<std::string> show, hide;     // optional bones shown, bones hidden
  std::map<std::string, std::string> alt;  // slot -> alternative look
};

// One frame of a motion, after the keys are spread over its frames.
struct FramePose {
  std::map<std::string, double> angle;     // absolute, unquantised
  double rootX = 0, rootY = 0;
  bool air = false;
  std::vector<std::string> show, hide;
  std::map<std::string, std::string> alt;
  bool hit = false;                        // carries an attack box
  int move = 0;                            // cumulative x along the action
  int fx = 0;                              // picture effect flags of the frame
};

// A motion: key poses spread over `frames` frames. hits lists the frames
// with an attack box; move gives the cumulative x of each frame (forward is
// negative: the body faces smaller x).
struct Motion {
  std::string name;
  int frames = 1;
  bool loop = false;                       // the last frame eases back to the first key
  std::vector<KeyPose> keys;
  std::vector<int> hits;
  std::vector<int> move;
  std::vector<int> fx;
};

// A picture of the magic part: a shape at an angle, placed on the magic's
// point, with its own effect byte (additive glow, transparency).
struct MagicPiece {
  ShapeSpec spec;
  double angle = 0;
  int x = 0, y = 0;
  int fx = 0;
};

// One frame of a magic action: its pieces and, when it strikes, its box.
struct MagicFrame {
  std::vector<MagicPiece> pieces;
  bool hit = false;
  int box[6] = {-10, -36, 20, 16, -10, 20};
};

struct MagicMotion {
  std::vector<MagicFrame> frames;
  int next = -1;                           // -1: itself
};

// One action of the file: which motion plays and what follows it.
struct ActionDef {
  int number = 0;
  std::string motion;                      // a body motion, or empty for magic
  int next = 0;
  MagicMotion magic;                       // when motion is empty
  bool isMagic = false;
};

// The whole body, ready to build: one motion file.
struct AvatarDef {
  int motion = 0;                          // N of avt_N.mot
  std::string name;
  double scale = 1.0;
  std::vector<Bone> bones;
  std::map<std::string, ShapeSpec> looks;  // slot -> look, "slot:alt" for alternatives
  std::map<std::string, double> restPose;  // kind-wide offsets from the rig's rest
  std::map<std::string, Motion> motions;
  std::vector<ActionDef> actions;
  int bodyBox[6] = {-12, -56, 24, 56, -8, 16};
  int attackBox[6] = {-28, -50, 36, 44, -10, 20};
  std::vector<nlohmann::json> skills;      // skill rows as written in the source
};
