// front_screens.h — the screens before the first battle: the logo sequence,
// the title with its options panel, the intro story and the shared
// backdrops.
#pragma once

#include <cstdint>

// Logo sequence (state 0).
extern int32_t g_logoState;   // 0 splash, 1 publisher, 2 sponsor, 3 developer, 4 last frame
extern int32_t g_logoStep;    // 0 until the current logo's art batch is loaded
void Gp_Logo();
void Gp_Logo_KeyPress();
void DrawLogo_Splash();
void DrawLogo_Publisher();
void DrawLogo_Sponsor();
void DrawLogo_Developer();

// Title (state 2).
extern int32_t showNoticeFrame;
extern int32_t hubShown;
void Gp_Title();
void DrawTitle();
void Gp_Title_KeyPress();

// Options panel on the title; the sound button alone in the pause menu.
struct OptionRecord {
  int8_t open;
  int32_t mode;    // 5 while the reset confirmation shows
  int32_t slide;   // 0..6, how far the panel is out
};
extern OptionRecord gsOp;
void InitOption();
void PlayOption();
void KeyOption();
void SwitchOption();
void PlayOptionSound();

// Intro story (state 3).
extern int32_t introStep;
extern int32_t introFrame;
void Gp_IntroEvent();
void Gp_IntroEvent_KeyPress();

