// battle_menus_placeholder.cpp — stands in for the shop over a battle with
// its gold dialog, the reward window, the daily bonus and the fortune
// chest until the shop is built: the shop, the gold dialog, the reward
// window and the daily bonus never open, and the fortune chest only checks
// the price.
#include "menus/menus.h"
#include "player/player.h"

namespace {
constexpr int kFortunePrice = 50;
}  // namespace

// The gold dialog belongs to the shop; until it is built, asking for it
// opens nothing and the question it came from is simply closed.
void OpenBuyGold() {}
int KeyBuyGold() { return 0; }

void OpenShopMenu() {}
int KeyStoreMenu() { return 0; }
int KeyReward() { return 0; }
void DrawReward() {}

// No daily gift is offered until the bonus is built.
int ChekcDailyBonus() { return 0; }
void OpenDailyBonus() {}
void DrawDailyBonus() {}
int KeyDailyBonus() { return 0; }

// Yes to "Get Fortune!!": too little gold asks for more, as the chest will;
// with enough, nothing is charged while there is no chest to give.
void SelectYes_ValueBonus(int) {
  if (GetGold() < kFortunePrice) {
    OpenNoFunds();
    return;
  }
  InitSelect();
}
