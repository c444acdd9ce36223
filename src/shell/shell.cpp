// shell.cpp — start-up of the game logic on the engine: the screen metrics,
// the records `g` and `mg`, the design size, the frame interval and the
// one-time initialisation of every subsystem.
#include "shell/shell.h"

#include <cstring>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "effects/effects.h"
#include "menus/menus.h"
#include "progress/progress.h"
#include "render/render.h"
#include "resources/files.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "shell/fonts.h"
#include "shell/host/host.h"
#include "shell/records.h"
#include "shell/screens.h"
#include "shell/touch.h"
#include "tutorial/tutorial.h"
#include "units/units.h"
#include "world/world.h"

namespace {
// The smallest window the screens are laid out for.
constexpr int kDesignMinW = 480;
constexpr int kDesignMinH = 320;
constexpr int kDefaultGameFrame = 4;   // 15 frames per second

// The translation file for the host's language.
const char* LocalStringFile(int language) {
  if (language == 0) return GetMarket() == 0 ? "Localizable_korean_google.txt" : "Localizable_korean.txt";
  if (language == 2) return "Localizable_japan.txt";
  return "Localizable_english.txt";
}
}  // namespace

/*
==============
ComputeDesignSize

Windows at least 3:2 wide are 320 units high and as wide as their shape
gives; narrower ones are 480 units wide and taller.
==============
*/
void ComputeDesignSize(int pixelW, int pixelH, int* designW, int* designH) {
  if (pixelW <= 0 || pixelH <= 0) {
    *designW = kDesignMinW;
    *designH = kDesignMinH;
    return;
  }
  const long long r = static_cast<long long>(pixelW) * kDesignMinH / pixelH;
  if (r > kDesignMinW - 1) {
    *designW = static_cast<int>(r);
    *designH = kDesignMinH;
  } else {
    *designW = kDesignMinW;
    *designH = static_cast<int>(static_cast<long long>(pixelH) * kDesignMinW / pixelW);
  }
}

/*
==============
InitShell

Reads the window the engine reports, resets the drawing state, opens the
translated strings of the host's language, then starts the game logic.
==============
*/
void InitShell() {
  RegisterLayerHooks();
  ResetRecords(RecordScope::Startup);

  SetScreenMetrics(Eng_WinWidth(), Eng_WinHeight());
  SetAlpha(0);

  SetZoom(1.0f);
  InitGraphic();

  SetLanguage(GetLanguageCode());
  InitFonts(mg.language);
  M_OpenLocalString(LocalStringFile(mg.language));

  Main();
}

void DrawShell() {
  SetLookAt(0);
  InitPlayFXFrame();
  Run();
}

void TickShell() { ++swFrame; }

void ExitShell() {
  Exit();
  FreeWipi();
}

/*
==============
Main

Clears the shell and progress records and brings every subsystem to its
starting state, in the order they depend on each other; the game then
opens on the logo screen.
==============
*/
void Main() {
  SetGameFrame(kDefaultGameFrame);
  ResetRecords(RecordScope::Game);
  SetSaveDeviceId(GetUDID());

  InitHeroInfo();
  InitAvtMotDB();
  InitFXDB();
  InitRecord();
  InitOption();
  InitGameState(GS_LOGO);
}

void Exit() { SaveResearch(); }
