// main.cpp — zuruza-avatars FAMILY.json OUTDIR --lib DIR [--list] [--preview DIR]
//
// Builds avt_N.mot and avt_N.png for every body of one family file. With
// --list it only prints the file names it would write (the build uses this
// to know its outputs). --preview DIR also paints each body's actions frame
// by frame, straight from the generator's own pieces.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "avatar_build.h"
#include "avatar_source.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: zuruza-avatars FAMILY.json OUTDIR --lib DIR [--list] [--preview DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string source = argv[1];
  const std::string outDir = argv[2];
  std::string libDir = ".";
  bool list = false;
  std::string preview;   // a directory for avt_N_preview.png sheets
  for (int i = 3; i < argc; i++) {
    if (std::strcmp(argv[i], "--lib") == 0 && i + 1 < argc) {
      libDir = argv[++i];
    } else if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) {
      preview = argv[++i];
    } else if (std::strcmp(argv[i], "--list") == 0) {
      list = true;
    } else {
      return Usage();
    }
  }

  std::vector<AvatarDef> bodies;
  std::string error;
  if (!LoadAvatarFamily(source, libDir, &bodies, &error)) {
    std::fprintf(stderr, "zuruza-avatars: %s\n", error.c_str());
    return 1;
  }
  for (const AvatarDef& def : bodies) {
    if (list) {
      std::printf("avt_%d\n", def.motion);
      continue;
    }
    const std::string sheet =
        preview.empty() ? "" : preview + "/avt_" + std::to_string(def.motion) + "_preview";
    if (!BuildAvatar(def, outDir, sheet, &error)) {
      std::fprintf(stderr, "zuruza-avatars: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
