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
  long long clockStart1970 = -1;   // --clock: milliseconds since 1970 the host's clock starts at; -1 the system's
  int stage = -1;             // >= 0: a new game straight in that stage's battle
  bool autoplay = false;      // the built-in player plays the battle
  bool loadout = false;       // test aid: --stage starts with skills and troops in the slots
  int spirit = 0;             // test aid: spirit the champion enters a --stage battle with
  bool reportUnits = false;   // test aid: the bodies on the field are printed on exit
  bool campaign = false;      // with --autoplay: the built-in player plays the campaign from the title
  std::string campaignReport; // the campaign's battles as CSV there
  int campaignStages = 0;     // the campaign stops after this many stages cleared; 0 no limit
  bool verbose = false;       // the debug log reaches stderr
  std::string recordFile;     // the run's input is written there as an input script
  bool sizeGiven = false;     // --size overrides the kept window size for this run
};

// Parses argv[1..]. Returns true on success; on failure *error names the
// flag or value at fault.
bool ParseAppOptions(int argc, char** argv, AppOptions* options, std::string* error);
void PrintUsage();
// The option table both --help and the manual page are made from.
struct AppOptionDoc {
  const char* flag;
  const char* value;   // "" for a switch
  const char* text;
};
const AppOptionDoc* AppOptionDocs(int* count);
// The manual page zuruza(6) in roff, on stdout.
void PrintManPage(const char* version);

// A decimal whole number in min..max with nothing after it; false on an
// empty text, trailing characters or overflow. Shared by the options and
// the input script.
bool ParseWholeNumber(const std::string& text, long min, long max, long* out);

// One input event, delivered at the start of the frame after `frame`
// frames have run.
struct ScriptEvent {
  enum Kind { kTouch, kKey, kBack, kWindow };
  long frame = 0;
  Kind kind = kTouch;
  int phase = 0;             // touches: an EngTouchPhase
  int count = 0;             // touches in the event (1 or 2)
  EngTouch touches[2] = {};
  EngKey key = kEngKeyNone;
  char ch = 0;
  int window = 0;            // kWindow: an EngInputKind (focus lost, ..., restored)
};

// The random seed every run starts with unless a script names another: the
// 48-bit state of the C library's generator, 0 as an unseeded run of this C
// library starts, so a run without a script plays as it always has.
constexpr long kDefaultRandomSeed = 0;
constexpr long long kMaxRandomSeed = (1LL << 48) - 1;
void SeedRandom(long seed);

// What an input script may hold: its file is read up to kMaxScriptBytes,
// and its lines may make at most kMaxScriptEvents events in all.
constexpr long kMaxScriptBytes = 4L << 20;
constexpr long kMaxScriptEvents = 1000000L;

// Parses script text into events sorted by frame. Returns true on success;
// on failure *error is "NAME:LINE: what is wrong".
// A "seed N" line sets *seed (when given; it is left alone otherwise).
bool ParseInputScript(const std::string& text, const std::string& name,
                      std::vector<ScriptEvent>* events, std::string* error, long* seed = nullptr);
// Reads and parses a script file; on failure *error is "PATH: what is
// wrong" (not a regular file, too long, unreadable) or a line's error.
bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>* events, std::string* error,
                     long* seed = nullptr);

// The recorder: every input event the game receives, written as an input
// script line with its frame, after a "seed N" line. Recorder_Start opens
// FILE for --record; Recorder_StartBuffer keeps a window run's events in a
// temporary file so F9 can save the run so far as a replay. Returns false
// (with *error) when the file cannot be made.
bool Recorder_Start(const std::string& path, long seed, std::string* error);
bool Recorder_StartBuffer(long seed);
// Writes the run so far to path; returns false when it cannot.
bool Recorder_SaveTo(const std::string& path);
// The line for one event ("" for events a script cannot hold); exposed for tests.
std::string Recorder_FormatEvent(long frame, const EngInputEvent& e);
// Ends the recording: notes the frames run and closes the file.
void Recorder_Finish(long framesRun);

// Replays events through the engine's input queue.
void ScriptPlayer_Start(std::vector<ScriptEvent> events);
void ScriptPlayer_Frame(long framesRun);   // queues what the next frame receives

// The built-in demo: walks through the logos, starts on the title and reads
// through the story, tapping as a player would.
void Demo_Frame(long framesRun);

// The built-in player: plays a battle through the same touches a person
// makes, and stops the program once the battle is decided.
enum AutoplayOutcome : int { AUTOPLAY_UNFINISHED = 0, AUTOPLAY_CLEARED = 1, AUTOPLAY_LOST = 2 };
struct AutoplayResult {
  int result = AUTOPLAY_UNFINISHED;
  int stage = 0;
  int seconds = 0;   // battle seconds played
  int score = 0;     // the clear's score; 0 for a loss
  int floor = 0;     // the endless mode's floor reached; 0 in the other modes
};
void Autoplay_Start();
bool Autoplay_Enabled();
void Autoplay_Frame(long framesRun);
AutoplayResult Autoplay_Result();
// The one line the program ends with; returns its length.
int Autoplay_FormatResult(const AutoplayResult& result, char* out, int cap);

// The campaign run of --autoplay --campaign: from the title, stage after
// stage, through the same touches and buttons a person uses. One line a
// battle on stdout as it ends (and a row of the CSV report, when named);
// the run stops at the ending, after one stage is lost five times in a row,
// when a battle will not end, or after stageLimit stages (0: none).
// Campaign_Start returns false with *error when the report cannot be made.
bool Campaign_Start(const std::string& reportPath, int stageLimit, std::string* error);
struct CampaignBattle {
  int stage = 0;
  bool cleared = false;
  int seconds = 0;
  int reward = 0;   // the clear's reward gold (0 for a loss or a stage cleared before)
  int score = 0;    // the clear's score
  int gold = 0;     // the gold after the battle
};
// "campaign: stage 3 cleared in 97 battle seconds, reward 250, score 350, gold 1450"
int Campaign_FormatBattle(const CampaignBattle& battle, char* out, int cap);
// The last line: how far the run got, e.g. "campaign: reached the ending
// after 31 stages, 34 battles".
int Campaign_FormatLastLine(char* out, int cap);
// The lessons the save marks finished, e.g. "lessons: finished 1 2 3 (3 of 14)".
int Campaign_FormatLessons(char* out, int cap);
// Closes the report (a run stopped by the frame limit).
void Campaign_Finish();

// The bodies standing on the field, for --report-units:
// "field: champion 1, troops 4, enemies 2". Returns its length.
int FormatFieldReport(char* out, int cap);

// Desktop keys: 1-5 the skill slots, Q W E R T the troop slots, Z X C the
// item slots, Space the pause button. The button key a desktop key stands
// for in a screen state, or 0.
int DesktopKeyButton(EngKey key, char ch, int state);
// The engine's key handler: taps the button the key stands for when the
// last drawn frame shows it.
void DesktopKey(EngKey key, char ch);

// Field taps shared by the built-in player and the game controller: the
// ground at a world x and depth, the nearest enemy, the champion's place.
bool Field_TapGround(float worldX, float depth);
bool Field_TapNearestEnemy();
bool Field_ChampionAt(float* x, float* z);

// The game controller: in a battle the left stick or the d-pad walks the
// champion, A attacks the nearest enemy, X Y B and the shoulder buttons
// press the skill slots (the troop slots while the left trigger is held),
// Start pauses; elsewhere the d-pad moves a visible focus between the
// buttons the last frame registered and A presses it, B is the back key.
void Pad_Install();
void Pad_Frame(long framesRun);
// The button in focus (an index into MBtn), or -1; for tests.
int Pad_FocusButton();
