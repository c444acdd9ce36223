// image.h — the image record every draw call takes, and the shared image
// sets loaded from the motion sprite files.
#pragma once

#include <cstdint>

// One picture: a sub-rectangle of a registered texture with its anchor.
// ax = pivot x / w, ay = 1 - pivot y / h (anchors count from the bottom).
// tex is the texture registry slot + 1; 0 draws nothing.
struct _IMAGE {
  int32_t x, y, w, h;
  float ax, ay;
  int32_t tex;
};

// Spreads a record into the seven arguments the drawing calls take.
#define IMG_ARGS(img) (img).x, (img).y, (img).w, (img).h, (img).ax, (img).ay, (img).tex

constexpr int kImageSetCap = 256;

extern _IMAGE imgLogo[32];
extern _IMAGE imgRect[4];
extern _IMAGE imgEvent[kImageSetCap];
extern _IMAGE imgNum[kImageSetCap];
extern _IMAGE imgNumIcon[kImageSetCap];
extern _IMAGE imgPlay[kImageSetCap];
extern _IMAGE imgMenu[kImageSetCap];
extern _IMAGE imgMenuIcon[kImageSetCap];
extern _IMAGE imgMenuIcon2[kImageSetCap];
extern _IMAGE imgOpUI[kImageSetCap];
extern _IMAGE imgEnemyIcon[kImageSetCap];
extern _IMAGE imgItemIcon[kImageSetCap];
extern _IMAGE imgTitle[kImageSetCap];
extern _IMAGE imgClear[kImageSetCap];
extern _IMAGE imgTuto[kImageSetCap];
extern _IMAGE imgWorld[kImageSetCap];
extern _IMAGE imgOver[kImageSetCap];
extern _IMAGE imgEnding[32];
extern _IMAGE imgTile[255];

// ---------------------------------------------------------------------------
// The texture table (textures.cpp): every picture file an image record
// points into, registered once by name.
// ---------------------------------------------------------------------------

constexpr int kMaxTextures = 255;

struct TextureSlot {
  int8_t used;
  char name[51];
  int texture;   // engine texture id
};
extern TextureSlot g_Texture[kMaxTextures];
// Set by InitGraphic: before it no image is made or drawn.
extern bool g_drawLayerReady;

void InitGraphic();          // the table emptied and the shared rectangles loaded
void ResetTextureTable();    // the table emptied
int InsertMTexture(const char* name);
void M_MakeImage(_IMAGE* img, float x, float y, float w, float h, float pivotX, float pivotY,
                 const char* textureName);
int GetImageWidth(const _IMAGE& img);
// The engine texture behind a table slot + 1; 0 when there is none.
int TextureOfSlot(int32_t tex);
