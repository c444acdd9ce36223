// headless_engine.cpp — see headless_engine.h.
#include "support/headless_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "render/render.h"
#include "shell/engine/engine.h"
#include "support/test_log.h"

namespace {

// Opens the engine over a temporary directory tree and takes both down again. Open lays out the
// directories, hooks the log sink, starts the engine and then the drawing layer; Close undoes this
// and also cleans up after an Open that failed halfway. HeadlessEnvironment ties the pair to the
// start and end of a googletest program. A null sink stands for the engine's own.
void (*SinkFor(TestLogSink log))(const char*) {
  switch (log) {
    case TestLogSink::Quiet: return QuietLog;
    case TestLogSink::Capture: return CaptureLog;
    case TestLogSink::Engine: break;
  }
  return nullptr;
}

class HeadlessEnvironment : public ::testing::Environment {
 public:
  HeadlessEnvironment(const HeadlessSetup& setup, void (*afterOpen)()) : setup_(setup), afterOpen_(afterOpen) {}

  void SetUp() override {
    // A failed assertion returns from SetUp, so afterOpen runs only over an open engine.
    ASSERT_TRUE(engine_.Open(setup_));
    if (afterOpen_ != nullptr) afterOpen_();
  }
  void TearDown() override { engine_.Close(); }

  TestEngine& Engine() { return engine_; }

 private:
  HeadlessSetup setup_;
  void (*afterOpen_)();
  TestEngine engine_;
};

}  // namespace

bool TestEngine::MakeDirs(const HeadlessSetup& setup) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / (std::string("zuruza-") + setup.tag + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so afterwards pattern holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary directory from " << pattern;
    return false;
  }
  // Recorded before anything is created inside, so Close can remove a half-made tree.
  root_ = pattern;
  saveDir_ = root_ + "/save";
  dataDir_ = setup.builtData ? std::string(ZURUZA_TEST_DATA_DIR) : root_ + "/data";

  // Each step runs only while ec is clear, so the first error survives to the report below.
  std::error_code ec;
  if (setup.makeSaveDir) fs::create_directories(saveDir_, ec);
  if (!ec && !setup.builtData) fs::create_directories(dataDir_, ec);
  if (!ec && !setup.builtData && setup.fonts == TestFonts::Empty) fs::create_directories(dataDir_ + "/fonts", ec);
  if (!ec && !setup.builtData && setup.fonts == TestFonts::Built) {
    fs::create_directory_symlink(std::string(ZURUZA_TEST_DATA_DIR) + "/fonts", dataDir_ + "/fonts", ec);
  }
  if (ec) {
    ADD_FAILURE() << "cannot lay out " << root_ << ": " << ec.message();
    return false;
  }
  return true;
}

bool TestEngine::Open(const HeadlessSetup& setup) {
  if (open_) Close();
  ClearCapturedLog();
  if (!MakeDirs(setup)) {
    // open_ is still false here, so this removes the directories without shutting down an engine.
    Close();
    return false;
  }

  Eng_SetLogSink(SinkFor(setup.log));
  EngineConfig config;
  config.headless = true;
  config.mute = setup.mute;
  config.pixelW = setup.pixelW;
  config.pixelH = setup.pixelH;
  // These pointers refer to member strings that Close clears only after Eng_Shutdown.
  config.dataDir = dataDir_.c_str();
  config.saveDir = saveDir_.c_str();
  if (Eng_Init(config) != 0) {
    ADD_FAILURE() << "the headless engine did not open over " << dataDir_;
    Close();
    return false;
  }
  open_ = true;

  if (setup.designW > 0 && setup.designH > 0) Eng_SetDesignResolution(setup.designW, setup.designH);
  if (setup.initGraphic) InitGraphic();
  if (!setup.keepOpeningLog) ClearCapturedLog();
  return true;
}

void TestEngine::Close() {
  if (open_) Eng_Shutdown();
  open_ = false;
  Eng_SetLogSink(nullptr);
  if (!root_.empty()) {
    std::error_code ignored;
    // remove_all deletes a symbolic link rather than its target, so the build's linked fonts stay.
    std::filesystem::remove_all(root_, ignored);
  }
  root_.clear();
  dataDir_.clear();
  saveDir_.clear();
}

TestEngine& AddHeadlessEnvironment(const HeadlessSetup& setup, void (*afterOpen)()) {
  // googletest takes ownership of the environment, so the returned reference is good only as long
  // as googletest keeps it.
  auto* environment = new HeadlessEnvironment(setup, afterOpen);
  ::testing::AddGlobalTestEnvironment(environment);
  return environment->Engine();
}
