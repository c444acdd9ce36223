// render_fixture.cpp — the shared set-up of the drawing-layer tests.
#include "render_fixture.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "render/render.h"
#include "resources/image.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {
// Missing fixture pictures and sounds are expected here; keep the output
// for the test results.
void QuietLog(const char*) {}

class HeadlessEngine : public ::testing::Environment {
 public:
  void SetUp() override {
    char dataTemplate[] = "/tmp/zuruza-render-data-XXXXXX";
    char saveTemplate[] = "/tmp/zuruza-render-save-XXXXXX";
    data_ = mkdtemp(dataTemplate);
    save_ = mkdtemp(saveTemplate);
    Eng_SetLogSink(QuietLog);
    EngineConfig config;
    config.headless = true;
    config.pixelW = 480;
    config.pixelH = 320;
    config.dataDir = data_.c_str();
    config.saveDir = save_.c_str();
    ASSERT_EQ(Eng_Init(config), 0);
    Eng_SetDesignResolution(480, 320);
    InitGraphic();
  }
  void TearDown() override {
    Eng_Shutdown();
    Eng_SetLogSink(nullptr);
  }

 private:
  std::string data_, save_;
};

const ::testing::Environment* const g_engine = ::testing::AddGlobalTestEnvironment(new HeadlessEngine);

std::vector<EngDisplayItem> Items(bool labels) {
  std::vector<EngDisplayItem> items;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (item->isLabel == labels) items.push_back(*item);
  }
  return items;
}
}  // namespace

int RenderTest::FixtureTexture() { return InsertMTexture("fixture.png"); }

void RenderTest::SetUp() {
  Eng_RemoveAllChildren();
  Eng_ClearAudioEvents();

  std::memset(&mg, 0, sizeof(mg));
  mg.screenW = 480.0f;
  mg.screenH = 320.0f;
  mg.opacity = 255;
  mg.zoom = 1.0f;
  mg.zoomMin = 0.5f;
  mg.zoomMax = 1.0f;
  scrWidth = 480;
  scrHeight = 320;
  scrCx = 240;
  scrCy = 160;
  swFrame = 0;
  std::memset(&mTouch, 0, sizeof(mTouch));

  g_alpha4 = 0;
  g_ImageLayer = 0;
  g_TextLayer = 1;
  g_fontR = g_fontG = g_fontB = 0.0f;
  isZoomLock = false;
  InitMBtn();

  imgRect[0] = _IMAGE{0, 0, 100, 100, 0.0f, 1.0f, FixtureTexture()};
}

void RenderTest::TearDown() { Eng_RemoveAllChildren(); }

std::vector<EngDisplayItem> RenderTest::Sprites() { return Items(false); }
std::vector<EngDisplayItem> RenderTest::Labels() { return Items(true); }
