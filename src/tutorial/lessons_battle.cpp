// lessons_battle.cpp — the lessons of the first battles: first steps and the
// screen guide (1), skills (2), the call to arms of stage 1 (3), flags (4),
// spirits (7), Eagle Eyes (8) and calling troops (9).
#include <cmath>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/game_states.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "resources/image.h"
#include "items/items.h"
#include "tutorial/tutorial_internal.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

// ---------------------------------------------------------------------------
// Lesson 1: first steps, with the screen guide
// ---------------------------------------------------------------------------

constexpr int kGuideLabels = 6;
constexpr int kLabelStep = 4;      // a new label every 4 frames
// Six labels at 4 frames each. With the count starting from 0, the last label begins at count 21
// and is opaque at count 25, the first count above 24, so the arrow joins a finished guide. A
// change to kGuideLabels or kLabelStep has to be carried over here.
constexpr int kGuideFrames = 24;   // then the arrow and the tap
constexpr float kLabelFont = 12.0f;
constexpr int kTopLeftAlign = 10;

// Words and picture carry separate offsets because they need not share an origin: "Eye mode" is
// written at 0, -62 while its marker is drawn at 60, -46. The other labels use the same pair for
// both.
struct GuideLabel {
  const char* text;
  int textX, textY;      // y from the screen centre line (cy + scrY)
  int pictureX, pictureY;
  int picture;
};

// The text's x counts from 0, the screen centre or the right edge, as the
// anchor says.
enum Anchor : int { kLeft = 0, kCentre = 1, kRight = 2 };
struct PlacedLabel {
  GuideLabel label;
  Anchor anchor;
};

int AnchorX(Anchor anchor) {
  if (anchor == kCentre) return scrCx;
  if (anchor == kRight) return scrWidth;
  return 0;
}

// The caller filters out negative ages, so fade stays within 0 to 4. The image alpha would also
// act on whatever is drawn next, which is why it is read first and put back at the end; the font
// colour is left changed for DrawScreenGuide to restore.
void DrawGuideLabel(const PlacedLabel& placed, int age) {
  // Fading in: image-alpha 4 (clear), 3, 2, 1, then opaque.
  const int fade = age < kLabelStep ? kLabelStep - age : 0;
  const int y = scrCy + scrY;
  const int x = AnchorX(placed.anchor);
  const GuideLabel& l = placed.label;
  const int quarters = GetImageAlpha();
  const int opacity = GetAlpha();
  SetImageAlpha(fade);
  M_CopyImage(static_cast<float>(x + l.pictureX), static_cast<float>(y + l.pictureY), IMG_ARGS(imgTuto[l.picture]));
  SetFontColorRGB(10, 10, 10);
  DrawText(static_cast<float>(x + l.textX), static_cast<float>(y + l.textY), 120.0f, 20.0f, l.text, kLabelFont,
           kTopLeftAlign);
  SetImageAlpha(quarters);
  SetAlpha(255 - opacity);
}

void DrawScreenGuide() {
  // A row's index sets its delay as well as its place: row i appears 4 * i frames after row 0, so
  // reordering the rows changes what the player sees first.
  static const PlacedLabel kLabels[kGuideLabels] = {
      {{"Eye mode", 0, -62, 60, -46, pic::tuto::kEyeMarker}, kLeft},
      {{"Health", 53, -115, 53, -115, pic::tuto::kTagUp}, kLeft},
      {{"Spirit Power", -44, -115, -44, -115, pic::tuto::kTagUp}, kCentre},
      {{"Object", -120, -115, -120, -115, pic::tuto::kTagUp}, kRight},
      {{"Skill Slot", -95, 64, -95, 64, pic::tuto::kTagDown}, kCentre},
      {{"Shop", 125, 64, 125, 64, pic::tuto::kTagDown}, kCentre},
  };
  ++stTuto.count;
  // Each label switches the font to near-black, so the colour is saved once around the whole loop.
  const float r = g_fontR, gr = g_fontG, b = g_fontB;
  for (int i = 0; i < kGuideLabels; ++i) {
    // The count was raised just above, hence the - 1. On the first frame label 0 has age 0 and
    // label 1 has age -4 and is skipped; label 2 starts at count 9, since 9 - 1 - 8 = 0.
    const int age = stTuto.count - 1 - kLabelStep * i;
    if (age >= 0) DrawGuideLabel(kLabels[i], age);
  }
  SetFontColorRGB(r, gr, b);
  if (stTuto.count > kGuideFrames) {
    const float bob = static_cast<float>(swFrame % 5);
    DrawLessonArrow(static_cast<float>(scrCx + 234) + bob, static_cast<float>(scrCy + scrY), -90.0f);
    // A tap can turn the page only from here on; the frames in which labels are still arriving
    // leave tapToGo alone.
    stTuto.tapToGo = 1;
  }
}

bool Lesson1Trigger() { return LessonBattleRuns() && stBattle.phase == Running && LessonInCampaignStage(1, 0, 0); }

// Each call runs the current page. Pages count from 1, and a number without a case ends the lesson
// through PageEnd, so the cases must stay free of gaps when a page is added or removed.
void Lesson1() {
  switch (stTuto.page) {
    case 1: PageOpening("This is sacred land of Zuruza. None shall pass.", kBalloonNarrow); break;
    case 2: PageText("For Zuruza!", kBalloonWide); break;
    case 3: DrawScreenGuide(); break;
    case 4:
      PageText("Good! Touch the ground to move. Touch the screen and hold it down to move in the direction you "
               "touched.",
               kBalloonWide);
      break;
    case 5: PageText("Touch an enemy to attack. Let's give it a try.", kBalloonWide); break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 2: skills
// ---------------------------------------------------------------------------

constexpr float kSkillMp = 5.0f;

// The null tests come before the champion and the target are read. The lesson waits until a skill
// could really be used: lesson 1 is finished, there are at least 5 spirit points, the first
// cooldown is at 0 and an enemy is targeted nearby.
bool Lesson2Trigger() {
  if (!LessonBattleRuns() || !IsTutorialFinish(1)) return false;
  const _AVATAR* champion = LessonChampion();
  if (champion == nullptr || champion->mp < kSkillMp || pm.target == nullptr) return false;
  if (stBattle.skillCooldown[0] != 0) return false;
  const _AVATAR& target = pm.target->avt;
  const double distance = GetDistance(target.obj.x, target.obj.z, champion->obj.x, champion->obj.z);
  // Twice the champion's range counts as near: with a range of 40, a target 80 away still starts
  // the lesson and one at 81 does not. Only x and z are measured, so height plays no part.
  return distance <= 2.0 * static_cast<double>(champion->range);
}

void Lesson2() {
  switch (stTuto.page) {
    case 1: PageOpening("You have enough spirit points to use skills. Let’s try some skills!", kBalloonWide); break;
    case 2: {
      // This position is a fallback. PagePointer moves the arrow to the button registered under
      // KEY_SKILL_SLOT whenever it finds one this frame.
      const int x = gm.stage == 0 ? scrCx - 65 : scrCx;
      PagePointer(static_cast<float>(x), static_cast<float>(scrHeight - scrY - 52), 180.0f, KEY_SKILL_SLOT);
      break;
    }
    // No tap is needed here: the page turns itself when its count reaches 12, which leaves the
    // battle a moment before the guide speaks again.
    case 3: PageFreePlay(); break;
    case 4:
      // PageOpening ignores taps for its first 7 frames, so touches carried over from the free
      // play do not skip this text.
      PageOpening("Some powerful skills need time to recharge. Skills can be used when the corresponding skill icon "
                  "reappears.",
                  kBalloonWide);
      break;
    case 5: PageText("Of course, you still need spirits.", kBalloonWide); break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 3: the call to arms of stage 1
// ---------------------------------------------------------------------------

bool Lesson3Trigger() { return LessonBattleRuns() && stBattle.phase == Running && LessonInCampaignStage(1, 1, 1); }

// Text only: no key is awaited and no gold is given, so taps alone carry the player through.
void Lesson3() {
  switch (stTuto.page) {
    case 1:
      PageOpening("The fate of Zuruza and Greece is in our hands. We must not let even a single enemy get past us.",
                  kBalloonNarrow);
      break;
    case 2: PageText("Don't let the enemy violate our beautiful land with their filthy foot.", kBalloonNarrow); break;
    case 3: PageText("Fight! For our families are behind these gates!", kBalloonNarrow); break;
    case 4:
      PageText("Have no fear, fellow warriors! Our glory in this life will shine into eternity!", kBalloonWide);
      break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 4: flags
// ---------------------------------------------------------------------------

constexpr int kGoldenFlagKind = 0;   // the command flag, the first of the bar

// Shares stage 1 with lesson 3 but asks for a flag spot under the champion instead of the Running
// phase.
bool Lesson4Trigger() {
  return LessonBattleRuns() && LessonInCampaignStage(1, 1, 1) && pm.spotUnderChampion != nullptr &&
         LessonChampion() != nullptr;
}

// Without a champion it returns before the move target is touched. Otherwise he takes the standing
// action and loses his move target, so the old order does not walk him on during the lesson; still
// also clears his velocity.
void StopChampion(bool still) {
  _AVATAR* champion = LessonChampion();
  if (champion == nullptr) return;
  SetAction(champion, AVT_STAND);
  if (still) champion->obj.vx = champion->obj.vy = champion->obj.vz = 0.0f;
  DelPlayerMovTar();
}

// The speed is left as it is here, unlike in Lesson8Start.
void Lesson4Start() { StopChampion(false); }

// The pages follow the flag menu's own order: open it, choose the kind, build. The gift on page 6
// has to come before the build button on page 8, or the player might lack the gold and be stuck on
// a page that waits for that key.
void Lesson4() {
  const float cx = static_cast<float>(scrCx);
  const float y = static_cast<float>(scrCy + scrY);
  switch (stTuto.page) {
    case 1:
      PageOpening("You can plant a flag on this mark. Always keep this in mind. Now tap the flag menu in the top right "
                  "corner.",
                  kBalloonNarrow);
      break;
    case 2: PagePointer(cx + 192, y - 98, -90.0f, KEY_PLANT_FLAG); break;
    case 3:
      PageText("Good! The golden flag increases the number of soldiers while the red flag increases health.",
               kBalloonNarrow);
      break;
    case 4:
      PageText("The blue flag fills spirits. The purple flag is a powerful shield for maximum defense.",
               kBalloonNarrow);
      break;
    case 5:
      PageText("Let’s select the golden flag. Soldiers play the biggest role on the battlefield.", kBalloonNarrow);
      break;
    // Exactly what the golden flag the lesson asks for costs.
    case 6: PageGift(GetTowerDBGold(kRowFirstPlantable + kGoldenFlagKind)); break;
    // kGoldenFlagKind picks both this key and the price row on page 6, so the gift and the flag
    // pointed at stay in step.
    case 7: PagePointer(cx - 208, y + 59, -180.0f, KEY_FLAG_KIND + kGoldenFlagKind); break;
    case 8: PagePointer(cx + 140, y - 47, -90.0f, KEY_BUILD); break;
    case 9: PageText("Perfect! You can call out more soldiers! For victory!", kBalloonNarrow); break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 7: spirits
// ---------------------------------------------------------------------------

bool SpiritOnField() {
  for (const DropItem& d : stDropItem) {
    if (d.inUse && d.kind == DROP_SPIRIT) return true;
  }
  return false;
}

// No campaign stage is tested: once lesson 2 is finished, a spirit lying on the field in a running
// battle is enough.
bool Lesson7Trigger() { return IsTutorialFinish(2) && LessonBattleRuns() && SpiritOnField(); }

// Opens with 12 frames of free play. The spirit is not looked for again, so the text follows even
// if it has been picked up meanwhile.
void Lesson7() {
  switch (stTuto.page) {
    case 1: PageFreePlay(); break;
    case 2: PageText("Let’s collect blue spirits! Spirits enable you to use skills.", kBalloonWide); break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 8: Eagle Eyes
// ---------------------------------------------------------------------------

constexpr int kViewChangeFrames = 24;   // the view zooms out with nothing drawn
constexpr int kViewBackFrames = 4;

bool Lesson8Trigger() { return LessonBattleRuns() && stBattle.phase == Running && LessonInCampaignStage(1, 2, 2); }

// The velocity is cleared too, so the champion stands fully still while the view changes.
void Lesson8Start() { StopChampion(true); }

// The guide speaks over the face button with its marker and an arrow at it;
// only the Eagle Eyes button turns the page.
void FaceMarkerPage(const char* text) {
  // Does by hand what PagePointer does for other buttons, because guide, marker and arrow share
  // this page. The guide gets 0 as its last argument, where text pages pass tapToGo.
  ++stTuto.count;
  stTuto.awaitKey = KEY_EAGLE_EYE;
  DrawZuruzanGuide(text, kBalloonNarrow, 0);
  M_CopyImage(59.0f, 114.0f, IMG_ARGS(imgTuto[pic::tuto::kEyeMarker]));
  const float r = g_fontR, gr = g_fontG, b = g_fontB;
  SetFontColorRGB(10, 10, 10);
  DrawText(0.0f, 104.0f, 118.0f, 20.0f, "Eye mode", kLabelFont, 1);
  SetFontColorRGB(r, gr, b);
  // The height runs from 19 up to 15 and back. The place is fixed from the top left corner and no
  // button is looked up.
  DrawLessonArrow(52.0f, 19.0f - static_cast<float>(swFrame % 5), -180.0f);
}

// A few frames with nothing drawn (the view changes), then the guide speaks.
void TextAfter(int frames, const char* text) {
  // The count is tested before it is raised, so starting from 0 exactly the given number of calls
  // draw nothing. With 24, calls 1 to 24 are silent and call 25 shows the text.
  if (stTuto.count < frames) {
    ++stTuto.count;
    return;
  }
  ++stTuto.count;
  // The text stands for one frame before a tap counts: with 24, count 25 gives 0 and count 26
  // gives 1.
  stTuto.tapToGo = stTuto.count > frames + 1 ? 1 : 0;
  DrawZuruzanGuide(text, kBalloonNarrow, stTuto.tapToGo);
}

// Pages 2 and 4 wait for the same Eagle Eyes button, first to widen the view and then to return.
// Each is followed by a TextAfter page that gives the view time to change, 24 frames going out and
// 4 coming back.
void Lesson8() {
  switch (stTuto.page) {
    case 1: PageText("Tap the face in the top left to see a wider screen in Eagle Eyes mode.", kBalloonNarrow); break;
    case 2:
      FaceMarkerPage("In Eagle Eyes mode, you can scroll the map left and right to see much farther. This is essential "
                     "when the battlefield gets longer.");
      break;
    case 3:
      TextAfter(kViewChangeFrames,
                "The minimap is located in the center of the screen and enables you to view the overall status of "
                "the battle.");
      break;
    case 4: FaceMarkerPage("Press it once more or move the Hero to return to the original view."); break;
    case 5:
      TextAfter(kViewBackFrames, "You can also zoom in or out anytime by pinching the screen with two fingers.");
      break;
    default: PageEnd(); break;
  }
}

// ---------------------------------------------------------------------------
// Lesson 9: calling troops
// ---------------------------------------------------------------------------

constexpr float kTroopMp = 20.0f;
constexpr int kFirstTroopKind = 0;

// The troop must sit in a slot, because page 2 builds its arrow and its key from the slot index.
bool Lesson9Trigger() {
  if (!LessonBattleRuns() || !LessonInCampaignStage(1, 1, 1)) return false;
  const _AVATAR* champion = LessonChampion();
  return champion != nullptr && champion->mp >= kTroopMp && GetTroopSlotIndex(kFirstTroopKind) >= 0 &&
         stBattle.troopCooldown[0] == 0;
}

void Lesson9() {
  switch (stTuto.page) {
    case 1:
      PageOpening("There are now enough spirits. Select the army at the bottom to turn the tide of the war!",
                  kBalloonNarrow);
      break;
    case 2: {
      // Looked up again on every frame, since the slots can change while the page is up. The
      // braces around this case are needed: without them the jump to default would skip an
      // initialised variable, which C++ rejects.
      const int slot = GetTroopSlotIndex(kFirstTroopKind);
      if (slot < 0) {   // taken out of the slots meanwhile: nothing left to point at
        PageEnd();
        break;
      }
      // Slots are 41 pixels apart: slot 0 gives scrCx - 204 and slot 2 gives scrCx - 122. The key
      // moves with the slot, so the arrow and the awaited button agree.
      PagePointer(static_cast<float>(scrCx + 41 * slot - 204), static_cast<float>(scrCy + 118), -180.0f,
                  KEY_TROOP_SLOT + slot);
      break;
    }
    default: PageEnd(); break;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared conditions
// ---------------------------------------------------------------------------

bool LessonBattleRuns() { return g.state == GS_PLAY && IsPlayGame(); }

// Both ends count, so passing the same stage twice, as in (1, 2, 2), means that stage alone.
bool LessonInCampaignStage(int campaign, int first, int last) {
  return gm.campaign == campaign && gm.stage >= first && gm.stage <= last;
}

// The result can be null, and callers test it before reading a field.
_AVATAR* LessonChampion() { return GetChampionAvt(); }

// The index is the lesson's number, the one IsTutorialFinish is asked about. Each entry holds
// trigger, start and page function in that order, with nullptr where nothing has to be prepared.
// Entries 5 and 6 belong to FillMenuLessons and 10 to 14 to FillShopLessons.
void FillBattleLessons() {
  pTutorial[1] = {Lesson1Trigger, nullptr, Lesson1};
  pTutorial[2] = {Lesson2Trigger, nullptr, Lesson2};
  pTutorial[3] = {Lesson3Trigger, nullptr, Lesson3};
  pTutorial[4] = {Lesson4Trigger, Lesson4Start, Lesson4};
  pTutorial[7] = {Lesson7Trigger, nullptr, Lesson7};
  pTutorial[8] = {Lesson8Trigger, Lesson8Start, Lesson8};
  pTutorial[9] = {Lesson9Trigger, nullptr, Lesson9};
}
