// lessons_menus.cpp — the lessons of the preparation screen: learning the
// first skill on the champion page (5) and recruiting the first troops on
// the troops page (6).
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/game_states.h"
#include "render/screen.h"
#include "tutorial/tutorial_internal.h"
#include "units/units.h"

namespace {

constexpr int kChampionPage = 0;
constexpr int kTroopsPage = 1;
// Used as the skill's index for level and price and as the offset of its cell key, so one value
// keeps the gift, the arrow and the skill together.
constexpr int kThrowSpear = 5;
constexpr int kSlaveSoldiers = 0;

// ---------------------------------------------------------------------------
// Lesson 5: champion skills
// ---------------------------------------------------------------------------

bool Lesson5Trigger() {
  // A level of 0 or less means the skill is not yet learnt, so a player who already has it does
  // not get the lesson. No running battle is required, unlike in the battle lessons.
  return g.state == GS_HERO && g.menuTab == kChampionPage && LessonInCampaignStage(1, 1, 1) &&
         GetChampSkillLevel(kThrowSpear) <= 0;
}

// Selecting the skill on page 3 comes before the gift and the learn button, and the slot comes
// last, once there is a skill to equip.
void Lesson5() {
  const float cx = static_cast<float>(scrCx);
  const float cy = static_cast<float>(scrCy);
  switch (stTuto.page) {
    case 1:
      PageText("You can see the status and skills of heroes here. Upgrade skills in order to better fight your enemy.",
               kBalloonWide);
      break;
    case 2: PageText("Now, let’s use a new skill. First, select a new skill.", kBalloonWide); break;
    case 3: PagePointer(cx - 144, cy - 52, -180.0f, KEY_CHAMP_CELL + kThrowSpear); break;
    case 4: PageText("Good! Let’s buy a skill now.", kBalloonWide); break;
    // Draws nothing: the gold is added and the page turned in the same call, so it is paid once. A
    // price of 0 or less only turns the page.
    case 5: PageGift(GetChampSkillPrice(kThrowSpear)); break;
    case 6: PagePointer(cx + 140, cy - 22, -90.0f, KEY_CHAMP_LEARN); break;
    case 7:
      PageText("Great. You can now use a new skill. Equip a skill slot at the bottom with the new skill to use in "
               "battle.",
               kBalloonWide);
      break;
    // The + 1 waits for the second skill slot; lesson 2 waits for the first.
    case 8: PagePointer(cx - 155, cy + 119, -180.0f, KEY_SKILL_SLOT + 1); break;
    case 9:
      PageText("Fantastic. You can now use the skill Throw Spear. I can’t wait to see you use it.", kBalloonWide);
      break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 6: troops
// ---------------------------------------------------------------------------

// The troops page runs as the preparation screen's second page and as its
// own screen state.
bool OnTroopsPage() { return (g.state == GS_HERO && g.menuTab == kTroopsPage) || g.state == GS_TROOPS; }

// Either form of the troops page will do, as long as the slave soldiers have not been bought.
bool Lesson6Trigger() {
  return OnTroopsPage() && LessonInCampaignStage(1, 1, 1) && GetTroopLevel(kSlaveSoldiers) <= 0;
}

// Puts the cursor on the troop that the lesson prices and talks about. Without it the BUY button
// could act on another kind, while page 2 says the slave soldiers are already selected and page 3
// gives only their price.
void Lesson6Start() { SetTroopCursor(kSlaveSoldiers); }

// The gift on page 3 comes just before the BUY button on page 4, so the gold is there when the
// page starts to wait for that key.
void Lesson6() {
  const float cx = static_cast<float>(scrCx);
  const float cy = static_cast<float>(scrCy);
  switch (stTuto.page) {
    case 1:
      PageOpening("A well-trained army is key to victory in battle. To manage your army, you must first select which "
                  "army to use.",
                  kBalloonWide);
      break;
    case 2:
      PageText("Let’s use the cheapest slave soldiers first. Since slave soldiers are already selected, just press the "
               "BUY button.",
               kBalloonWide);
      break;
    case 3: PageGift(GetTroopPrice(kSlaveSoldiers)); break;
    case 4: PagePointer(cx + 180, cy - 32, -180.0f, KEY_TROOP_BUY); break;
    case 5:
      PageText("To use them on the battlefield, you must equip an army slot with them, just as you did for a skill.",
               kBalloonWide);
      break;
    case 6: PageText("Select an empty slot and equip it with the selected army!", kBalloonWide); break;
    // The key without an offset is the first army slot, and only that one turns the page.
    case 7: PagePointer(cx - 196, cy + 120, -180.0f, KEY_TROOP_SLOT); break;
    case 8: PageText("Now, let’s drive the enemy out from our sacred land! Victory to Zuruza!", kBalloonWide); break;
    default: PageEnd(); break;
  }
}

}  // namespace

// Only lesson 6 needs a start function, for the troop cursor.
void FillMenuLessons() {
  pTutorial[5] = {Lesson5Trigger, nullptr, Lesson5};
  pTutorial[6] = {Lesson6Trigger, Lesson6Start, Lesson6};
}
