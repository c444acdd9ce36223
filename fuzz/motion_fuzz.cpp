// motion_fuzz.cpp — feeds arbitrary bytes as an avatar motion file, loaded
// as a body (parts 1 to 11) and as an effect file (every part), then plays
// and draws every action of it on a body.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "avatar/avatar.h"
#include "avatar/motion_tables.h"
#include "fuzz_kit.h"

namespace {

constexpr int kActionsTried = 16;
constexpr int kFramesPlayed = 6;

void PlayEveryAction(_AVTMOT* rec) {
  for (int action = 0; action < kActionsTried; ++action) {
    GetAvtMotMaxAniFrame(rec, action);
    GetAvtMotNextAni(rec, action);
    _AVATAR a{};
    a.avtMot = rec;
    a.scale = 1.0f;
    a.range = 40.0f;
    SetAction(&a, action);
    for (int f = 0; f < kFramesPlayed; ++f) {
      UpdateAvtCol(&a);
      UpdateAvtAni(&a);
      const int sprite = GetAvtMotSprite(rec, a.action, a.frame);
      GetAvtMotCol(rec, sprite, &a.obj);
      DrawAvtFrame(&a, 100.0f, 100.0f, sprite, a.frameFx, f & 1, 1.0f, 1.0f);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzOpenEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FuzzWriteDataFile("avt_7.mot", data, size)) return 0;
  static _AVTMOT rec;
  for (const int filter : {1, 0}) {
    if (LoadAvtMotFromFile(&rec, "avt_7.mot", filter) == 1) PlayEveryAction(&rec);
    FreeAvtMot(&rec);
  }
  return 0;
}
