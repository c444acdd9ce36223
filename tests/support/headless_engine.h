// headless_engine.h — the engine opened without a window for a test: over a
// fresh data directory (or the build's own data), a throw-away save
// directory, and the log sent where the test wants it.
//
// Every directory lives under one temporary root, /tmp/zuruza-<tag>-XXXXXX,
// which Close removes; the build's data directory is read, never removed.
#pragma once

#include <string>

// Where the engine's log lines go while it is open.
enum class TestLogSink {
  Engine,    // the engine's own sink (standard error)
  Quiet,     // dropped
  Capture,   // kept in the captured log (test_log.h)
};

// What a fresh data directory holds besides the test's own files.
enum class TestFonts {
  None,
  Empty,   // an empty fonts folder, for tests that copy faces in
  Built,   // the build's fonts folder, linked in
};

struct HeadlessSetup {
  const char* tag = "test";      // names the temporary root
  bool builtData = false;        // read the build's data directory
  bool makeSaveDir = true;       // false leaves the save directory for the engine to make
  TestFonts fonts = TestFonts::None;
  int pixelW = 480, pixelH = 320;
  int designW = 480, designH = 320;   // 0 leaves the engine's design size alone
  bool mute = false;
  bool initGraphic = true;       // start the drawing layer once the engine is open
  TestLogSink log = TestLogSink::Engine;
  bool keepOpeningLog = false;   // the lines of the opening start the captured log
};

class TestEngine {
 public:
  // Makes the directories and opens the engine, with the captured log
  // cleared. A failure is reported as a test failure and returns false,
  // with nothing left open; an engine already open is closed first.
  bool Open(const HeadlessSetup& setup);
  // Shuts the engine, unhooks the log and removes the temporary root.
  void Close();

  bool IsOpen() const { return open_; }
  const std::string& Root() const { return root_; }
  const std::string& DataDir() const { return dataDir_; }
  const std::string& SaveDir() const { return saveDir_; }

 private:
  bool MakeDirs(const HeadlessSetup& setup);

  bool open_ = false;
  std::string root_;
  std::string dataDir_;
  std::string saveDir_;
};

// One engine for the whole test program, opened before the first test and
// closed after the last; afterOpen runs once the engine is up (loading the
// pictures every test of the program shares). Call it from a namespace-scope
// initialiser.
TestEngine& AddHeadlessEnvironment(const HeadlessSetup& setup, void (*afterOpen)() = nullptr);
