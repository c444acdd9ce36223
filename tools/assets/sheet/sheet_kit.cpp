// sheet_kit.cpp — see sheet_kit.h.
#include "sheet_kit.h"

#include <cstring>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"

bool OpenHeadlessSurface(const char* dataDir, int width, int height) {
  EngineConfig config;
  config.headless = true;
  config.mute = true;
  config.dataDir = dataDir;
  config.pixelW = width;
  config.pixelH = height;
  if (Eng_Init(config) != 0) return false;
  Eng_SetDesignResolution(width, height);

  // A second opening (a sheet measures its pictures on a first, small one)
  // starts from the same clean drawing state as the first.
  std::memset(&mg, 0, sizeof mg);
  mg.screenW = float(width);
  mg.screenH = float(height);
  mg.zoom = 1.0f;
  mg.opacity = 255;
  InitGraphic();
  return true;
}
