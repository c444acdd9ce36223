// fx_db.cpp — the effect file: one motion file of every effect animation,
// loaded once at start-up and kept for the whole run (battle set-up never
// releases it, unlike the bodies' motions).
#include "avatar/avatar.h"
#include "effects/effects.h"
#include "shell/engine/engine.h"

namespace {
constexpr const char* kFxFile = "FX.mot";
constexpr int kAllParts = 0;   // effects draw from every part of the file
}  // namespace

/*
==============
InitFXDB
==============
*/
void InitFXDB() {
  if (LoadAvtMotFromFile(&FXMot, kFxFile, kAllParts) == 0) Eng_Log("InitFXDB : %s not loaded", kFxFile);
}
