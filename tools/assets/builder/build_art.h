// build_art.h — paints one art source, packs it and writes NAME.png and
// NAME.mot into the output directory.
#pragma once

#include <string>

// Files put into the other resources of the motion file; empty = none.
struct BuildExtras {
  std::string anim0, anim1, table, info;
};

// Returns 0 on success, 1 with a message on stderr on failure.
int BuildArt(const std::string& sourcePath, const std::string& outDir, const BuildExtras& extras);
