// hooks.cpp — hands the lower layers what they ask of the higher ones: the
// battle's hooks for the avatars and units, the touch router, the host's exit, the shop's gold dialog, the champion menu's
// preview skill and the tutorial's answers to the battle.
#include "battle/battle.h"
#include "menus/menus.h"
#include "render/popup.h"
#include "shell/host/host.h"
#include "shell/records.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "tutorial/tutorial.h"
#include "units/units.h"

void RegisterLayerHooks() {
  SetRecordReset(ResetRecords);
  RegisterBattleHooks();
  RegisterRewardHooks();
  RegisterTouchRouter();
  Host_SetExitHandler(ExitShell);
  SetGoldDialogOpener(OpenBuyGold);
  SetPreviewSkillSource(GetPreviewSkillPointer);
  SetLessonQueries({IsTutorial, IsTutorialWait, KeyTutorial, PlayTutorial, DrawTutorial});
  SetLessonShop({CloseStoreMenu, SelectShopEntry, ShopListScroll});
}
