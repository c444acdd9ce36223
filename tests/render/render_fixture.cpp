// render_fixture.cpp — the shared set-up of the drawing-layer tests.
#include "render_fixture.h"

#include <cstring>

#include "render/render.h"
#include "resources/image.h"
#include "shell/shell.h"
#include "shell/touch.h"
#include "support/display_list.h"
#include "support/drawing_state.h"
#include "support/headless_engine.h"

namespace {

// Missing fixture pictures and sounds are expected here; keep the output
// for the test results.
const TestEngine& g_engine = AddHeadlessEnvironment({.tag = "render", .log = TestLogSink::Quiet});

}  // namespace

int RenderTest::FixtureTexture() { return InsertMTexture("fixture.png"); }

void RenderTest::SetUp() {
  Eng_RemoveAllChildren();
  Eng_ClearAudioEvents();

  ResetScreenRecord();
  ResetScreenMetrics();
  swFrame = 0;
  ResetTouch();

  ResetDrawingLayer();
  InitMBtn();

  imgRect[0] = _IMAGE{0, 0, 100, 100, 0.0f, 1.0f, FixtureTexture()};
}

void RenderTest::TearDown() { Eng_RemoveAllChildren(); }

std::vector<EngDisplayItem> RenderTest::Sprites() { return DisplayedSprites(); }
std::vector<EngDisplayItem> RenderTest::Labels() { return DisplayedLabels(); }
