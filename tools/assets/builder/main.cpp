// main.cpp — the command line of zuruza-assets.
//
//   zuruza-assets build SOURCE.json OUTDIR [--anim0 F] [--anim1 F] [--info F] [--table F] [--enemies F]
//   zuruza-assets sheet FILE SET OUT.png [--data DIR]
//
// "build" paints an art source into OUTDIR/<name>.png and <name>.mot; the
// optional files fill the motion file's other resources, and --enemies
// names the enemy table source whose looks the portrait painter draws. "sheet" is served
// by zuruza-assets-sheet beside this program, which links the game's
// drawing layer; keeping it apart means a change to the game never forces
// the art to be rebuilt.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "build_art.h"
#include "font_cache_leaks.h"
#include "painters/enemy_looks.h"

static int Usage() {
  std::fprintf(stderr,
               "usage: zuruza-assets build SOURCE.json OUTDIR [--anim0 F] [--anim1 F] [--info F] [--table F] "
               "[--enemies F]\n"
               "       zuruza-assets sheet FILE SET OUT.png [--data DIR]\n");
  return 2;
}

static int RunBuild(int argc, char** argv) {
  if (argc < 4) return Usage();
  BuildExtras extras;
  std::string enemies;
  for (int i = 4; i < argc; i++) {
    const std::string opt = argv[i];
    std::string* target = opt == "--anim0"     ? &extras.anim0
                          : opt == "--anim1"   ? &extras.anim1
                          : opt == "--info"    ? &extras.info
                          : opt == "--table"   ? &extras.table
                          : opt == "--enemies" ? &enemies
                                               : nullptr;
    if (!target || i + 1 >= argc) return Usage();
    *target = argv[++i];
  }
  std::string error;
  if (!enemies.empty() && !screens::LoadEnemyLooks(enemies, &error)) {
    std::fprintf(stderr, "zuruza-assets: %s\n", error.c_str());
    return 1;
  }
  return BuildArt(argv[2], argv[3], extras);
}

// Runs zuruza-assets-sheet from this program's own folder with the same
// arguments (no shell is involved, so names pass through unchanged).
static int RunSheet(int argc, char** argv) {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    std::fprintf(stderr, "zuruza-assets: cannot find my own folder\n");
    return 1;
  }
  self[n] = '\0';
  std::string dir(self);
  dir = dir.substr(0, dir.rfind('/'));
  const std::string sheet = dir + "/zuruza-assets-sheet";

  std::vector<char*> args;
  args.push_back(const_cast<char*>(sheet.c_str()));
  for (int i = 2; i < argc; i++) args.push_back(argv[i]);
  args.push_back(nullptr);
  execv(sheet.c_str(), args.data());
  std::fprintf(stderr, "zuruza-assets: cannot run %s: %s\n", sheet.c_str(), std::strerror(errno));
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "build") return RunBuild(argc, argv);
  if (command == "sheet") return RunSheet(argc, argv);
  return Usage();
}
