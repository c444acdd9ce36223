// bridge.cpp — the host's entries into the game. Before the logo screen has
// run, pause, resume and music calls change nothing.
#include "shell/bridge.h"

#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/shell.h"


// Does nothing until isGameStart is set. The music is paused through PauseMusic, so a pause the
// host already asked for is not repeated.
void GamePause() {
  Eng_LogDebug("host: pause");
  if (!isGameStart) return;
  PauseMusic();
  SetPausePending(1);
  SetSuspended(1);
  // Holds back only the engine's timers; the frame and draw hooks still run, which lets the frame
  // read the flags set above.
  Eng_Pause();
  Notice_Hide(0);
}

void GameResume() {
  Eng_LogDebug("host: resume");
  if (!isGameStart) return;
  ResumeMusic();
  SetSuspended(0);
  Eng_Resume();
}

void GameExit() { ExitShell(); }

void PauseMusic() {
  Eng_LogDebug("host: pause music");
  // musicPaused makes a repeated call harmless: the engine is told, and the trace written, once
  // per change.
  if (!isGameStart || mg.musicPaused) return;
  SetMusicPaused(1);
  Eng_PauseMusic();
  Eng_PauseAllEffects();
}

void ResumeMusic() {
  Eng_LogDebug("host: resume music");
  if (!isGameStart || !mg.musicPaused) return;
  SetMusicPaused(0);
  Eng_ResumeMusic();
  Eng_ResumeAllEffects();
}

void SoundMuteOn() { SetSoundMute(1); }
void SoundMuteOff() { SetSoundMute(0); }

void TouchCLR() { SetBackPressed(1); }

void ShowNewsBanner() { isNoticeShown = true; }
void HideNewsBanner() { isNoticeShown = false; }
