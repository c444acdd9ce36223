// textures.cpp — the texture registry and the image records built on it.
//
// A texture is registered once per file name and kept for the whole run;
// image records hold the registry slot + 1 so that 0 can mean "no picture".
// InitGraphic also loads the white square that FillRect stretches.
#include <cstring>

#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"

TextureSlot g_Texture[kMaxTextures];

namespace {
constexpr int kMaxTextureName = 50;
}

bool g_drawLayerReady = false;

/*
==============
InitGraphic

Once at start: the game layer becomes the drawing layer, every registry
slot is cleared, and the fill square is loaded.
==============
*/
void ResetTextureTable() { std::memset(g_Texture, 0, sizeof(g_Texture)); }

void InitGraphic() {
  g_drawLayerReady = true;
  ResetTextureTable();
  M_LoadImageAllFromMotFile("logo.mot", 1, imgRect, 4);
}

/*
==============
InsertMTexture

Returns the slot + 1 of the texture with this file name, registering and
loading it on first use; 0 when the name is unusable or the registry is full.
==============
*/
int InsertMTexture(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  if (std::strlen(name) > kMaxTextureName) {
    Eng_Log("texture name too long: %s", name);
    return 0;
  }

  for (int i = 0; i < kMaxTextures; ++i) {
    if (g_Texture[i].used && std::strcmp(g_Texture[i].name, name) == 0) return i + 1;
  }

  for (int i = 0; i < kMaxTextures; ++i) {
    if (g_Texture[i].used) continue;
    TextureSlot& slot = g_Texture[i];
    slot.used = 1;
    std::strncpy(slot.name, name, sizeof(slot.name) - 1);
    slot.name[sizeof(slot.name) - 1] = '\0';
    // A file the engine cannot load still keeps its slot: its images draw
    // nothing, and the name is not retried every time a record is built.
    slot.texture = Eng_LoadTexture(name);
    return i + 1;
  }

  Eng_Log("texture registry full: %s", name);
  return 0;
}

/*
==============
M_MakeImage

Fills an image record: source rectangle, anchor from the pivot (counted from
the bottom edge, as the engine wants it) and the texture slot.
==============
*/
void M_MakeImage(_IMAGE* img, float x, float y, float w, float h, float pivotX, float pivotY,
                 const char* textureName) {
  if (!g_drawLayerReady || img == nullptr || textureName == nullptr || textureName[0] == '\0') return;

  img->x = static_cast<int32_t>(x);
  img->y = static_cast<int32_t>(y);
  img->w = static_cast<int32_t>(w);
  img->h = static_cast<int32_t>(h);
  img->ax = w != 0.0f ? pivotX / w : 0.0f;
  img->ay = h != 0.0f ? 1.0f - pivotY / h : 1.0f;
  img->tex = InsertMTexture(textureName);
}

int GetImageWidth(const _IMAGE& img) { return img.w; }

int TextureOfSlot(int32_t tex) {
  if (tex <= 0 || tex > kMaxTextures) return 0;
  const TextureSlot& slot = g_Texture[tex - 1];
  return slot.used ? slot.texture : 0;
}
