// draw.cpp — drawing bodies and any motion frame piece by piece: each piece
// is a picture of a part placed at an offset with its own mirroring, quarter
// turns and blending; a body adds its hit flash, blinking, the shock overlay
// and its status effect, and the buff icons over its head.
//
// Brightness steps (hit flash, blinking, frame flags) are rendered here:
// a darker step tints the piece, a brighter one adds a white-hot additive
// copy of it.
#include <algorithm>
#include <cmath>

#include "art/pictures.h"
#include "avatar/avatar.h"
#include "avatar/motion_tables.h"
#include "render/render.h"
#include "render/screen.h"

namespace {

constexpr int kFirstBodyPart = 2;
constexpr int kLastBodyPart = 12;
constexpr int kSharedMotionFirst = 11000;
constexpr int kShiftedPictures = 15;

// Drawing state of one piece, put back after it.
struct PieceState {
  float imageFx;
  int alpha;
  uint8_t tintR, tintG, tintB;
};

PieceState SavePieceState() { return PieceState{mg.imageFx, GetImageAlpha(), mg.tintR, mg.tintG, mg.tintB}; }

void RestorePieceState(const PieceState& s) {
  SetImageFX(s.imageFx);
  SetImageAlpha(s.alpha);
  RestoreImageTint(s.tintR, s.tintG, s.tintB);
}

// The brightness step a body's hit feedback asks for (0 = none).
int bodyBrightness = 0;

struct Piece {
  int part;
  int picture;
  int dx, dy;
  int placement;
  int effect;
};

Piece ReadPiece(const uint8_t* e) {
  return Piece{static_cast<int8_t>(e[0]), static_cast<int8_t>(e[1]), static_cast<int8_t>(e[2]),
               static_cast<int8_t>(e[3]), e[4], e[5]};
}

// Blending from the frame flags c and from the piece's own effect byte.
// Returns the brightness step for the piece.
int ApplyPieceBlending(int c, int t) {
  int brightness = bodyBrightness;
  if ((c >> 5) & 7) SetImageFX(static_cast<float>((c >> 5) & 7));
  if ((c >> 3) & 3) SetImageAlpha((c >> 3) & 3);
  if (c != 0) brightness = (c & 7) - 3;
  if (t > 15) SetImageFX(static_cast<float>(t >> 4));
  if (t & 3) SetImageAlpha(t & 3);
  return brightness;
}

void CopyPiece(const _IMAGE& img, float x, float y, int flags, float angle, float kx, float ky, int brightness) {
  const PieceState tint = SavePieceState();
  if (brightness < 0) {
    // Darken whatever tint the piece already has (none counts as white).
    const int keep = 255 + 48 * std::max(brightness, -5);
    auto darker = [keep](uint8_t c) { return (c != 0 ? c : 255) * keep / 255; };
    SetImageColorRGB(darker(tint.tintR), darker(tint.tintG), darker(tint.tintB));
  }
  M_CopyImageEx(x, y, IMG_ARGS(img), flags, angle, kx, ky);
  RestorePieceState(tint);
  if (brightness > 0) {
    const PieceState before = SavePieceState();
    SetImageFX(1.0f);
    SetImageAlpha(brightness >= 3 ? 1 : 4 - brightness);
    M_CopyImageEx(x, y, IMG_ARGS(img), flags, angle, kx, ky);
    RestorePieceState(before);
  }
}

// Placement byte: mirroring in bits 2-3, quarter turns in bits 0-1. A flipped
// drawing toggles the horizontal mirror and the side of the offset.
int PieceFlags(int placement, int flip) {
  int mirror = (placement >> 2) & 3;
  if (flip) mirror ^= 1;
  return mirror | (placement & 3) << 4;
}

// The picture of a piece, or none for a number outside the picture table.
const _IMAGE* PiecePicture(const _AVTMOT* rec, int part, int picture) {
  const int slot = kAvtPartPictures * part + picture;
  if (part < 0 || picture < 0 || slot >= kAvtMotImages) {
    LogMotErrorOnce(&rec->mot, "picture", slot);
    return nullptr;
  }
  const _IMAGE& img = rec->img[slot];
  return img.tex != 0 ? &img : nullptr;
}

// Hit feedback: a flash counts down from its strength; blinking pulses
// through three steps.
int BlinkStep(int counter) {
  switch (counter % 3) {
    case 0: return 3;
    case 1: return 2;
    default: return 1;
  }
}

int TakeHitFeedback(_AVATAR* a) {
  int step = 0;
  if (a->flashFrames > 0) step = a->flashFrames;
  else if (a->blinkFrames > 0) step = BlinkStep(a->blinkFrames);
  else if (a->blinkFrames2 > 0) step = BlinkStep(a->blinkFrames2);
  if (a->blinkFrames > 0) --a->blinkFrames;
  if (a->blinkFrames2 > 0) --a->blinkFrames2;
  if (a->castFrames > 0) --a->castFrames;
  return step;
}

void DrawShockOverlay(const _AVATAR* a, float sx, float sy, int sprite, int flip, float kx, float ky) {
  static constexpr uint8_t kShockTints[3][3] = {{22, 149, 255}, {180, 200, 255}, {255, 156, 60}};
  const PieceState before = SavePieceState();
  const uint8_t* tint = kShockTints[swFrame % 3];
  SetImageFX(5.0f);
  SetImageColorRGB(tint[0], tint[1], tint[2]);
  bodyBrightness = swFrame % 10 < 3 ? -4 : 0;
  DrawAvtFrame(a, sx, sy, sprite, 0, flip, kx, ky);
  bodyBrightness = 0;
  RestorePieceState(before);
  SetImageFX(0.0f);
  SetImageColor(0);
}

}  // namespace

/*
==============
DrawAvtFrame

Draws sprite s of a body at a screen point. Only the body's parts (2 to 12)
are drawn; shared motions shift the low pictures by the kind's row.
==============
*/
void DrawAvtFrame(const _AVATAR* a, float sx, float sy, int sprite, int frameFx, int flip, float scaleX,
                  float scaleY) {
  if (a == nullptr || a->avtMot == nullptr) return;
  const _AVTMOT* rec = a->avtMot;
  MotSpriteView v;
  if (rec->mot.resLen[kMotSpriteTable] == 0 || !GetMotSpriteView(&rec->mot, sprite, &v)) return;

  const float ox = scaleX == 0.0f ? 1.0f : scaleX;
  const float oy = scaleY == 0.0f ? 1.0f : scaleY;
  const int shift = a->motId >= kSharedMotionFirst ? AvtHooks().pictureShift(a->team, a->kind) : 0;

  for (int i = 0; i < v.nPiece; ++i) {
    Piece p = ReadPiece(v.pieces + i * kPieceBytes);
    if (p.part < kFirstBodyPart || p.part > kLastBodyPart) continue;
    if (p.picture >= 0 && p.picture <= kShiftedPictures) p.picture += shift;
    const _IMAGE* img = PiecePicture(rec, p.part, p.picture);
    if (img == nullptr) continue;

    const float dx = static_cast<float>(flip ? -p.dx : p.dx);
    const float px = sx + dx * ox, py = sy + static_cast<float>(p.dy) * oy;
    if (frameFx == 0 && p.effect == 0 && bodyBrightness == 0) {
      // Nothing to blend: the piece as it is. Putting the drawing state back
      // afterwards leaves only the opacity set again from its level.
      M_CopyImageEx(px, py, IMG_ARGS(*img), PieceFlags(p.placement, flip), 0.0f, scaleX, scaleY);
      SetImageAlpha(GetImageAlpha());
      continue;
    }
    const PieceState before = SavePieceState();
    const int brightness = ApplyPieceBlending(frameFx, p.effect);
    CopyPiece(*img, px, py, PieceFlags(p.placement, flip), 0.0f, scaleX, scaleY, brightness);
    RestorePieceState(before);
  }
}

/*
==============
DrawAvt

Draws a body where it stands, with its hit feedback, the shock overlay and
its status effect. The feedback counters count down per drawn frame.
==============
*/
void DrawAvt(_AVATAR* a, int sprite, int flip, float scaleX, float scaleY) {
  if (a == nullptr) return;
  if (a->frameMirror) flip = !flip;

  bodyBrightness = TakeHitFeedback(a);
  const float sx = a->obj.x - static_cast<float>(GetCamX());
  const float sy = a->obj.y + a->obj.z - static_cast<float>(GetCamY());
  DrawAvtFrame(a, sx, sy, sprite, a->frameFx, flip, scaleX, scaleY);
  bodyBrightness = 0;
  SetImageAlpha(0);

  if (a->abnKind == ABN_SHOCK) DrawShockOverlay(a, sx, sy, sprite, flip, scaleX, scaleY);

  if (a->flashFrames > 0) --a->flashFrames;

  if (a->fxSlot > 0) {
    AvtHooks().drawFX(a->fxSlot - 1);
    if (!AvtHooks().getFXLive(a->fxSlot - 1)) a->fxSlot = 0;
  }
}

/*
==============
DrawAvtMotion

Draws one frame of any action of a motion record (magic, effects, bullets,
drops): every part, turned by the angle. Returns the action's frame count,
by which callers advance and end their animations.
==============
*/
int DrawAvtMotion(const _AVTMOT* rec, float sx, float sy, int action, int frame, int flip, float angle,
                  float scaleX, float scaleY) {
  if (rec == nullptr || rec->mot.resLen[kMotSpriteTable] == 0 || rec->mot.resLen[kMotActionTable] == 0) return 0;
  MotActionView act;
  if (!GetMotActionView(&rec->mot, action, &act) || act.frameCount <= 0) return 0;

  if (frame >= act.frameCount || frame < 0) frame = ((frame % act.frameCount) + act.frameCount) % act.frameCount;
  const MotFrame f = GetMotFrame(act, frame);
  if (act.format == 2) {
    sx += static_cast<float>(flip ? -f.x : f.x);
    sy += static_cast<float>(f.y);
  }
  if (scaleX == 0.0f) scaleX = 1.0f;
  if (scaleY == 0.0f) scaleY = 1.0f;

  MotSpriteView v;
  if (!GetMotSpriteView(&rec->mot, f.sprite, &v)) return act.frameCount;

  // The pictures turn counter-clockwise on screen by the angle, and
  // clockwise once the flip mirrors them (a horizontal mirror reverses the
  // sense of the turn); the offsets turn the same way, so a turned frame is
  // the unturned one rotated as a whole about the point.
  const double turn = flip ? GetRadianAngle(angle) : -GetRadianAngle(angle);   // clockwise on screen
  const double turnCos = std::cos(turn);
  const double turnSin = std::sin(turn);
  for (int i = 0; i < v.nPiece; ++i) {
    const Piece p = ReadPiece(v.pieces + i * kPieceBytes);
    const _IMAGE* img = PiecePicture(rec, p.part, p.picture);
    if (img == nullptr) continue;

    // Offsets grow with the pieces, so a scaled effect keeps its pieces
    // together.
    float dx = static_cast<float>(flip ? -p.dx : p.dx) * scaleX;
    float dy = static_cast<float>(p.dy) * scaleY;
    if (angle != 0.0f) {
      const double ox = dx, oy = dy;
      dx = static_cast<float>(ox * turnCos - oy * turnSin);
      dy = static_cast<float>(ox * turnSin + oy * turnCos);
    }

    const PieceState before = SavePieceState();
    const int brightness = ApplyPieceBlending(f.fx, p.effect);
    CopyPiece(*img, sx + dx, sy + dy, PieceFlags(p.placement, flip), angle, scaleX, scaleY, brightness);
    RestorePieceState(before);
  }
  return act.frameCount;
}

/*
==============
DrawAvtBuff

The immunity countdown and one pulsing icon per running buff, stacked
upward over the body's head.
==============
*/
void DrawAvtBuff(const _AVATAR* a) {
  if (a == nullptr) return;
  constexpr int kValueFont = 4;
  const float sx = a->obj.x - static_cast<float>(GetCamX());
  const float sy = a->obj.y + a->obj.z - 64.0f - static_cast<float>(GetCamY());
  const int ix = static_cast<int>(sx);

  if (a->immuneSec > 0) {
    M_CopyImageEx(sx - 6.0f, sy, IMG_ARGS(imgMenu[pic::menu::kImmunityIcon]), 0, 0.0f, 0.5f, 0.5f);
    DrawNum(ix + 4, static_cast<int>(sy), a->immuneSec, kValueFont, 0);
  }

  if (a->buffsHeld == 0) return;
  const int k = swFrame % 4;
  const float pulse = 1.0f - 0.1f * static_cast<float>(k);
  float row = sy;
  for (const AvtBuff& b : a->buff) {
    if (!b.inUse) continue;
    const float iconY = row - static_cast<float>(k);
    const int rowY = static_cast<int>(row);
    switch (b.type) {
      case BUFF_ATTACK:
        M_CopyImageEx(sx - 6.0f, iconY, IMG_ARGS(imgMenu[pic::menu::kAttackUpIcon]), 0, 0.0f, pulse, pulse);
        DrawNum(ix + 4, rowY - 3, b.value, kValueFont, 0);
        break;
      case BUFF_DEFENCE:
        M_CopyImageEx(sx, iconY, IMG_ARGS(imgMenu[pic::menu::kDefenceUpIcon]), 0, 0.0f, pulse, pulse);
        break;
      case BUFF_HASTE:
        M_CopyImageEx(sx - 6.0f, iconY, IMG_ARGS(imgMenu[pic::menu::kHasteIcon]), 0, 0.0f, pulse, pulse);
        DrawNum(ix + 4, rowY - 2, b.value, kValueFont, 0);
        break;
      case BUFF_REGEN:
      case BUFF_REGEN2:
        M_CopyImageEx(sx - 6.0f, iconY, IMG_ARGS(imgMenu[pic::menu::kRegenerationIcon]), 0, 0.0f, pulse, pulse);
        DrawNum(ix + 4, rowY - 3, b.value, kValueFont, 0);
        if (swFrame % 2 == 0) {
          const int fx = static_cast<int>(a->obj.x) - 12 + Rand(0, 24);
          const int fy = static_cast<int>(a->obj.y + a->obj.z) - 48 + Rand(0, 24);
          AvtHooks().setFX(57, 1, fx, fy, 0, nullptr);
        }
        break;
      default:
        break;
    }
    row -= 14.0f;
  }
}
