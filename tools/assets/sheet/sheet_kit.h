// sheet_kit.h — the headless start shared by the tools that draw pictures
// through the game's own loaders and drawing layer (the contact sheets and
// the field shot).
#pragma once

// Opens the engine headless and muted on a surface of width x height
// pixels, one design unit a pixel, over the packaged files in dataDir, with
// a fresh drawing state and image cache. False when the engine does not
// open. Fonts, camera and clear colour are left to the tool.
bool OpenHeadlessSurface(const char* dataDir, int width, int height);
