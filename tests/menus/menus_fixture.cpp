// menus_fixture.cpp — see menus_fixture.h.
#include "menus_fixture.h"

#include <cstring>

#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {
void QuietLog(const char*) {}

class HeadlessEngine : public ::testing::Environment {
 public:
  void SetUp() override {
    char saveTemplate[] = "/tmp/zuruza-menus-save-XXXXXX";
    save_ = mkdtemp(saveTemplate);
    Eng_SetLogSink(QuietLog);
    EngineConfig config;
    config.headless = true;
    config.pixelW = 480;
    config.pixelH = 320;
    config.dataDir = ZURUZA_TEST_DATA_DIR;
    config.saveDir = save_.c_str();
    ASSERT_EQ(Eng_Init(config), 0);
    Eng_SetDesignResolution(480, 320);
    InitGraphic();
    M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu, kImageSetCap);
    M_LoadImageAllFromMotFile("tutorial.mot", 0, imgTuto, kImageSetCap);
  }
  void TearDown() override {
    Eng_Shutdown();
    Eng_SetLogSink(nullptr);
  }

 private:
  std::string save_;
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

void MenusTest::SetUp() {
  Eng_RemoveAllChildren();
  Eng_ClearAudioEvents();
  std::memset(&mg, 0, sizeof(mg));
  mg.screenW = 480.0f;
  mg.screenH = 320.0f;
  mg.opacity = 255;
  mg.zoom = 1.0f;
  scrWidth = 480;
  scrHeight = 320;
  scrCx = 240;
  scrCy = 160;
  swFrame = 0;
  swKey = 0;
  g_alpha4 = 0;
  g_ImageLayer = 0;
  g_TextLayer = 1;
  InitMBtn();
  InitPlayFXFrame();
  g_MainVolume = 1.0f;
}

void MenusTest::TearDown() { Eng_RemoveAllChildren(); }

std::vector<EngDisplayItem> MenusTest::Sprites() { return Items(false); }
std::vector<EngDisplayItem> MenusTest::Labels() { return Items(true); }

std::vector<std::string> MenusTest::Effects() {
  std::vector<std::string> names;
  for (int i = 0; i < Eng_AudioEventCount(); ++i) {
    const EngAudioEvent* e = Eng_AudioEvent(i);
    if (std::strcmp(e->kind, "effect") == 0) names.emplace_back(e->name);
  }
  return names;
}
