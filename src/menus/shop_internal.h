// shop_internal.h — what the shop's files share: the list being shown, its
// flick scroll, the drawing helpers of the shop, the gold dialog, the reward
// popup, the fortune chest and the daily gift.
#pragma once

#include "items/items.h"
#include "render/render.h"

struct _IMAGE;

// The lists the shop can show (DrawStoreList's list type).
enum ShopListType : int {
  SHOP_LIST_ALL = 0,       // rows 1..17
  SHOP_LIST_POTIONS = 1,   // rows 1..10
  SHOP_LIST_TROOPS = 2,    // rows 11..18
  SHOP_LIST_GOLD = 3,      // the gold dialog: row 19
  SHOP_LIST_REVIVAL = 4,   // row 0 alone, while the champion is down or the game is over
};

constexpr int kShopListMax = 64;
constexpr int kShopTabs = 3;
constexpr int kShopEntryW = 100, kShopEntryH = 174;
constexpr int kShopEntryStep = 130;
constexpr int kShopEntryLeft = 189;   // entry i's left edge: scroll + 189 + 130 i
constexpr int kShopButtonW = 99, kShopButtonH = 53;
constexpr int kRevivalRow = 0;
constexpr int kFreeGoldRow = 19;
constexpr int kFortunePrice = 50;
constexpr int kFortuneKind = 3;
constexpr int kChestCandidates = 12;

// The shop's list, rebuilt each frame by the list drawer.
struct ShopList {
  int rows[kShopListMax];
  int count;
};
extern ShopList g_shopList;
extern int g_ShopList;                 // the tab: 0 all, 1 potions, 2 troops
extern float g_itemListScrollX;        // the list's flick scroll
extern float g_itemListMoveX;
extern float g_itemListMoveScrollX;
extern bool g_itemListDragging;
extern bool g_isItemListCenter;        // centre the list on the selection at the next draw
extern float g_goldListScrollX;        // the shop's scroll while the gold dialog covers it

// Which list the shop shows now, and the list of a type rebuilt.
int CurrentShopListType();
void BuildShopList(int type, ShopList* out);
// The selected row of the current list, or -1.
int SelectedShopRow();
// The scroll range of a list of n entries and the scroll centred on entry i.
float ShopListMinScroll(int entries);
float ShopListCentre(int entry);
// The range of the daily strip and the chest strip.
float DailyListMinScroll();
float DailyListCentre(int pointer);
float ChestListMinScroll();
float ChestListCentre(int pointer);

// One flick-scrolled strip: the dragging finger over a band of the screen
// moves it, then it glides and is clamped.
void StepStripScroll(float* pos, float* lastX, float* momentum, bool* dragging, int bandTop, int bandBottom,
                     float minPos, float maxPos);

// Buying with the selected row: the insufficient-funds question, or the
// purchase with its save and sound.
void BuySelectedRow();

// The shop's screen and its cards for a given list (DrawStoreMenu and
// DrawStoreList draw the current one).
void DrawShopScreen(const ShopList& list);
void DrawShopRows(const ShopList& list, int x);

// Drawing helpers.
float ToF(int v);
void CopyAt(int x, int y, const _IMAGE& img);
void CopyScaled(int x, int y, const _IMAGE& img, float scale, float angle);
void DimScreen(int transparency);
// The description of an item in the information box at (x, y); count is
// the number received (gold rows show count x worth).
void DrawItemInfo(int x, int y, int row, int count);

// The chest draw and the reward popup's chest animation.
RandItem DrawChestItem(int kind);
void ResetRandomBox();
void FillRandomBox(int kind, int prizeRow, int prizeCount);
void StartRandomBoxOpening();
void FinishRandomBox();   // the animation is over: the popup shows the prize
extern int g_RandomBoxState;   // 0 closed .. 5 open
extern int g_RandomBoxFrame;
extern RandItem g_RandBoxItem[kChestCandidates];
extern bool g_isRewardRandomBox;
extern int g_RewardItem, g_RewardItemNum, g_RewardFrame;
extern int g_itemMenuPointer;   // the daily strip's pointer (day - 1)
extern int g_itemIndex;         // and its gift row (day + 32)
extern float g_dailyListScrollX;
