// menus.h — world map, champion and troops menus, the shop and the reward
// window.
#pragma once

#include <cstdint>

#include "render/popup.h"   // the confirmation popup and the guide's speech box

struct _SKILL;

// ---------------------------------------------------------------------------
// The shop (shop*.cpp), the gold dialog (gold_dialog.cpp), the reward popup
// (reward_popup.cpp), the fortune chest (fortune_chest.cpp) and the daily
// bonus (daily_bonus.cpp). The shop lives inside the screen that opened it
// (world map, battle, defeat screen), which draws and keys it while
// stBattle.shopOpen is set.
// ---------------------------------------------------------------------------

void OpenShopMenu();
void CloseStoreMenu();
// For the lessons that lead through the shop: an entry selected and centred,
// and the list's flick scroll.
void SelectShopEntry(int entry);
float ShopListScroll();
void DrawStoreMenu(int x, int y);   // while the shop or the gold dialog is open
int KeyStoreMenu();                 // 1 when the shop (or a popup over it) took the key
void DrawStoreList(int type, int x);
void DrawItemSlot(int x, int y, int framed);

void OpenBuyGold();             // the gold dialog of the shop
void CloseBuyGold();
int KeyBuyGold();               // non-zero when the gold dialog took the key

// The reward popup: the reward is given when it opens; a chest (chest 1)
// of a kind plays its opening first.
void OpenReward(int row, int count, int chest, int kind);
void CloseReward();
int KeyReward();        // non-zero when the reward window took the key
void DrawReward();
// The reward window shows reward boxes picked up on the field.
void RegisterRewardHooks();

// The chest animation inside the reward popup, at the screen centre.
void DrawRandomBox(int x, int y);
void DrawRandomBoxList(int x, int y);
void DrawRandomBoxLock(int x, int y);

// The daily bonus.
int ChekcDailyBonus();          // 1 when a daily gift is due
void OpenDailyBonus();
void CloseDailyBonus();
void DrawDailyBonus();
void DrawDailyBonusList();
int KeyDailyBonus();            // non-zero when the daily bonus took the key

void SelectYes_ValueBonus(int answer);   // yes to the fortune chest's prompt

// The shop's, the reward popup's and the daily bonus's own state back to a
// fresh game's.
void ResetShopMenus();

// Releases the world map's pictures when a battle is left for the title.
void FreeWorldMap();

// The skill the champion menu's preview body demonstrates.
int GetPreviewSkillPointer();

// ---------------------------------------------------------------------------
// The world map (world_map*.cpp): the scrolling campaign map with its 31
// spots, the stage bar with the stage's enemies, the enemy-info popup with
// its live preview body, the ways to the shop and the fortune chest.
// ---------------------------------------------------------------------------

constexpr int kWorldMapSpots = 31;      // spot n stands for stage n of the campaign
constexpr int kInfinitySpot = 31;       // the endless stage, opened by clearing stage 30
constexpr int kWorldMapWidth = 1020;
constexpr int kWorldMapHeight = 320;
constexpr int kWorldMapEntryFrames = 8; // the map drops into place over these frames
constexpr int kStageRosterSize = 10;
constexpr int kStageRosterShown = 8;
constexpr int kMapEnemyKindMax = 38;    // the popup shows kinds 0..38

// Sub-states of the world map (g.step).
enum WorldMapStep : int { MAP_ENTER = 0, MAP_RUN = 1, MAP_LEAVE_TITLE = 2, MAP_LEAVE_HERO = 3 };

// The spots in map pixels, spot 1 first.
struct MapPoint {
  int x, y;
};
extern const MapPoint WorldMapSpot[kWorldMapSpots];

// The world map's own state; cleared with a new game (ResetWorldMap) and on
// every entry of the map.
extern int g_SelectStageFrame;          // 0..8, the entry counter
extern float g_worldMapScollX;          // 0 at the left edge, down to screen width - 1020
extern float g_worldMapMoveX;           // the dragging finger's last x
extern float g_worldMapMoveScrollX;     // scroll momentum
extern bool g_worldMapDragging;         // a finger is on the map
extern bool g_isSelectEnemySlot;        // the enemy-info popup is open
extern int g_SelectEnemySlot;           // its roster entry 0..7
extern int g_SelectEnemySlotFrame;      // its slide counter
extern bool g_isOpenDailyBonus;         // the daily-bonus check has run this visit
extern int sortEnemy[kStageRosterSize]; // the selected stage's enemy kinds, -1 empty
void ResetWorldMap();

// State 15: per-frame and key functions (Gp_WorldMap / Gp_WorldMap_KeyPress
// in flow.h call these).
void PlayWorldMap();
void KeyWorldMap();
// The map, spots, stage bar, buttons and panels; interactive 0 freezes the
// scroll (the map as the champion menu's background).
void DrawWorldMap(int entryFrame, int interactive);
void DrawStageTail(int x, int y, int spot);
void DrawEnemyInfo(int x, int y, int kind);
void SortStageEnemyInfo(int stageRow);
void InsertStageEnemyInfo(int kind);
// The scroll that puts a spot at the screen centre, inside the map's range.
float WorldMapScrollFor(int spot);
// The scroll range of the map on this screen: [screen width - 1020, 0]
// (both 0 on a screen 1020 wide or wider).
float WorldMapMinScroll();
// The champion page sliding out over the map after the champion menu's back
// arrow: the champion menu hands the map how to draw its page, and the map
// draws it at x = screen centre - 120 x counter + 240 with a y offset of
// 16 x (4 - counter), for counter 4 down to 1.
using HeroPageDrawer = void (*)(int x, int yOffset);
void SlideHeroPageOverMap(HeroPageDrawer draw);

// The troops page: recruiting and raising the twelve troop kinds, the five
// troop slots, and the way into the battle. It is the champion menu's second
// page (state 11) and also runs on its own as screen state 12.
//   troops_rules.cpp    prices, prerequisites, buying a level, the slots
//   troops_keys.cpp     the page's keys and its level-up popup's keys
//   troops_draw.cpp     the grid, the info panel, the stats and the page
//   troops_levelup.cpp  the level-up popup
//   troops_preview.cpp  the selected kind's standing body in the info panel
//   troops_screen.cpp   the page's frame function and screen state 12
// ---------------------------------------------------------------------------

constexpr int kTroopMenuKinds = 12;       // kinds shown in the 4 x 3 grid
constexpr int kTroopGridColumns = 4;
constexpr int kFirstHeroKind = 8;         // kinds 8..11 are the heroes
constexpr int kTroopPrerequisiteStep = 4; // kind k needs kind k - 4

// The level-up popup: open flag and slide counter (-2 sliding in .. 0 at
// rest .. 2 sliding out).
extern int8_t g_isTroopLevelInfo;
extern int g_TroopLevelInfoFrame;
// The unit that shows the selected kind's standing body; kNoUnit between
// frames (it is made, drawn and freed again in the frame that shows it).
extern int pPreUnit;

// The page's own state (popup, preview, cursor) back to a fresh page.
void ResetTroopsMenu();

// Rules.
int GetTroopState(int kind, int stat, int level);   // 0 max HP, 1 attack, 2 range, 3 speed
int GetTroopPrice(int kind);                         // gold for the next level, or to recruit
int IsTroopLocked(int kind);                         // 1 while kind 4..7 waits for kind - 4 at level 6
int IsTroopMaxLevel(int kind);                       // 1 at the kind's maximum level
void LevelUpTroop(int kind);                         // the level + 1, nothing else
// Takes the price, raises the level and saves; 0 when the gold is short or
// the kind is at its maximum (nothing changes then).
int BuyTroopLevel(int kind);
// The kind into the first free troop slot when it is recruited; 1 when it
// went in.
int PutTroopInSlot(int kind);
void OpenTroopLevelUp();
void CloseTroopLevelUp();
int IsTroopLevelUpSliding();

// What KeyTroopsMenu asks of the screen it runs in.
enum TroopsKeyResult : int {
  kTroopsKeyDone = 0,       // handled (or ignored) on the page
  kTroopsKeyPageBack = 1,   // the left arrow: back to the champion page (page 0, slide -4)
};
// The page's key function (swKey); the champion menu calls it on page 1.
int KeyTroopsMenu();

// Drawing; x is the page's left edge (screen centre - 240 at rest).
void PlayTroopsMenu(int x);
void DrawTroopMenu(int x);
void DrawTroopsList(int x);
void DrawTroopInfo(int x);
void DrawTroopState(int x, int y, int kind, int level);
void DrawTroopNextState(int x, int y, int kind, int level);
void DrawTroopLevelUp();
// The selected kind's standing body with its feet at (x, y).
void DrawTroopPreview(int x, int y, int kind);
// Restarts the standing animation (a new kind was selected).
void RestartTroopPreview();
// One drawn frame of the popup's slide: the panel's offset from its rest
// position (negative above); the popup closes once its slide out has run.
int StepTroopLevelUp();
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

// The menu screens of the state table: the champion menu (11), the troops
// menu (12), the world map (15).
void Gp_HeroMenu();
void Gp_HeroMenu_KeyPress();
void Gp_TroopsMenu();
void Gp_TroopsMenu_KeyPress();
void Gp_WorldMap();
void Gp_WorldMap_KeyPress();
