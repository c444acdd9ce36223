// intro.cpp — the intro story: two pages of text, each followed by a short
// animation of pictures dropping in, and a closing picture of the two
// armies; a tap turns the page, the back key ends the story.
#include "art/pictures.h"
#include "flow/flow.h"
#include "render/button_keys.h"
#include "render/render.h"
#include "render/sound_ids.h"
#include "resources/image.h"
#include "flow/front_screens.h"
#include "render/screen.h"
#include "render/touch.h"

int32_t introStep = 0;
int32_t introFrame = 0;

namespace {
constexpr int kStoryMusic = 1;

// Animated pages start their pictures at frame 60 and end after frame 100.
constexpr int kDropStart = 60;
constexpr int kDropGap = 12;
constexpr int kDropPageEnd = 100;
constexpr int kSlideFrames = 8;
constexpr int kSlideStep = 48;
constexpr int kClashPageEnd = 32;
constexpr int kLastPage = 5;

// The story's last page: its strips of pictures, from pic::event::kFirstStrip.
constexpr int kStrips = 8;

constexpr char kPageOne[] =
    "Zaharoth, murderous tyrant and lord of darkness, enslaved civilizations and plunged the "
    "world into despair. With only Greece and Zuruza remaining in the light, he is now rallying "
    "his ominous legions for the final slaughters...";
constexpr char kPageTwo[] =
    "With precious little time remaining before the tyrant Zaharoth invaded, the Greco-Zuruzan "
    "alliance assessed its options against the coming darkness. They would fight the legions of "
    "Zaharoth at Thermopylae as it was their best and only option.";

float F(int v) { return static_cast<float>(v); }
int StoryY() { return scrCy - 120; }

void DrawPicture(int image, int x, int y) { M_CopyImage(F(x), F(y), IMG_ARGS(imgEvent[image])); }

void DrawStoryText(int x, int w, const char* text) {
  SetFontColorRGB(127, 59, 64);
  DrawText(F(x), F(StoryY()), F(w), 240, text, 14, 0);
  DrawStr(F(scrCx), F(scrCy + 110), "[Tap the screen]", 1);
}

struct Drop {
  int image;
  int x, y;
};

// Three pictures dropping in twelve frames apart, each with a thud; true
// once the page has run its course.
bool PlayDrops(const Drop (&drops)[3]) {
  if (introFrame == 0) introFrame = kDropStart;
  for (int i = 0; i < 3; ++i) {
    const int from = kDropStart + kDropGap * i;
    if (introFrame >= from) DrawPicture(drops[i].image, drops[i].x, drops[i].y);
    if (introFrame == from) PlayFXSound(kSoundIntroDrop);
  }
  return introFrame > kDropPageEnd;
}

// The two armies slide in from both sides, then the battle line appears.
bool PlayClash() {
  const int y = StoryY();
  if (introFrame < kSlideFrames) {
    DrawPicture(pic::event::kTyrant, scrCx + 415 - kSlideStep * introFrame, y);
    DrawPicture(pic::event::kAlliance, scrCx - 600 + kSlideStep * introFrame, scrCy - 110);
    return false;
  }
  DrawPicture(pic::event::kTyrant, scrCx + 31, y);
  DrawPicture(pic::event::kAlliance, scrCx - 216, scrCy - 110);
  if (introFrame == kSlideFrames) PlayFXSound(kSoundIntroClash);
  for (int i = 0; i < kStrips; ++i) DrawPicture(pic::event::kFirstStrip + i, scrCx - 91, scrCy - 160 + 40 * i);
  return introFrame > kClashPageEnd;
}

// One page of the story; true when the page asks for the next one.
bool PlayPage() {
  const int y = StoryY();
  switch (introStep) {
    case 0:
      DrawPicture(pic::event::kTyrant, scrCx + 31, y);
      DrawStoryText(scrCx - 220, 210, kPageOne);
      return false;
    case 1: {
      DrawPicture(pic::event::kTyrant, scrCx + 31, y);
      const Drop drops[3] = {{6, scrCx - 47, scrCy - 128}, {5, scrCx - 130, scrCy - 128},
                             {4, scrCx - 212, scrCy - 128}};
      return PlayDrops(drops);
    }
    case 2:
      DrawPicture(pic::event::kAlliance, scrCx - 212, scrCy - 110);
      DrawStoryText(scrCx + 10, 215, kPageTwo);
      return false;
    case 3: {
      DrawPicture(pic::event::kAlliance, scrCx - 212, scrCy - 110);
      const Drop drops[3] = {{9, scrCx - 6, y}, {10, scrCx + 72, y}, {11, scrCx + 154, y}};
      return PlayDrops(drops);
    }
    case 4: return PlayClash();
    default:
      DrawLoading();
      SetGameStep(2);
      return false;
  }
}

void RunStory() {
  SetColorRGB(0, 0, 0);
  Clear();
  MakeMBtn(0, 0, scrWidth, scrHeight, KEY_INTRO_TAP, nullptr, nullptr);
  DrawStoryScreen();
  const bool pageDone = PlayPage();

  PlayBGM(kStoryMusic);
  if (pageDone) {
    ++introStep;
    introFrame = 0;
  } else {
    ++introFrame;
  }
}
}  // namespace

void Gp_IntroEvent() {
  if (g.step == 0) {
    SetGameStep(1);
    introStep = 0;
    introFrame = 0;
  }
  if (g.step == 1) {
    RunStory();
  } else if (g.step == 2) {
    DrawLoading();
    SetGameState(GS_START);
  }
}

void Gp_IntroEvent_KeyPress() {
  if (g.step != 1) return;
  if (swKey == KEY_INTRO_TAP) {
    if (introStep < kLastPage) ++introStep;
    introFrame = 0;
    PlayFXSound(kSoundClick);
  } else if (swKey == KEY_BACK) {
    SetGameStep(2);
    PlayFXSound(kSoundClick);
  }
}
