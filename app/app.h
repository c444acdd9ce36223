// app.h — the desktop program: its command line, input scripts replayed at
// given frames, the built-in demo, and the run loop that ties them to the
// game on the engine.
#pragma once

#include <string>
#include <vector>

#include "shell/engine/engine.h"

// Everything the command line can set. A later flag overrides an earlier one.
struct AppOptions {
  bool help = false;
  bool version = false;
  std::string dataDir;        // empty: look beside the program, then the install
  std::string saveDir;        // empty: the per-user directory
  int languageCode = -1;      // -1: from the locale
  int width = 960;
  int height = 640;
  bool fullscreen = false;
  bool mute = false;
  bool headless = false;
  long frames = 0;            // 0: until the game quits
  long screenshotEvery = 0;   // 0: no screenshots
  std::string screenshotDir = ".";
  std::string inputFile;
  bool demo = false;
  int offerPoints = 0;
};

// Parses argv[1..]. Returns true on success; on failure *error names the
// flag or value at fault.
bool ParseAppOptions(int argc, char** argv, AppOptions* options, std::string* error);
void PrintUsage();

// One input event, delivered at the start of the frame after `frame`
// frames have run.
struct ScriptEvent {
  enum Kind { kTouch, kKey, kBack };
  long frame = 0;
  Kind kind = kTouch;
  int phase = 0;             // touches: 1 began, 2 moved, 3 ended
  int count = 0;             // touches in the event (1 or 2)
  EngTouch touches[2] = {};
  EngKey key = kEngKeyNone;
  char ch = 0;
};

// Parses script text into events sorted by frame. Returns true on success;
// on failure *error is "NAME:LINE: what is wrong".
bool ParseInputScript(const std::string& text, const std::string& name,
                      std::vector<ScriptEvent>* events, std::string* error);
bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>* events, std::string* error);

// Replays events through the engine's input queue.
void ScriptPlayer_Start(std::vector<ScriptEvent> events);
void ScriptPlayer_Frame(long framesRun);   // queues what the next frame receives

// The built-in demo: walks through the logos, starts on the title and reads
// through the story, tapping as a player would.
void Demo_Frame(long framesRun);
