// icons.cpp — zuruza-icons: the desktop icon at the usual sizes, drawn
// through the game's own loader and drawing layer from its story art (the
// alliance of Greece and Zuruza) on a dark square, one PNG a size:
// OUT/NxN/apps/zuruza.png.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "art/pictures.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "sheet_kit.h"

namespace {
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
constexpr char kArtFile[] = "event.mot";
constexpr int kArtSet = 0;
constexpr int kImageCap = 64;
_IMAGE g_images[kImageCap];

int Usage() {
  std::fprintf(stderr, "usage: zuruza-icons DATA_DIR OUT_DIR\n");
  return 2;
}

bool DrawIcon(const char* dataDir, int size, const std::string& path) {
  if (!OpenHeadlessSurface(dataDir, size, size)) return false;
  std::memset(g_images, 0, sizeof g_images);
  M_LoadImageAllFromMotFile(kArtFile, kArtSet, g_images, kImageCap);
  const _IMAGE& art = g_images[pic::event::kAlliance];
  if (art.tex == 0 || art.w <= 0 || art.h <= 0) {
    std::fprintf(stderr, "zuruza-icons: picture %d of %s set %d is missing\n", pic::event::kAlliance, kArtFile, kArtSet);
    Eng_Shutdown();
    return false;
  }
  Eng_RemoveAllChildren();
  Eng_SetClearColor(0, 0, 0, 0);
  const float s = static_cast<float>(size);
  SetColorRGB(34, 26, 24);
  FillRect(0, 0, s, s);
  // The picture fills the square less a thin margin, about its centre.
  const float margin = s / 16.0f;
  const float fit = (s - 2 * margin) / static_cast<float>(art.w > art.h ? art.w : art.h);
  // The pivot goes where it puts the picture's centre on the square's.
  const float x = s / 2.0f - (static_cast<float>(art.w) / 2.0f - static_cast<float>(art.ax)) * fit;
  const float y = s / 2.0f - (static_cast<float>(art.h) / 2.0f - static_cast<float>(art.ay)) * fit;
  M_CopyImageEx(x, y, IMG_ARGS(art), 0, 0.0f, fit, fit);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const bool ok = Eng_SaveScreenshot(path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "zuruza-icons: cannot write %s\n", path.c_str());
  Eng_Shutdown();
  return ok;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  for (int size : kSizes) {
    const std::string path =
        std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/zuruza.png";
    if (!DrawIcon(argv[1], size, path)) return 1;
  }
  return 0;
}
