// guide.cpp — the guide's speech box: the guide figure at the lower left
// with a speech balloon holding a text, used by the popup, the alarm and the
// lessons. Her face moves at random so she seems to speak and blink.
#include "render/popup.h"
#include "art/pictures.h"
#include "render/render.h"
#include "resources/image.h"
#include "render/screen.h"

namespace {
constexpr int kGuideImageLayer = 99;
constexpr int kGuideTextLayer = 100;
constexpr int kDarken = 120;
constexpr int kMirrorX = 1;
constexpr int kTextTopLeft = 11;      // centred across the box, from its top

constexpr int kBalloonLesson = 1;
constexpr int kBalloonQuestion = 2;

// Where the balloon, its text and its tap prompt sit for one balloon type.
struct BalloonLayout {
  int textDx, textW, textH;
  float fontSize;
  int arrowDx;
};
constexpr int kTextDy = -106;
constexpr BalloonLayout kLessonLayout{-106, 200, 114, 13.0f, 94};
constexpr BalloonLayout kQuestionLayout{-106, 200, 96, 14.0f, 94};
constexpr BalloonLayout kWideLayout{-96, 200, 114, 14.0f, 114};

constexpr int kBalloonRightDx = 130, kBalloonLeftDx = -78, kBalloonDy = -53;
constexpr int kFigureDx = -196, kFigureDy = 100;

const BalloonLayout& LayoutOf(int type) {
  if (type == kBalloonLesson) return kLessonLayout;
  if (type == kBalloonQuestion) return kQuestionLayout;
  return kWideLayout;
}

void DrawBalloon(int type) {
  const float y = static_cast<float>(scrCy + kBalloonDy);
  if (type == kBalloonLesson || type == kBalloonQuestion) {
    M_CopyImageDir(static_cast<float>(scrCx + kBalloonRightDx), y, IMG_ARGS(imgTuto[pic::tuto::kNarrowBalloon]), kMirrorX);
    return;
  }
  M_CopyImage(static_cast<float>(scrCx + kBalloonRightDx), y, IMG_ARGS(imgTuto[pic::tuto::kWideBalloonRight]));
  M_CopyImage(static_cast<float>(scrCx + kBalloonLeftDx), y, IMG_ARGS(imgTuto[pic::tuto::kWideBalloonLeft]));
}

// The figure, then at random a mouth (while she talks, 32 frames of every
// 48) and a blink (the first 3 frames of every 64) over her face.
void DrawGuideFigure() {
  const float x = static_cast<float>(scrCx + kFigureDx);
  const float y = static_cast<float>(scrCy + kFigureDy);
  M_CopyImageDir(x, y, IMG_ARGS(imgTuto[pic::tuto::kFigure]), kMirrorX);

  if (swFrame % 48 < 32 && Rand(0, 4) < 3) {
    M_CopyImageDir(x, y, IMG_ARGS(imgTuto[pic::tuto::kFirstMouth + Rand(0, 3)]), kMirrorX);
  }
  const int blink = swFrame % 64;
  if (blink < 3 && Rand(0, 4) < 3) {
    M_CopyImageDir(x, y, IMG_ARGS(imgTuto[pic::tuto::kFirstBlink + blink]), kMirrorX);
  }
}
}  // namespace

/*
==============
DrawZuruzanGuide

Dims the screen and draws over everything; the drawing state is given back.
==============
*/
void DrawZuruzanGuide(const char* text, int type, int arrow) {
  const int imageLayer = g_ImageLayer;
  const int textLayer = g_TextLayer;
  const int lookAt = mg.lookAt;
  const float fontR = g_fontR, fontG = g_fontG, fontB = g_fontB;
  const uint8_t colorR = mg.colorR, colorG = mg.colorG, colorB = mg.colorB;

  SetLookAt(1);
  M_SetImageLayer(kGuideImageLayer);
  SetTextLayer(kGuideTextLayer);
  ClearFrame(kDarken);

  const BalloonLayout& layout = LayoutOf(type);
  DrawBalloon(type);
  SetFontColorRGB(32, 32, 32);
  DrawText(static_cast<float>(scrCx + layout.textDx), static_cast<float>(scrCy + kTextDy),
           static_cast<float>(layout.textW), static_cast<float>(layout.textH), text != nullptr ? text : "",
           layout.fontSize, kTextTopLeft);
  if (arrow) {
    M_CopyImage(static_cast<float>(scrCx + layout.arrowDx), static_cast<float>(scrCy + 8 - swFrame % 5),
                IMG_ARGS(imgMenu[pic::menu::kTapArrow]));
  }
  DrawGuideFigure();

  SetFontColorRGB(fontR, fontG, fontB);
  SetColorRGB(colorR, colorG, colorB);
  SetTextLayer(textLayer);
  M_SetImageLayer(imageLayer);
  SetLookAt(lookAt);
}
