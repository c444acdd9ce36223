// hud_kit.h — small pieces the HUD files share: keeping the fill colour
// across a drawing step and the fixed colours of the gauges.
#pragma once

#include <cstdint>

#include "render/render.h"
#include "render/screen.h"

struct HudRgb {
  int r, g, b;
};

constexpr HudRgb kHudMissing{83, 71, 65};   // the lost part of every gauge

inline void SetHudColor(const HudRgb& c) { SetColorRGB(c.r, c.g, c.b); }

// Gives the opacity back when a drawing step ends.
class HudAlphaKeep {
 public:
  HudAlphaKeep() : transparency_(255 - GetAlpha()) {}
  ~HudAlphaKeep() { SetAlpha(transparency_); }
  HudAlphaKeep(const HudAlphaKeep&) = delete;
  HudAlphaKeep& operator=(const HudAlphaKeep&) = delete;

 private:
  int transparency_;
};

// Gives the fill colour back when a drawing step ends.
class HudColorKeep {
 public:
  HudColorKeep() : r_(mg.colorR), g_(mg.colorG), b_(mg.colorB) {}
  ~HudColorKeep() { SetColorRGB(r_, g_, b_); }
  HudColorKeep(const HudColorKeep&) = delete;
  HudColorKeep& operator=(const HudColorKeep&) = delete;

 private:
  uint8_t r_, g_, b_;
};
