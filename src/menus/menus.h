// menus.h — world map, champion and troops menus, the shop and the reward
// window.
#pragma once

#include <cstdint>

#include "render/popup.h"   // the confirmation popup and the guide's speech box

struct _SKILL;

void DrawStoreMenu(int a, int b);
void OpenBuyGold();             // the gold dialog of the shop

// The shop over a battle and the reward window.
void OpenShopMenu();
int KeyStoreMenu();     // non-zero when the shop took the key
int KeyReward();        // non-zero when the reward window took the key
void DrawReward();

// Releases the world map's pictures when a battle is left for the title.
void FreeWorldMap();

// The skill the champion menu's preview body demonstrates.
int GetPreviewSkillPointer();

// ---------------------------------------------------------------------------
// The champion menu (state 11): the champion page where the sixteen skills
// are learnt and raised with gold and the active ones put into the five
// skill slots, over a small preview battle that shows the selected skill.
//   hero_skills.cpp        prices, levels, prerequisites, raising a level
//   hero_skill_text.cpp    the skill texts composed from the table's formats
//   hero_menu.cpp          the page flow and the page's keys
//   hero_menu_draw.cpp     the skill grid, the info panel, the stats
//   hero_levelup.cpp       the level-up popup
//   hero_preview.cpp       the preview field and the skill demonstration
// ---------------------------------------------------------------------------

constexpr int kChampPageSlide = 4;      // frames of a page slide
constexpr int kLevelUpSlide = 2;        // frames of the level-up popup's slide
constexpr int kSkillInfoBytes = 256;

// The champion page's own state. Owned here; cleared with a new game
// (ResetChampMenu) and when the menu is entered.
struct ChampMenuRecord {
  int32_t scrollFrame;     // g_MenuScrollFrame: page slide, -4..4, one step toward 0 a frame
  int8_t levelUpOpen;      // g_isSkillLevelUp
  int32_t levelUpFrame;    // g_SkillLevelUpFrame: -2..2; below 0 sliding in, above 0 leaving
  int32_t previewStep;     // pskDepth: 0 set-up, 1 waiting for the cast, 2 after it
  int32_t previewFrame;    // pskFrame
  int32_t previewIdle;     // frames the champion has stood since the cast
  char skillInfo[kSkillInfoBytes];
};
extern ChampMenuRecord gsChamp;
void ResetChampMenu();

void PlayChampMenu();
void KeyChampMenu();

// The rules of the skills (price for the next level, or to learn it).
// The champion's skill record of a champion skill (his motion file's record
// skillBase + skill), all zero when the file lacks it.
_SKILL GetChampSkillRecord(int skill);
int GetChampSkillPrice(int skill);
int GetChampSkillLevel(int skill);
int GetChampSkillMaxLevel(int skill);
int GetChampSkillMp(int skill);
int GetChampPreSkillLevel(int skill);
const char* GetChampPreSkillName(int skill);
int IsChampSkillLock(int skill);          // 1 while the prerequisite is not met
// The grid badge: whether the skill of the row above has the level asked.
bool IsChampPreSkillMet(int skill);
const char* GetChampSkillName(int skill);  // translated
bool IsChampActiveSkill(int skill);       // 4..15: may go into a slot
int LevelUpChampSkill(int skill);         // 1 when the level was raised
// Stat 0 maximum HP, 1 attack, 2 maximum MP (the champion table at that
// level), 3 the level itself.
int GetChampState(int champion, int stat, int level);

// The composed texts, in gsChamp.skillInfo (valid until the next call).
const char* GetChampSkillInfo(int skill);
const char* GetChampNextSkillInfo(int skill);
// Fills a translated format's "%d" places with the numbers in order and its
// "%s" places with the texts in order ("%%" is one "%"); never used as a
// printf format. Returns the length written.
int FormatSkillText(char* out, int cap, const char* format, const int* numbers, int numberCount,
                    const char* const* texts, int textCount);

// The level-up popup.
void OpenChampSkillLevelUp();
void CloseChampSkillLevelUp();
void DrawChampSkillLevelUp();
int KeyChampSkillLevelUp();   // non-zero when the popup took the key

// Drawing.
void DrawChampMenu(int x, int y);
void DrawChampSkillList(int x, int y);
void DrawChampSkillInfo(int x, int y);
void DrawChampState(int x, int y);

// The preview field and the skill demonstration.
void SetPreviewScreen();
void InitPreviewSkill();
void DrawPreviewField();
void DrawPreviewSkill(int skill);
