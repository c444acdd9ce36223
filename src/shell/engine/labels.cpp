// labels.cpp — the SDL backend's label pictures: faces opened by SDL_ttf at
// the pixel size of the current scale (the least lately used closed when the
// table is full), each cached label's surface and its textures per renderer,
// and the drawing of a placed label. Names, the cache and the placement are
// label_cache.cpp's.
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {

// Keeps opened faces in one fixed table and drawn labels in another, both shared by the functions
// below. LabelPicture_Make renders text through a face from LabelFont_Open and stores the surface
// under an entry number. Labels_Draw gets such a number from Labels_Find, turns the surface into a
// texture the first time a render slot needs it, then tints and copies it.
struct LabelFont {
  char file[128];
  int pixelSize;
  TTF_Font* font;
  long lastUsed;
};

namespace {

constexpr int kMaxOpenFonts = 32;

struct LabelPicture {
  SDL_Surface* surface;    // white text; colour and opacity come at draw time
  SDL_Texture* texture[kSlotCount];
};

LabelFont g_fonts[kMaxOpenFonts];
LabelPicture g_pictures[kLabelEntries];

}  // namespace

bool LabelFont_Ready() { return TTF_WasInit() != 0; }

// The returned pointer is into g_fonts and stays the table's: a later open may put another face in
// the same slot.
LabelFont* LabelFont_Open(const char* file, int pixelSize) {
  int victim = 0;
  for (int i = 0; i < kMaxOpenFonts; ++i) {
    LabelFont& f = g_fonts[i];
    if (f.font && f.pixelSize == pixelSize && std::strcmp(f.file, file) == 0) {
      f.lastUsed = Labels_Pass();
      return &f;
    }
    if (!f.font) {
      // An empty slot beats any filled one, and the check on the victim's font below keeps it
      // chosen. In a full table with lastUsed 9, 4, 7 and the rest higher, slot 1 is taken.
      victim = i;
    } else if (g_fonts[victim].font && f.lastUsed < g_fonts[victim].lastUsed) {
      victim = i;
    }
  }
  char path[kPathCap];
  if (!ResolveDataPath(file, path, sizeof(path))) return nullptr;
  TTF_Font* font = TTF_OpenFont(path, pixelSize);
  if (!font) {
    Labels_NoteMissingFont(file);
    return nullptr;
  }
  LabelFont& slot = g_fonts[victim];
  // The old face is closed only once the new one has opened, so a failed open leaves the table as
  // it was.
  if (slot.font) TTF_CloseFont(slot.font);
  std::snprintf(slot.file, sizeof(slot.file), "%s", file);
  slot.pixelSize = pixelSize;
  slot.font = font;
  slot.lastUsed = Labels_Pass();
  return &slot;
}

bool LabelFont_HasGlyph(LabelFont* font, uint32_t codepoint) {
  return TTF_GlyphIsProvided32(font->font, codepoint) != 0;
}

void LabelFont_CloseAll() {
  for (LabelFont& f : g_fonts) {
    if (f.font) TTF_CloseFont(f.font);
    f = LabelFont{};
  }
}

bool LabelPicture_Make(int entry, LabelFont* font, const char* text, int /*pixelSize: the face's own*/,
                       int wrapPx, int hAlign, int* w, int* h) {
  const int align = hAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                  : hAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                : TTF_WRAPPED_ALIGN_LEFT;
  // Alignment is state held by the face, which labels share, so it is set before each render.
  TTF_SetFontWrappedAlign(font->font, align);
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font->font, text, white, static_cast<Uint32>(wrapPx));
  if (!s) {
    Eng_Log("cannot draw the label \"%.40s\": %s", text, TTF_GetError());
    return false;
  }
  // The entry now owns the surface. The previous pointer is overwritten, not freed, so the entry
  // must be empty beforehand.
  g_pictures[entry].surface = s;
  *w = s->w;
  *h = s->h;
  return true;
}

void LabelPicture_Free(int entry) {
  LabelPicture& p = g_pictures[entry];
  for (SDL_Texture*& t : p.texture) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (p.surface) SDL_FreeSurface(p.surface);
  p = LabelPicture{};
}

// Call this before destroying the renderer, which would take its textures with it and leave
// dangling pointers here. Surfaces stay, so a later draw can rebuild.
void Labels_ForgetRenderer(RenderSlot slot) {
  for (LabelPicture& p : g_pictures) {
    if (p.texture[slot]) SDL_DestroyTexture(p.texture[slot]);
    p.texture[slot] = nullptr;
  }
}

void Labels_Draw(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view, const EngLabel& label) {
  int w = 0, h = 0;
  const int entry = Labels_Find(view, label, &w, &h);
  if (entry < 0) return;
  LabelPicture& picture = g_pictures[entry];
  if (!picture.texture[slot]) {
    picture.texture[slot] = SDL_CreateTextureFromSurface(renderer, picture.surface);
    if (!picture.texture[slot]) return;
  }
  SDL_Texture* tex = picture.texture[slot];
  LabelPlacement at;
  if (!Labels_Place(view, label, w, h, &at)) return;
  // Cuts are in picture pixels: a width of 100 with 10 cut left and 20 right copies 70 from x =
  // 10.
  const SDL_Rect src = {static_cast<int>(at.cutL), static_cast<int>(at.cutT),
                        w - static_cast<int>(at.cutL + at.cutR), h - static_cast<int>(at.cutT + at.cutB)};
  if (src.w <= 0 || src.h <= 0) return;
  const SDL_FRect dst = {at.x, at.y, at.w, at.h};
  if (at.clip) {
    const SDL_Rect clip = {at.clipX, at.clipY, at.clipW, at.clipH};
    SDL_RenderSetClipRect(renderer, &clip);
  }
  // Modulation multiplies, so white text takes exactly the label's colour.
  SDL_SetTextureColorMod(tex, label.r, label.g, label.b);
  SDL_SetTextureAlphaMod(tex, label.opacity);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer, tex, &src, &dst);
  if (at.clip) SDL_RenderSetClipRect(renderer, nullptr);
  if (entry == kUncachedLabel) {
    SDL_DestroyTexture(picture.texture[slot]);
    picture.texture[slot] = nullptr;
  }
}

}  // namespace eng
