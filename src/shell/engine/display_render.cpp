// display_render.cpp — the SDL backend's drawing of the current display list:
// the clear colour, the letterbox bars, then every child by draw order.
#include <SDL.h>

#include <algorithm>

#include "shell/engine/engine_internal.h"

namespace eng {

void DisplayList_Render(SDL_Renderer* renderer, RenderSlot slot, const Viewport& view) {
  const Backend& b = g_backend;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);

  // The design area gets the game's clear colour; letterbox bars stay black.
  // A screen has no transparency, so the picture is opaque whatever alpha
  // the clear colour asks for.
  auto channel = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer, channel(b.clearR), channel(b.clearG), channel(b.clearB), 255);
  SDL_RenderClear(renderer);
  const float areaW = view.designW * view.scale, areaH = view.designH * view.scale;
  if (view.offsetX >= 0.5f || view.offsetY >= 0.5f) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    const float right = view.offsetX + areaW, bottom = view.offsetY + areaH;
    const float pw = static_cast<float>(view.pixelW), ph = static_cast<float>(view.pixelH);
    const SDL_FRect bars[4] = {{0, 0, view.offsetX, ph},
                               {right, 0, pw - right, ph},
                               {0, 0, pw, view.offsetY},
                               {0, bottom, pw, ph - bottom}};
    SDL_RenderFillRectsF(renderer, bars, 4);
  }

  const int count = Eng_DisplayCount();
  for (int k = 0; k < count; ++k) {
    const int i = Eng_DisplayDrawIndex(k);
    if (const EngLabel* label = Eng_DisplayLabel(i)) {
      Labels_Draw(renderer, slot, view, *label);
    } else {
      Textures_DrawSprite(renderer, slot, view, *Eng_DisplaySprite(i));
    }
  }
}

}  // namespace eng
