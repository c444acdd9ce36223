// main.cpp — zuruza-maps: `zuruza-maps build SOURCE.json OUTDIR` writes the
// battle map container the source names into OUTDIR.
#include <cstdio>
#include <cstring>
#include <string>

#include "assetlib.h"
#include "map_source.h"
#include "map_writer.h"

// Loads the JSON source, encodes it as a container in memory and writes that under the output
// directory, using the file name the source gives. Nothing is written unless loading and encoding
// both succeed. Wrong usage returns 2, any later failure 1.
int main(int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], "build") != 0) {
    std::fprintf(stderr, "usage: zuruza-maps build SOURCE.json OUTDIR\n");
    return 2;
  }
  MapSource src;
  std::string error;
  if (!LoadMapSource(argv[2], &src, &error)) {
    std::fprintf(stderr, "zuruza-maps: %s\n", error.c_str());
    return 1;
  }
  Bytes bytes;
  if (!WriteMapContainer(src, &bytes)) {
    std::fprintf(stderr, "zuruza-maps: %s: the maps do not fit in a container\n", argv[2]);
    return 1;
  }
  const std::string path = std::string(argv[3]) + "/" + src.file;
  if (!WriteFileBytes(path, bytes)) {
    std::fprintf(stderr, "zuruza-maps: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
