// troops_levelup.cpp — the level-up popup of a recruited kind: the screen
// dimmed, the panel sliding in from above and out downward, the kind's name,
// its stats now and at the next level, and the confirm button with the
// price. While it is open its buttons are the only ones on the screen.
#include "art/pictures.h"
#include "menus/menus.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "units/units.h"

namespace {
constexpr int kPanelRise = 120;        // the panel rests this far above the screen's centre
constexpr int kCloseSize = 48;
constexpr int kButtonW = 99, kButtonH = 53;
constexpr int kPriceFont = 7;
constexpr int kDimTransparency = 110;

float F(int v) { return static_cast<float>(v); }
}  // namespace

/*
==============
DrawTroopLevelUp
==============
*/
void DrawTroopLevelUp() {
  if (!g_isTroopLevelInfo) return;
  const int kind = g.troopCursor >= 0 && g.troopCursor < kTroopMenuKinds ? g.troopCursor : 0;
  const bool sliding = IsTroopLevelUpSliding() != 0;
  const int offset = StepTroopLevelUp();

  InitMBtn();
  const int keepTransparency = 255 - GetAlpha();
  const uint8_t r = mg.colorR, gr = mg.colorG, b = mg.colorB;
  SetColorRGB(0, 0, 0);
  SetAlpha(kDimTransparency);
  FillRect(0.0f, 0.0f, F(scrWidth), F(scrHeight));
  SetAlpha(keepTransparency);
  SetColorRGB(r, gr, b);
  // Behind the panel: a tap anywhere off it closes the popup.
  MakeMBtn(0, 0, scrWidth, scrHeight, KEY_TROOP_POPUP_CLOSE, nullptr, nullptr);

  const _IMAGE& panel = imgMenu[pic::menu::kTroopPopupPanel];
  const int left = scrCx - panel.w / 2;
  const int top = scrCy - kPanelRise + offset;
  M_CopyImage(F(left), F(top), IMG_ARGS(panel));
  MakeMBtn(left + panel.w - kCloseSize + 8, top - 8, kCloseSize, kCloseSize, KEY_TROOP_POPUP_CLOSE,
           &imgMenu[pic::menu::kTroopCloseButton], nullptr);

  const int level = GetTroopLevel(kind);
  M_CopyImage(F(left + 34), F(top + 34), IMG_ARGS(imgMenuIcon2[kind]));
  SetFontColorRGB(78, 50, 20);
  DrawText(F(left + 20), F(top + 20), F(panel.w - 40), 24.0f, GetTroopName(kind), 18.0f, 1);
  char text[48];
  FormatLocalNumber(text, sizeof(text), "Level %d", level);
  DrawText(F(scrCx - 104), F(top + 52), 100.0f, 16.0f, text, 12.0f, 0);
  FormatLocalNumber(text, sizeof(text), "Level %d", level + 1);
  DrawText(F(scrCx + 4), F(top + 52), 100.0f, 16.0f, text, 12.0f, 0);

  DrawTroopState(scrCx - 104, top + 72, kind, level);
  DrawTroopNextState(scrCx + 4, top + 72, kind, level);

  if (sliding) return;
  const int bx = scrCx - kButtonW / 2;
  const int by = top + 140;
  const int p = MakeMBtn(bx, by, kButtonW, kButtonH, KEY_TROOP_BUY, &imgMenu[pic::menu::kTroopButton], nullptr);
  const int price = GetTroopPrice(kind);
  const int width = GetNumWidth(price, kPriceFont);
  const int numLeft = bx + (kButtonW - width - 16) / 2;
  M_CopyImage(F(numLeft + 14), F(by + 14 + p), IMG_ARGS(imgMenu[pic::menu::kGoldIcon]));
  DrawNum(numLeft + 16, by + 7 + p, price, kPriceFont, 0);
  SetFontColorRGB(255, 244, 214);
  DrawText(F(bx), F(by + 26 + p), F(kButtonW), 22.0f, "upgrade", 15.0f, 1);
}
