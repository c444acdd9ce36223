// avatar_build.h — turns one AvatarDef into avt_N.mot and avt_N.png: the
// pictures of every bone at the angles its poses need, one sprite per
// distinct frame, the action table, the parts container and the skills.
#pragma once

#include <string>

#include "assetlib.h"
#include "avatar_model.h"

constexpr int kSkillRecordSize = 136;
constexpr int kMaxSprites = 256;       // a frame entry names its sprite in one byte
constexpr int kPartPictures = 16;      // picture k of part p is slot 16p + k
constexpr int kAngleStep = 15;         // pictures are painted every 15 degrees up to a quarter turn

// Writes one skill row of the source (named fields) as a 136-byte record.
bool WriteSkillRecord(const nlohmann::json& row, Bytes* out, std::string* error);

// Builds both files into outDir. Returns false with a message on a fault
// (a part with more than 16 pictures, more than 256 sprites, a field that
// does not fit its byte). With a preview path, also paints every action
// frame by frame straight from the generator's pieces.
bool BuildAvatar(const AvatarDef& def, const std::string& outDir, const std::string& preview, std::string* error);
