// screens_tutorial.cpp — the guide who speaks the lessons and questions,
// her mouth and blink pictures, the speech balloons, the tap prompt, the
// pointing arrow and the label tags of the screen guide.
//
// The guide is drawn mirrored, so she is painted facing left; her face
// pictures share her pivot (given in each entry), so they land on her face
// whether mirrored or not.
#include <cmath>
#include <string>

#include "painter.h"
#include "screens_kit.h"
#include "paths.h"

using namespace screens;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Where the face sits inside the guide's picture (120 x 170).
constexpr double kFaceX = 52;
constexpr double kFaceY = 50;

const Rgb kSkin{0.90, 0.70, 0.55};

// Cloak and robe.
void GuideCloak(cairo_t* cr, double h) {
  cairo_move_to(cr, 10, h);
  cairo_curve_to(cr, 12, h * 0.62, 30, h * 0.45, 56, h * 0.44);
  cairo_curve_to(cr, 86, h * 0.45, 108, h * 0.62, 112, h);
  cairo_close_path(cr);
  FillPathVertical(cr, h * 0.44, h * 0.56, Shade(kCrimson, 1.3), Shade(kCrimson, 0.45));
  cairo_move_to(cr, 36, h);
  cairo_curve_to(cr, 40, h * 0.7, 46, h * 0.52, 56, h * 0.5);
  cairo_curve_to(cr, 66, h * 0.52, 74, h * 0.7, 80, h);
  cairo_close_path(cr);
  FillPathVertical(cr, h * 0.5, h * 0.5, kParchment, kParchmentDark);
  // Bronze brooches and belt.
  FillRadial(cr, 38, h * 0.52, 5, kBronzeLight, 1, kBronzeDark, 1);
  FillRadial(cr, 76, h * 0.52, 5, kBronzeLight, 1, kBronzeDark, 1);
  SetRgb(cr, kBronze);
  cairo_rectangle(cr, 40, h * 0.74, 38, 5);
  cairo_fill(cr);
}

// Neck, the long dark hair behind and the head.
void GuideHead(cairo_t* cr, double) {
  SetRgb(cr, Shade(kSkin, 0.9));
  cairo_rectangle(cr, kFaceX - 7, kFaceY + 18, 14, 20);
  cairo_fill(cr);
  // Hair behind, dark and long.
  SetRgb(cr, Rgb{0.18, 0.09, 0.05});
  cairo_move_to(cr, kFaceX + 22, kFaceY - 8);
  cairo_curve_to(cr, kFaceX + 34, kFaceY + 20, kFaceX + 30, kFaceY + 50, kFaceX + 24, kFaceY + 62);
  cairo_line_to(cr, kFaceX + 4, kFaceY + 40);
  cairo_close_path(cr);
  cairo_fill(cr);
  OvalPath(cr, kFaceX, kFaceY, 1.0, 1.2, 19);
  FillPathVertical(cr, kFaceY - 22, 46, Shade(kSkin, 1.1), Shade(kSkin, 0.85));
}

// Face in profile-three-quarter looking left: nose, brow, closed lips.
void GuideFace(cairo_t* cr, double) {
  SetRgb(cr, Shade(kSkin, 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, kFaceX - 10, kFaceY - 2);
  cairo_line_to(cr, kFaceX - 14, kFaceY + 8);
  cairo_line_to(cr, kFaceX - 10, kFaceY + 9);
  cairo_stroke(cr);
  for (int s = 0; s < 2; ++s) {
    const double ex = kFaceX - 12 + s * 14;
    SetRgb(cr, Rgb{1, 1, 1});
    OvalPath(cr, ex, kFaceY - 3, 1.0, 0.6, 3.6);
    cairo_fill(cr);
    SetRgb(cr, Rgb{0.2, 0.12, 0.08});
    cairo_arc(cr, ex - 1, kFaceY - 3, 1.8, 0, 2 * kPi);
    cairo_fill(cr);
    SetRgb(cr, Rgb{0.15, 0.08, 0.05});
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, ex - 4, kFaceY - 8);
    cairo_line_to(cr, ex + 4, kFaceY - 9);
    cairo_stroke(cr);
  }
  SetRgb(cr, Rgb{0.65, 0.25, 0.22});
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, kFaceX - 9, kFaceY + 13);
  cairo_line_to(cr, kFaceX - 1, kFaceY + 13);
  cairo_stroke(cr);
}

// Hair on top and the bronze diadem.
void GuideDiadem(cairo_t* cr, double) {
  SetRgb(cr, Rgb{0.18, 0.09, 0.05});
  cairo_arc(cr, kFaceX + 2, kFaceY - 10, 20, kPi * 1.05, kPi * 2.1);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetRgb(cr, kBronzeLight);
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, kFaceX + 1, kFaceY - 4, 19, kPi * 1.12, kPi * 1.9);
  cairo_stroke(cr);
  FillRadial(cr, kFaceX - 2, kFaceY - 22, 3.5, Rgb{0.6, 0.9, 1}, 1, Rgb{0.1, 0.3, 0.7}, 1);
}

// The laurel staff in her far hand.
void GuideStaff(cairo_t* cr, double h) {
  SetRgb(cr, Rgb{0.45, 0.3, 0.14});
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 14, h);
  cairo_line_to(cr, 12, h * 0.22);
  cairo_stroke(cr);
  Laurel(cr, 12, h * 0.24, 12, 2.6, Rgb{0.5, 0.62, 0.22});
  SetRgb(cr, kSkin);
  cairo_arc(cr, 14, h * 0.6, 5, 0, 2 * kPi);
  cairo_fill(cr);
}

// The guide: a priestess of Zuruza in a red cloak with a bronze diadem,
// holding a laurel staff; painted facing left.
void PaintGuide(cairo_t* cr, double h) {
  GuideCloak(cr, h);
  GuideHead(cr, h);
  GuideFace(cr, h);
  GuideDiadem(cr, h);
  GuideStaff(cr, h);
}

// Mouth shapes while she speaks; the picture is a small patch centred on
// her mouth.
void PaintMouth(cairo_t* cr, double w, double h, int shape) {
  const double cx = w / 2, cy = h / 2;
  SetRgb(cr, kSkin);
  OvalPath(cr, cx, cy, 1.0, 0.7, w / 2);
  cairo_fill(cr);
  const double open = 1.0 + shape * 1.3;
  SetRgb(cr, Rgb{0.35, 0.08, 0.08});
  OvalPath(cr, cx, cy, 1.0, open / 4.0, 4);
  cairo_fill(cr);
  SetRgb(cr, Rgb{0.7, 0.3, 0.28});
  cairo_set_line_width(cr, 1.0);
  OvalPath(cr, cx, cy, 1.0, open / 4.0, 4.3);
  cairo_stroke(cr);
}

// Blink frames: half shut, shut, half shut again with lashes low.
void PaintBlink(cairo_t* cr, double w, double h, int step) {
  const double lid = step == 1 ? 1.0 : 0.6;
  for (int s = 0; s < 2; ++s) {
    const double ex = w / 2 - 7 + s * 14;
    const double ey = h / 2;
    SetRgb(cr, Shade(kSkin, 0.95));
    cairo_rectangle(cr, ex - 5, ey - 4, 10, 8 * lid);
    cairo_fill(cr);
    SetRgb(cr, Rgb{0.15, 0.08, 0.05});
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, ex - 4, ey - 4 + 8 * lid * 0.6);
    cairo_curve_to(cr, ex - 2, ey - 3 + 8 * lid * 0.7, ex + 2, ey - 3 + 8 * lid * 0.7, ex + 4, ey - 4 + 8 * lid * 0.6);
    cairo_stroke(cr);
  }
}

// A parchment speech balloon with a tail on one side.
// tail: "right" (painted pointing right; the game mirrors it to point at
// the guide), "left" or "none".
void PaintBalloon(cairo_t* cr, double w, double h, const std::string& tail, double bodyX0,
                  double bodyX1) {
  const double y0 = 4, y1 = h - 6, r = 20;
  cairo_new_path(cr);
  RoundRectPath(cr, bodyX0, y0, bodyX1 - bodyX0, y1 - y0, r);
  if (tail == "right") {
    cairo_move_to(cr, bodyX1 - 6, h * 0.56);
    cairo_line_to(cr, w - 1, h * 0.78);
    cairo_line_to(cr, bodyX1 - 6, h * 0.74);
    cairo_close_path(cr);
  } else if (tail == "left") {
    cairo_move_to(cr, bodyX0 + 6, h * 0.56);
    cairo_line_to(cr, 1, h * 0.78);
    cairo_line_to(cr, bodyX0 + 6, h * 0.74);
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_path_t* shape = cairo_copy_path(cr);
  // Shadow, parchment, ink rim.
  cairo_save(cr);
  cairo_translate(cr, 2, 3);
  SetRgb(cr, Rgb{0, 0, 0}, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, shape);
  cairo_save(cr);
  cairo_clip(cr);
  Parchment(cr, 0, 0, w, h, 201);
  cairo_restore(cr);
  cairo_append_path(cr, shape);
  SetRgb(cr, kBronzeDark);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_path_destroy(shape);
  // Paint the body once more inside its rim, so the tail joins it without
  // a line across the joint.
  cairo_save(cr);
  RoundRectPath(cr, bodyX0 + 1.5, y0 + 1.5, bodyX1 - bodyX0 - 3, y1 - y0 - 3, r - 1.5);
  cairo_clip(cr);
  Parchment(cr, 0, 0, w, h, 201);
  cairo_restore(cr);
}

// The pointing arrow of the lessons: a bronze arrow pointing up with its
// tip at the top centre (the pivot); the game turns it toward the button.
void PaintPointer(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  cairo_move_to(cr, cx, 1);
  cairo_line_to(cr, w - 1, h * 0.5);
  cairo_line_to(cr, cx + w * 0.2, h * 0.5);
  cairo_line_to(cr, cx + w * 0.2, h - 1);
  cairo_line_to(cr, cx - w * 0.2, h - 1);
  cairo_line_to(cr, cx - w * 0.2, h * 0.5);
  cairo_line_to(cr, 1, h * 0.5);
  cairo_close_path(cr);
  cairo_path_t* shape = cairo_copy_path(cr);
  FillPathVertical(cr, 0, h, Rgb{1.0, 0.92, 0.55}, Rgb{0.85, 0.35, 0.08});
  cairo_append_path(cr, shape);
  SetRgb(cr, Rgb{0.3, 0.08, 0.02});
  cairo_set_line_width(cr, 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_path_destroy(shape);
  SetRgb(cr, Rgb{1, 1, 1}, 0.55);
  cairo_move_to(cr, cx, 6);
  cairo_line_to(cr, cx - w * 0.32, h * 0.45);
  cairo_line_to(cr, cx, h * 0.45);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The small "tap to go on" prompt in the balloon: a downward bronze chevron.
void PaintTapPrompt(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, 1, 1);
  cairo_line_to(cr, w - 1, 1);
  cairo_line_to(cr, w / 2, h - 1);
  cairo_close_path(cr);
  FillPathVertical(cr, 0, h, kBronzeLight, kCrimson);
  cairo_move_to(cr, 1, 1);
  cairo_line_to(cr, w - 1, 1);
  cairo_line_to(cr, w / 2, h - 1);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.25, 0.05, 0.02});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A label tag of the screen guide: a parchment tag with a bronze edge and a
// small tab pointing up (at the HUD piece above) or down (below).
void PaintTag(cairo_t* cr, double w, double h, bool up) {
  const double tab = 7;
  const double y0 = up ? tab : 1, y1 = up ? h - 1 : h - tab;
  cairo_new_path(cr);
  RoundRectPath(cr, 1, y0, w - 2, y1 - y0, 5);
  if (up) {
    cairo_move_to(cr, 14, y0 + 1);
    cairo_line_to(cr, 20, 1);
    cairo_line_to(cr, 26, y0 + 1);
  } else {
    cairo_move_to(cr, 14, y1 - 1);
    cairo_line_to(cr, 20, h - 1);
    cairo_line_to(cr, 26, y1 - 1);
  }
  cairo_close_path(cr);
  cairo_path_t* shape = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  Parchment(cr, 0, 0, w, h, 211);
  cairo_restore(cr);
  cairo_append_path(cr, shape);
  SetRgb(cr, kBronzeDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_path_destroy(shape);
}

// The "Eye mode" marker: a bronze ring for the face button with a tag
// hanging below it for the label text.
void PaintEyeMarker(cairo_t* cr, double w, double h) {
  PaintTag(cr, w, h, true);
  SetRgb(cr, kBronzeDark);
  cairo_set_line_width(cr, 1.5);
  const double cy = h * 0.6;
  OvalPath(cr, 16, cy, 1.0, 0.6, 8);
  cairo_stroke(cr);
  cairo_arc(cr, 16, cy, 3, 0, 2 * kPi);
  cairo_fill(cr);
}

}  // namespace

// The guide figure, facing left (the game mirrors her). No params.
ZURUZA_PAINTER(screens_guide) { PaintGuide(pc.cr, pc.h); }

// params: "shape" (0..2, mouth open a little to wide).
ZURUZA_PAINTER(screens_guide_mouth) { PaintMouth(pc.cr, pc.w, pc.h, pc.params.value("shape", 0)); }

// params: "step" (0..2 of the blink).
ZURUZA_PAINTER(screens_guide_blink) { PaintBlink(pc.cr, pc.w, pc.h, pc.params.value("step", 0)); }

// params: "tail" (right | left | none), "body": [x0, x1] the balloon body's
// horizontal extent (default: the picture less the tail's room). A balloon
// wider than one picture is painted whole as "panel": [w, h] and cut with
// "part": [col, row] and "tile": [w, h].
ZURUZA_PAINTER(screens_balloon) {
  const std::string tail = pc.params.value("tail", std::string("none"));
  double w = pc.w, h = pc.h;
  if (pc.params.contains("panel")) {
    w = pc.params["panel"][0].get<double>();
    h = pc.params["panel"][1].get<double>();
    BeginSceneTile(pc.cr, pc.params, pc.w, pc.h);
  }
  double x0 = tail == "left" ? 22 : 2, x1 = tail == "right" ? w - 22 : w - 2;
  if (pc.params.contains("body")) {
    x0 = pc.params["body"][0].get<double>();
    x1 = pc.params["body"][1].get<double>();
  }
  PaintBalloon(pc.cr, w, h, tail, x0, x1);
}

// No params.
ZURUZA_PAINTER(screens_pointer) { PaintPointer(pc.cr, pc.w, pc.h); }

// No params.
ZURUZA_PAINTER(screens_tap_prompt) { PaintTapPrompt(pc.cr, pc.w, pc.h); }

// params: "up" (bool: the tab points up).
ZURUZA_PAINTER(screens_tag) { PaintTag(pc.cr, pc.w, pc.h, pc.params.value("up", true)); }

// No params.
ZURUZA_PAINTER(screens_eye_marker) { PaintEyeMarker(pc.cr, pc.w, pc.h); }
