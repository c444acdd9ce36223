// menus_fixture.cpp — see menus_fixture.h.
#include "menus_fixture.h"

#include <cstring>

#include "battle/battle.h"
#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/display_list.h"
#include "support/drawing_state.h"
#include "support/headless_engine.h"

namespace {

// The menu and guide pictures every test draws with.
void LoadMenuPictures() {
  // Sets up a headless engine with built data for the test program, passing this picture loader to
  // the environment, and gives each test a clean start. SetUp clears the display list, audio
  // events, button registry, key and frame counter, so the readers report what the current test
  // has drawn or played.
  M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu, kImageSetCap);
  M_LoadImageAllFromMotFile("tutorial.mot", 0, imgTuto, kImageSetCap);
}

// Initialising this namespace-scope reference performs the registration, so no test has to call
// it.
const TestEngine& g_engine =
    AddHeadlessEnvironment({.tag = "menus", .builtData = true, .fonts = TestFonts::Built, .log = TestLogSink::Quiet},
                           LoadMenuPictures);

}  // namespace

void MenusTest::SetUp() {
  RegisterBattleHooks();
  Eng_RemoveAllChildren();
  Eng_ClearAudioEvents();
  ResetScreenRecord();
  ResetScreenMetrics();
  swFrame = 0;
  swKey = 0;
  ResetDrawingLayer();
  InitMBtn();
  InitPlayFXFrame();
  g_MainVolume = 1.0f;
}

void MenusTest::TearDown() { Eng_RemoveAllChildren(); }

std::vector<EngDisplayItem> MenusTest::Sprites() { return DisplayedSprites(); }
std::vector<EngDisplayItem> MenusTest::Labels() { return DisplayedLabels(); }

std::vector<std::string> MenusTest::Effects() {
  std::vector<std::string> names;
  for (int i = 0; i < Eng_AudioEventCount(); ++i) {
    const EngAudioEvent* e = Eng_AudioEvent(i);
    // Other kinds of audio event are left out; the names keep the order in which they were played.
    if (std::strcmp(e->kind, "effect") == 0) names.emplace_back(e->name);
  }
  return names;
}
