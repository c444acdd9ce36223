// field_shot.cpp — zuruza-field-shot OUT.png [--data DIR] [--frames N]
//
// Writes a headless picture of a battlefield: the campaign map's mosaic
// with a dozen bodies of different kinds standing, walking and attacking at
// different depths, after N frames (default 9) of the game's animation
// step, drawn back to front by the world objects' draw pass. It prints
// which body stands where, in drawing order.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "field_scene.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "sheet_kit.h"
#include "world/world.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zuruza-field-shot OUT.png [--data DIR] [--frames N]\n");
  return 2;
}

void PrintDrawingOrder() {
  for (int k = 0; k < kMaxObjects && pObject[k] != nullptr; k++) {
    const _OBJECT* o = pObject[k];
    const int i = o->owner;
    if (i < 0 || i >= kFieldBodies) continue;
    const _AVATAR& a = g_fieldBody[i].avt;
    std::printf("  %-16s avt_%d  x %4d  z %3d  action %2d frame %d\n", kFieldCast[i].what, kFieldCast[i].motion,
                int(o->x), int(o->z), a.action, a.frame);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const char* out = argv[1];
  std::string dataDir = ".";
  int frames = kFieldFrames;
  for (int i = 2; i < argc; i++) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else {
      return Usage();
    }
  }

  if (!OpenHeadlessSurface(dataDir.c_str(), kFieldViewW, kFieldViewH)) return 1;
  if (!SetFieldScene()) {
    std::fprintf(stderr, "zuruza-field-shot: the campaign map or a body's motion file does not load from %s\n",
                 dataDir.c_str());
    Eng_Shutdown();
    return 1;
  }

  for (int f = 0; f < frames; f++) {
    ++swFrame;
    StepFieldScene();
  }
  DrawFieldScene();
  const int rc = Eng_SaveScreenshot(out);
  std::printf("%s: %d bodies, back to front:\n", out, kFieldBodies);
  PrintDrawingOrder();
  FreeFieldScene();
  Eng_Shutdown();
  if (rc != 0) {
    std::fprintf(stderr, "zuruza-field-shot: cannot write %s\n", out);
    return 1;
  }
  return 0;
}
