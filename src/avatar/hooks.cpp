// hooks.cpp — the hooks through which a body reaches the layers above it,
// with do-nothing defaults so a body works without a battle.
#include "avatar/avatar.h"

namespace {

int NoFX(int, int, int, int, int, _OBJECT*) { return -1; }
void NoFXData(int, int, int, int, int, int) {}
void NoFXLive(int, int) {}
int NoFXLiveness(int) { return 0; }
void NoDrawFX(int) {}
void NoUIFX(int, int, int, int, int) {}
void NoAvtUIFX(int, _OBJECT*, int, int, int, int) {}
void NoSound(int, int, int) {}
int NoMagic(int, _AVATAR*, _OBJECT*) { return 0; }
_AVATAR* NoBody(int, const _OBJECT*, int) { return nullptr; }
_OBJECT* NoStructure(int, const _OBJECT*, int) { return nullptr; }
_AVATAR* NoChampion() { return nullptr; }
int NoShift(int, int) { return 0; }
int NoRank(const _AVATAR*) { return -1; }

constexpr AvatarHooks kNoHooks{NoFX,      NoFXData,  NoFXLive, NoFXLiveness, NoDrawFX,   NoUIFX,
                               NoAvtUIFX, NoSound,   NoMagic,  NoBody,       NoStructure, NoChampion,
                               NoShift,   NoRank};

// Starts as a full copy of the defaults, so calls through AvtHooks need no null test even before
// SetAvatarHooks runs.
AvatarHooks hooks = kNoHooks;

// F is deduced from all three arguments, so a hook whose signature differs from its slot does not
// compile.
template <typename F>
void Fill(F* slot, F given, F fallback) {
  *slot = given != nullptr ? given : fallback;
}

}  // namespace

// Refers to the live table, so a held reference sees later registrations.
const AvatarHooks& AvtHooks() { return hooks; }

// Replaces the whole table: registering only setFX, then only playSoundAt, puts setFX back to
// NoFX.
void SetAvatarHooks(const AvatarHooks& h) {
  Fill(&hooks.setFX, h.setFX, kNoHooks.setFX);
  Fill(&hooks.setFXData, h.setFXData, kNoHooks.setFXData);
  Fill(&hooks.setFXLive, h.setFXLive, kNoHooks.setFXLive);
  Fill(&hooks.getFXLive, h.getFXLive, kNoHooks.getFXLive);
  Fill(&hooks.drawFX, h.drawFX, kNoHooks.drawFX);
  Fill(&hooks.setUIFX, h.setUIFX, kNoHooks.setUIFX);
  Fill(&hooks.setAvtUIFX, h.setAvtUIFX, kNoHooks.setAvtUIFX);
  Fill(&hooks.playSoundAt, h.playSoundAt, kNoHooks.playSoundAt);
  Fill(&hooks.makeMagic, h.makeMagic, kNoHooks.makeMagic);
  Fill(&hooks.searchAttackAvt, h.searchAttackAvt, kNoHooks.searchAttackAvt);
  Fill(&hooks.closeStructure, h.closeStructure, kNoHooks.closeStructure);
  Fill(&hooks.championAvt, h.championAvt, kNoHooks.championAvt);
  Fill(&hooks.pictureShift, h.pictureShift, kNoHooks.pictureShift);
  Fill(&hooks.barricadeRank, h.barricadeRank, kNoHooks.barricadeRank);
}
