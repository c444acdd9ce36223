// render.h — the immediate-mode drawing layer, text, sound and the math
// helpers, digits and small UI pieces with the alarm popup, and the menu
// frame with the curtain and flick scroll.
//
// Every draw call turns into one engine sprite or label for this frame only.
// Drawing state (opacity, tint, additive blend, layers, zoom) is sticky: a
// caller that changes it sets it back.
#pragma once

#include <cstdint>

#include "resources/image.h"   // the image record and the texture table

struct _IMAGE;

// ---------------------------------------------------------------------------
// Drawing layer
// ---------------------------------------------------------------------------

extern int8_t g_alpha4;
extern int32_t g_ImageLayer;
extern bool isZoomLock;


void M_CopyImage(float x, float y, int32_t sx, int32_t sy, int32_t sw, int32_t sh, float ax, float ay,
                 int32_t tex);
void M_CopyImageDir(float x, float y, int32_t sx, int32_t sy, int32_t sw, int32_t sh, float ax, float ay,
                    int32_t tex, int32_t flags);
void M_CopyImageEx(float x, float y, int32_t sx, int32_t sy, int32_t sw, int32_t sh, float ax, float ay,
                   int32_t tex, int32_t flags, float angle, float scaleX, float scaleY);
void FillRect(float x, float y, float w, float h);
void ClearFrame(int t);
void ClearRGB(int r, int g, int b);
void Clear();

void SetAlpha(int t);
void SetImageAlpha(int k);
int GetImageAlpha();
int GetAlpha();
void SetImageFX(float n);
void SetImageColorRGB(int r, int g, int b);
// The tint exactly as it was saved (a piece of a body puts back its own).
void RestoreImageTint(uint8_t red, uint8_t green, uint8_t blue);
void SetImageColor(int v);
void SetColorRGB(int r, int g, int b);
void M_SetImageLayer(int z);
void SetLookAt(int on);
// While on, a picture that would land wholly outside what the window shows
// this frame adds nothing to the display list (the battlefield's objects,
// most of which stand beyond the screen on a crowded field). Off by default.
void SetOffViewCulling(bool on);

// Zoom of the battlefield view.
void SetZoom(float z);
float GetZoom();
void SetZoomSize(float min, float max);
void SetZoomLock(bool lock);
// Touch-scroll mode: a drag moves the battlefield view instead of the champion.
void SetTouchScroll(int flag);
void SetZoomIn(float z);
void SetZoomOut(float z);
void StopZoomInOut();
float ClampZoom(float z, float lo, float hi);
// The zoom as the view's animation and pinch steps leave it, unclamped, and
// the last pinch step.
void SetZoomDirect(float z);
void SetZoomStep(float d);

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

extern float g_fontR, g_fontG, g_fontB;
extern int32_t g_TextLayer;

void SetFontColorRGB(float r, float g, float b);
void SetTextLayer(int z);
void DrawStr(float x, float y, const char* text, int mode);
void DrawText(float x, float y, float w, float h, const char* text, float size, int alignment);
void DrawTextView(float x, float y, float w, float h, const char* text, float size, int alignment);
// Translates text and replaces its "%d" with value (the translation is never
// used as a format string). Returns the length written.
int FormatLocalNumber(char* out, int cap, const char* text, int value);

// ---------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------

extern float g_MainVolume;
extern int32_t g_PlayBGM;
extern int32_t g_FXFrameCnt;
extern int32_t g_FXFrameMaxCnt;

void InitPlayFXFrame();
void PlayBGM(int n);
void StopBGM();
void PlayFXSound(int id);
void PlayFXSoundEx(int id, float volume);
void PlayFXSoundDist(int id, int x1, int y1, int x2, int y2, int nearDist, int farDist);
void PlaySound(const char* file);
void StopFX();
void StopSoundAll();
void SetBGMVolume(float v);
void SetFXVolume(float v);
float GetBGMVolume();
float GetFXVolume();
void SetSoundMute(int flag);
void LoadEffect(const char* file);
void LoadMusic(const char* file);
void LoadSoundRes();
void RunSound();

// ---------------------------------------------------------------------------
// Math helpers
// ---------------------------------------------------------------------------

// Stats are floats; where a rule needs a whole number it is cut toward zero.
inline int Trunc(float v) { return static_cast<int>(v); }

int32_t Rand(int32_t a, int32_t b);
double GetDistance(double x1, double y1, double x2, double y2);
double GetRadian(double x1, double y1, double x2, double y2);
double GetAngle(double x1, double y1, double x2, double y2);
double GetRadianAngle(double degrees);

// ---------------------------------------------------------------------------
// Digits, bars and the alarm popup
// ---------------------------------------------------------------------------

extern float NumCol;
extern const int numFont[11];

int GetNumWidth(int n, int font);
int DrawNum(int x, int y, int n, int font, int mode);
float DrawNumEx(int x, int y, int n, int font, int mode, float scale);
int DrawNum00(int x, int y, int n, int font, int mode, float scale);
int DrawTimeEx(int x, int y, int seconds, int font, int type, float scale);
int DrawNumSlot(int x, int y, int a, int b, int sign, int font, int type);
void DrawUIBar(int kind, int x, int y, int w, int h, int value, int max);
void FillRectR(int x, int y, int w, int h);
void DrawSelectMenu(const char* text, int size, int unused);

struct AlarmRecord {
  int32_t open;
  int32_t red;
  int32_t frame;
  char text[136];
  int32_t pressed;
};
extern AlarmRecord Alarm;

void InitAlarm();
void OpenAlarm(const char* message);
void OpenAlarmRed(const char* message);
int IsAlarm();
void CloseAlarm();
void RenderAlarm();
void KeyAlarm();

// ---------------------------------------------------------------------------
// Menu frame, curtain, slot covers and flick scroll
// ---------------------------------------------------------------------------

extern int g_blindFrame;
extern bool g_isBlindOpen;

void DrawMenuTitle(int x, int y, int type);
void DrawMenuTail(int x, int y);
void DrawMenuTail(int y);   // x = screen centre - 240
void DrawScreenFrame();
int DrawBlind(int open);
void SetBlind(int open);
bool IsBlindOpen();
void DrawSlotBlind(int x, int y, int w, int h, int value, int max);
void DrawSlotBlindAlpha(int x, int y, int w, int h, int value, int max, int transparency);

// One horizontally flick-scrolled list.
struct FlickScroll {
  float pos;
  float lastX;
  float momentum;
  bool dragging;
};
// A finger at x (down or moving) drags the list; lifting it lets it glide.
void FlickDrag(FlickScroll* list, float fingerX, bool fingerDown);
// One frame of glide, then clamp to [minPos, maxPos].
void FlickStep(FlickScroll* list, float minPos, float maxPos);
// Puts the list at pos at once (re-centring on the selected entry).
void FlickCentre(FlickScroll* list, float pos);
// The scroll arrows, shown only while the list can still move that way.
void DrawFlickArrows(const FlickScroll* list, float minPos, float maxPos, int leftX, int rightX, int y);

// Backdrops of four quarters with mirrored copies filling wider windows
// (backdrop.cpp): the title's blood-red one and the story's.
void DrawBloodScreen();
void DrawStoryScreen();
