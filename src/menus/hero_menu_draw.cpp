// hero_menu_draw.cpp — the champion page as drawn: the title bar, the 4 x 4
// skill grid, the info panel of the selected skill with its learn / upgrade
// button, the champion's stats, the skill slot bar and the bottom bar.
//
// Page coordinates are those of a 480 x 320 window; the page's x and y
// offsets slide it in and out.
#include "art/pictures.h"
#include "avatar/avatar.h"
#include "magic/skill.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "resources/image.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

constexpr int kSkillsPerRow = 4;
constexpr int kCellSize = 40;
constexpr int kCellStepX = 51;
constexpr int kCellStepY = 49;
constexpr int kLastStatSkill = 3;
constexpr int kButtonW = 99;
constexpr int kButtonH = 53;
constexpr int kHalfOpacity = 2;    // image-alpha level: half seen

constexpr int kLevelFont = 4;
constexpr int kCostFont = 6;
constexpr int kPriceFont = 7;
constexpr int kStatFont = 4;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
constexpr int kTextLeft = 0;
constexpr int kTextCentred = 1;
constexpr int kTitleChampion = 0;
constexpr int kBottomBarH = 64;
constexpr int kSlotBarDrop = 8;    // the slot bar rests on the bottom bar's left half

int CellX(int x, int i) { return x + 30 + kCellStepX * (i % kSkillsPerRow); }
int CellY(int y, int i) { return y + 32 + kCellStepY * (i / kSkillsPerRow); }

bool TextsHidden() { return gsChamp.scrollFrame != 0 || gsChamp.levelUpOpen || g.goldDialog; }

void DrawImage(int index, int x, int y) {
  M_CopyImage(static_cast<float>(x), static_cast<float>(y), IMG_ARGS(imgMenu[index]));
}

void DrawSkillCell(int skill, int x, int y) {
  const int level = GetChampSkillLevel(skill);
  const bool learnt = level > 0;
  const int frame = learnt ? pic::menu::kSkillCellFrame : pic::menu::kSkillCellDark;
  const int p = MakeMBtn(x, y, kCellSize, kCellSize, KEY_CHAMP_CELL + skill, &imgMenu[frame], nullptr);
  const int cx = x + kCellSize / 2;
  const int cy = y + kCellSize / 2 + p;

  const int opacity = GetImageAlpha();
  if (!learnt) SetImageAlpha(kHalfOpacity);
  M_CopyImage(static_cast<float>(cx), static_cast<float>(cy), IMG_ARGS(imgMenuIcon[skill]));
  SetImageAlpha(opacity);

  if (learnt) {
    DrawImage(pic::menu::kSkillLevelBadge, x + 9, y + kCellSize - 6 + p);
    DrawNum(x + 9, y + kCellSize - 12 + p, level, kLevelFont, kAlignCentre);
  } else if (IsChampSkillLock(skill)) {
    DrawImage(pic::menu::kSkillLock, cx, cy);
  }
  if (IsChampActiveSkill(skill)) DrawNum(x + kCellSize - 2, y + 2 + p, GetChampSkillMp(skill), kCostFont, kAlignRight);
  if (GetChampPreSkillLevel(skill) != 0) {
    DrawImage(IsChampPreSkillMet(skill) ? pic::menu::kPrereqMet : pic::menu::kPrereqUnmet, x + 5, y + 5 + p);
  }
}

void DrawSelection(int skill, int x, int y) {
  const int cx = x + kCellSize / 2;
  if (IsChampActiveSkill(skill)) DrawImage(pic::menu::kSkillCellHighlight, cx, y + kCellSize / 2);
  DrawImage(pic::menu::kSkillPointer, cx, y - 1 - swFrame % 4);
}

// The price with its coin and the label under it, centred on the button.
void DrawPriceLabel(int skill, int x, int y, const char* label) {
  const int price = GetChampSkillPrice(skill);
  const int width = GetNumWidth(price, kPriceFont);
  const int right = x + kButtonW / 2 + (width + 20) / 2;
  DrawNum(right, y + 10, price, kPriceFont, kAlignRight);
  DrawImage(pic::menu::kGoldIcon, right - width - 3, y + 17);
  SetFontColorRGB(255, 244, 214);
  DrawText(static_cast<float>(x), static_cast<float>(y + 28), static_cast<float>(kButtonW), 18.0f, label, 13.0f,
           kTextCentred);
}

// The info panel's button: a lock, or the price of learning or upgrading;
// at the maximum level a dead button with no key.
void DrawLearnButton(int skill, int x, int y, bool texts) {
  const int level = GetChampSkillLevel(skill);
  if (level >= GetChampSkillMaxLevel(skill)) {
    DrawImage(pic::menu::kLearnButtonDisabled, x, y);
    if (!texts) return;
    SetFontColorRGB(200, 200, 200);
    DrawText(static_cast<float>(x), static_cast<float>(y + 16), static_cast<float>(kButtonW), 20.0f, "maximum", 15.0f,
             kTextCentred);
    return;
  }
  const int p = MakeMBtn(x, y, kButtonW, kButtonH, KEY_CHAMP_LEARN, &imgMenu[pic::menu::kLearnButton], nullptr);
  if (level == 0 && IsChampSkillLock(skill)) {
    DrawImage(pic::menu::kButtonLock, x + kButtonW / 2, y + kButtonH / 2 + p);
    return;
  }
  if (texts) DrawPriceLabel(skill, x, y + p, level == 0 ? "learn" : "upgrade");
}

void DrawStatInfo(int skill, int x, int y, bool texts) {
  DrawImage(pic::menu::kInfoBoardStat, x, y + 18);
  const _AVATAR* champion = GetChampionAvt();
  if (champion != nullptr && champion->avtMot != nullptr) {
    DrawAvtMotion(champion->avtMot, static_cast<float>(x + 46), static_cast<float>(y + 104), AVT_STAND, swFrame, 0,
                  0.0f, 1.0f, 1.0f);
  }
  DrawChampState(x + 92, y + 32);
  DrawLearnButton(skill, x + 136, y + 44, texts);
  if (!texts) return;
  SetFontColorRGB(78, 40, 20);
  DrawText(static_cast<float>(x + 6), static_cast<float>(y + 108), 80.0f, 18.0f, "Name", 14.0f, kTextCentred);
  SetFontColorRGB(60, 40, 24);
  DrawTextView(static_cast<float>(x + 20), static_cast<float>(y + 132), 200.0f, 52.0f, GetChampSkillInfo(skill),
               13.0f, kTextLeft);
}

// An active skill: the texts and the button above, the preview battle in
// the window below.
void DrawActiveInfo(int skill, int x, int y, bool texts) {
  DrawImage(pic::menu::kInfoBoardActive, x, y + 18);
  DrawImage(pic::menu::kPreviewWindow, x, y + 142);
  DrawLearnButton(skill, x + 136, y + 86, texts);
  if (!texts) return;

  char text[kSkillInfoBytes * 2];
  const char* parts[2] = {GetChampSkillName(skill), GetChampSkillInfo(skill)};
  FormatSkillText(text, sizeof(text), "%s\n%s", nullptr, 0, parts, 2);
  SetFontColorRGB(60, 40, 24);
  DrawTextView(static_cast<float>(x + 20), static_cast<float>(y + 24), 200.0f, 54.0f, text, 12.0f, kTextLeft);
  if (GetChampSkillLevel(skill) < GetChampSkillMaxLevel(skill)) {
    SetFontColorRGB(40, 90, 30);
    DrawTextView(static_cast<float>(x + 10), static_cast<float>(y + 84), 124.0f, 52.0f, GetChampNextSkillInfo(skill),
                 12.0f, kTextLeft);
  }
}

}  // namespace

/*
==============
DrawChampMenu

The whole page at an offset: bars, grid, info panel and slot bar.
==============
*/
void DrawChampMenu(int x, int y) {
  DrawMenuTitle(x, y, kTitleChampion);
  DrawChampSkillList(x - 4, y + 30);
  DrawChampSkillInfo(x + 230, y + 30);
  const int barY = scrHeight - kBottomBarH + y;
  DrawMenuTail(x, barY);
  DrawChampSkillSlot(x, barY + kSlotBarDrop, 1);
  DrawChampSkillSlotCancel(x, barY + kSlotBarDrop);
  SetFontColorRGB(255, 255, 255);
}

void DrawChampSkillList(int x, int y) {
  DrawImage(pic::menu::kSkillGridPanel, x + 24, y + 24);
  for (int skill = 0; skill < kChamSkillsUsed; ++skill) DrawSkillCell(skill, CellX(x, skill), CellY(y, skill));
  const int selected = g.skillCursor;
  if (selected >= 0 && selected < kChamSkillsUsed) DrawSelection(selected, CellX(x, selected), CellY(y, selected));
}

void DrawChampSkillInfo(int x, int y) {
  const int skill = g.skillCursor;
  if (skill < 0 || skill >= kChamSkillsUsed) return;
  const bool texts = !TextsHidden();
  if (skill <= kLastStatSkill) {
    DrawStatInfo(skill, x, y, texts);
  } else {
    DrawActiveInfo(skill, x, y, texts);
  }
  SetFontColorRGB(255, 255, 255);
}

/*
==============
DrawChampState

Four rows at the current levels: health, spirit, attack, troop places.
==============
*/
void DrawChampState(int x, int y) {
  struct StatRow {
    int icon, stat, skill;
  };
  static const StatRow kRows[] = {
      {pic::menu::kStatIconHealth, 0, 0},
      {pic::menu::kStatIconSpirit, 2, 2},
      {pic::menu::kStatIconAttack, 1, 1},
      {pic::menu::kStatIconTroops, 3, 3},
  };
  int rowY = y;
  for (const StatRow& row : kRows) {
    DrawImage(row.icon, x + 9, rowY + 7);
    DrawNum(x + 22, rowY, GetChampState(kChampionKind, row.stat, GetChampSkillLevel(row.skill)), kStatFont, 0);
    rowY += 22;
  }
}
