// ending.cpp — the ending after the first campaign's last stage: four
// pictures, each cross-fading into the next, the last one waiting for a
// tap; then the world map.
#include "art/pictures.h"
#include "flow/flow.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/sound_ids.h"
#include "render/touch.h"
#include "resources/image.h"
#include "resources/resources.h"

namespace {

constexpr int kNormalFrame = 4;
constexpr int kEndingMusic = 1;
constexpr int kEndingImages = 32;
constexpr int kQuarters = 4;
constexpr int kFadeFrames = 16;
constexpr int kTouchBelowCentre = 128;
constexpr int kBlinkFrames = 4;
constexpr int kCentredText = 1;   // DrawStr: translated and centred
constexpr int kOpaque = 0;
constexpr int kInvisible = 255;

// The step of each picture but the last; picture k shows for
// 3 x step + 16 frames, its last 16 fading into the next.
constexpr int kPictureSteps[kEndingPictures - 1] = {24, 24, 20};

int PictureFrames(int k) { return 3 * kPictureSteps[k] + kFadeFrames; }

void EnterEnding() {
  M_LoadImageAllFromMotFile("ending.mot", 0, imgEnding, kEndingImages);
  SetGameFrame(static_cast<float>(kNormalFrame));
  StopSoundAll();
  SetGameStep(ENDING_SHOWN);
  ov = OverlayRecord{};
}

// The picture that shows, the next one fading in over it in the last
// frames of the picture's time.
void ShowPictures() {
  SetColorRGB(0, 0, 0);
  Clear();
  const int k = ov.step;
  DrawEnding(k);
  if (k >= kEndingPictures - 1) return;

  const int fadeFrom = PictureFrames(k) - kFadeFrames;
  if (ov.frame >= fadeFrom) {
    const int j = ov.frame - fadeFrom + 1;   // 1..16
    SetAlpha(kInvisible - (kInvisible + 1) * j / kFadeFrames);
    DrawEnding(k + 1);
    SetAlpha(kOpaque);
  }
  if (++ov.frame >= PictureFrames(k)) {
    ++ov.step;
    ov.frame = 0;
  }
}

void WaitForTap() {
  ov.touch = 1;
  if ((swFrame / kBlinkFrames) % 2 == 0) {
    SetFontColorRGB(255, 240, 200);
    DrawStr(static_cast<float>(scrCx), static_cast<float>(scrCy + kTouchBelowCentre), "Touch the screen.", kCentredText);
  }
  MakeMBtn(0, 0, scrWidth, scrHeight, KEY_TOUCH_SCREEN, nullptr, nullptr);
}

void LeaveEnding() {
  for (_IMAGE& img : imgEnding) FreeImage(&img);
  SetGameState(GS_WORLDMAP);
}

}  // namespace

/*
==============
DrawEnding

One picture of four quarters laid out for 480 x 320 around the centre.
==============
*/
void DrawEnding(int picture) {
  if (picture < 0 || picture >= kEndingPictures) return;
  const int first = pic::ending::kFirstPicture + kQuarters * picture;
  const float left = static_cast<float>(scrCx - 240), top = static_cast<float>(scrCy - 160);
  const float centre = static_cast<float>(scrCx), middle = static_cast<float>(scrCy);
  M_CopyImage(left, top, IMG_ARGS(imgEnding[first]));
  M_CopyImage(centre, top, IMG_ARGS(imgEnding[first + 1]));
  M_CopyImage(left, middle, IMG_ARGS(imgEnding[first + 2]));
  M_CopyImage(centre, middle, IMG_ARGS(imgEnding[first + 3]));
}

/*
==============
RenderEnding
==============
*/
void RenderEnding() {
  switch (g.step) {
    case ENDING_ENTER:
      EnterEnding();
      [[fallthrough]];
    case ENDING_SHOWN:
      PlayBGM(kEndingMusic);
      ShowPictures();
      if (ov.step >= kEndingPictures - 1) WaitForTap();
      DrawBlind(1);
      break;
    case ENDING_LEAVE:
      LeaveEnding();
      break;
    default:
      break;
  }
}

void KeyEnding() {
  if (g.step != ENDING_SHOWN || ov.touch == 0) return;
  if (swKey == KEY_TOUCH_SCREEN || swKey == KEY_CLEAR_NEXT) {
    PlayFXSound(kSoundTouchOn);
    SetGameStep(ENDING_LEAVE);
  }
}

void Gp_Ending() { RenderEnding(); }
void Gp_Ending_KeyPress() { KeyEnding(); }
