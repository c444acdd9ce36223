// troops_preview.cpp — the selected kind standing in the info panel. The
// body is a real unit of the roster, made, drawn and freed again within the
// frame that shows it, so the page never leaves a body behind on the
// preview field; its animation runs on the page's own frame count.
#include "avatar/avatar.h"
#include "menus/menus.h"
#include "units/units.h"

namespace {
int g_previewFrame = 0;   // frames of the standing animation shown so far
}  // namespace

void RestartTroopPreview() { g_previewFrame = 0; }

/*
==============
DrawTroopPreview

A kind without a row, a motion or a free unit draws nothing: the panel
still shows its name and stats.
==============
*/
void DrawTroopPreview(int x, int y, int kind) {
  pPreUnit = MakeUnit(kTeamPlayer, kind, 0, 0, 0, 0, 0);
  if (pPreUnit == kNoUnit) return;
  _UNIT* u = &stUnit[pPreUnit];
  _AVATAR* a = &u->avt;
  const int frames = GetAvtMotMaxAniFrame(a->avtMot, AVT_STAND);
  const int frame = frames > 0 ? g_previewFrame % frames : 0;
  const int sprite = GetAvtMotSprite(a->avtMot, AVT_STAND, frame);
  const float scale = a->scale > 0.0f ? a->scale : 1.0f;
  DrawAvtFrame(a, static_cast<float>(x), static_cast<float>(y), sprite, 0, 0, scale, scale);
  FreeUnit(u);
  pPreUnit = kNoUnit;
  ++g_previewFrame;
}
