// avatar_source.h — reads an avatar source: a family file of bodies that
// share a skeleton and motions, each body a set of overrides on the family.
#pragma once

#include <string>
#include <vector>

#include "avatar_model.h"

// Reads the family file at path; rigs and motion libraries are looked up
// under libDir ("rigs/NAME.json", "motions/NAME.json"). Fills one AvatarDef
// per body of the family. Returns false with a message on any fault.
bool LoadAvatarFamily(const std::string& path, const std::string& libDir, std::vector<AvatarDef>* out,
                      std::string* error);

// Spreads a motion's key poses over its frames (angles absolute, from the
// rig's rest angles plus the body's rest offsets).
std::vector<FramePose> SpreadMotion(const AvatarDef& def, const Motion& motion);
