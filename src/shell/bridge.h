// bridge.h — what the host calls in the game: pause and resume, exit, music,
// the sound mute, the back key and the news banner. These may arrive on the
// host's own thread, so they only set one-byte flags of `mg` and call the
// engine's pause and audio switches; the frame reads the flags.
#pragma once

#include "render/screen.h"   // GameStart: the logo screen has run, host calls count from now

void GamePause();
void GameResume();
void GameExit();
void PauseMusic();
void ResumeMusic();
void SoundMuteOn();
void SoundMuteOff();
void TouchCLR();         // the device's back key
void ShowNewsBanner();
void HideNewsBanner();
