// engine.h — the one seam between the game and the machine it runs on.
//
// Holds: the window surface and design resolution, the director (frame
// interval, pause, loop), scheduled callbacks, the per-frame display list of
// sprites and labels, touches and desktop keys, textures, packaged files, the
// writable directory, music and effects, and the debug log.
//
// Coordinates handed to the engine are design units in the engine's own
// space: origin at the bottom-left, y up, anchors normalised from the
// bottom-left of a quad. Touch points handed back are design units with the
// origin at the top-left and y down. Only files in this folder include SDL.
//
// Two backends share everything here: the SDL2 window and the headless
// runner (no window, no audio device, virtual clock, PNG snapshots on
// request). The choice is made once, by EngineConfig::headless.
#pragma once

#include <cstdint>
#include <cstdio>

// ---------------------------------------------------------------------------
// Start-up and the loop
// ---------------------------------------------------------------------------

struct EngineConfig {
  int pixelW = 960;             // window or offscreen surface size in pixels
  int pixelH = 640;
  bool headless = false;        // no window, no audio device, virtual clock
  bool fullscreen = false;
  bool mute = false;            // audio calls are accepted and traced, never heard
  const char* dataDir = "";     // packaged files: dataDir + "/" + name
  const char* saveDir = "";     // writable directory; "" = SDL's per-user path
  const char* title = "Zuruza";
  bool hasPosition = false;     // place the window at windowX, windowY (else centred)
  int windowX = 0, windowY = 0;
};

// Where the window is: its size in screen pixels, its position, and whether
// it is full screen. False in a headless run.
struct EngWindowPlacement {
  int x = 0, y = 0, w = 0, h = 0;
  bool fullscreen = false;
};
bool Eng_GetWindowPlacement(EngWindowPlacement* out);
// True once after the player moved, resized or toggled full screen since
// the last call, so a program can keep the placement.
bool Eng_TakeWindowChanged();
// Sets the window's size in screen pixels (tests; a program restoring a
// placement gives it to Eng_Init instead).
void Eng_SetWindowSize(int w, int h);

// Opens the backend. Returns 0 on success, -1 (with a log line) on failure.
int Eng_Init(const EngineConfig& config);
void Eng_Shutdown();
bool Eng_IsHeadless();

// Runs frames until Eng_Quit or until maxFrames frames have run (0 = no
// limit). Returns the number of frames run. Each frame: queued input, the
// frame hook, the scheduler (when not paused), the draw hook, then the
// display list is presented (SDL) or kept for a snapshot (headless).
long Eng_Run(long maxFrames);
void Eng_Quit();
long Eng_FrameCount();          // frames run since Eng_Init
// Seconds of clock the loop has handed to its frames since Eng_Init: exactly
// one frame interval a frame in the headless runner, the paced wall clock in
// the window; frames drawn while paused count too.
double Eng_ClockSeconds();
// Wall-clock seconds the last picture shown in the window (or page) took to
// draw: the display list handed to the renderer and on to the graphics
// driver, without waiting for the screen. 0 before the first picture and in
// the headless runner.
double Eng_LastDrawSeconds();

// ---------------------------------------------------------------------------
// Surface and design resolution
// ---------------------------------------------------------------------------

void Eng_SetDesignResolution(int w, int h);  // design units of the window
float Eng_WinWidth();                        // design units
float Eng_WinHeight();
int Eng_PixelWidth();                        // surface in pixels
int Eng_PixelHeight();

// ---------------------------------------------------------------------------
// Director and scheduling
// ---------------------------------------------------------------------------

void Eng_SetAnimationInterval(double seconds);  // frame interval
double Eng_AnimationInterval();
void Eng_Pause();                // timers stop; frames still draw
void Eng_Resume();
bool Eng_IsPaused();
void Eng_StopAnimation();        // the frame loop stops drawing (background)
void Eng_StartAnimation();

using EngCallback = void (*)();

// Calls cb every `seconds` of clock time (0 = every frame) while the
// director runs. Callbacks fire in the order they were scheduled. Returns a
// handle > 0, or 0 when the table is full.
int Eng_Schedule(EngCallback cb, double seconds);
void Eng_Unschedule(int handle);

// ---------------------------------------------------------------------------
// Input and desktop events
// ---------------------------------------------------------------------------

struct EngTouch {
  float x, y;   // design units, origin top-left, y down
};

// The phases of a touch, as the synthetic input takes them.
enum EngTouchPhase : int {
  kEngTouchBegan = 1,
  kEngTouchMoved = 2,
  kEngTouchEnded = 3,
};

enum EngKey : int {
  kEngKeyNone = 0,
  kEngKeyBack,       // Escape, Backspace, Android back
  kEngKeySpace,
  kEngKeyChar,       // a letter or digit; see EngHandlers::key's ch
  kEngKeyRecord,     // F9: start or stop saving a replay
};

struct EngHandlers {
  void (*draw)() = nullptr;                               // once per frame
  void (*touchesBegan)(const EngTouch* t, int n) = nullptr;
  void (*touchesMoved)(const EngTouch* t, int n) = nullptr;
  void (*touchesEnded)(const EngTouch* t, int n) = nullptr;
  void (*back)() = nullptr;                               // the host's back key
  void (*focusLost)() = nullptr;                          // the host's pause
  void (*focusGained)() = nullptr;                        // the host's resume
  void (*key)(EngKey key, char ch) = nullptr;             // other desktop keys
  void (*closeRequested)() = nullptr;                     // window closed
  void (*minimised)() = nullptr;                          // the window was minimised
  void (*restored)() = nullptr;                           // ... and shown again
  void (*frame)(long frame) = nullptr;                    // before each frame's scheduler
};
void Eng_SetHandlers(const EngHandlers& handlers);
// The handlers in force, so a program can add one (a desktop key handler)
// to those the game installed.
EngHandlers Eng_GetHandlers();

// Synthetic input for scripts, bots and tests. Queued events are delivered
// at the start of the next frame, through the same handlers as real input.
void Eng_InjectTouches(int phase /* an EngTouchPhase */, const EngTouch* t, int n);
void Eng_InjectKey(EngKey key, char ch);
void Eng_InjectBack();
// The window losing or regaining the focus, or being minimised or restored.
void Eng_InjectWindowEvent(int kind /* kEngInputFocusLost .. kEngInputRestored */);

// Every event the input queue delivers, as it reaches the game: touches
// (kind = the touch phase), keys, the back key and the window's focus and
// minimise changes. `frame` is the number of frames run when it arrives.
enum EngInputKind : int {
  kEngInputKey = 4,
  kEngInputBack,
  kEngInputFocusLost,
  kEngInputFocusGained,
  kEngInputMinimised,
  kEngInputRestored,
};
struct EngInputEvent {
  int kind;                 // an EngTouchPhase or an EngInputKind
  int n;                    // touches
  const EngTouch* touches;
  EngKey key;
  char ch;
  bool derived;             // queued by a handler while an earlier event was delivered
};
using EngInputObserver = void (*)(long frame, const EngInputEvent& event);
void Eng_SetInputObserver(EngInputObserver observer);

// Game controllers through SDL's game-controller API. The engine opens every
// controller attached (and those plugged in later), and reports their
// buttons and the left stick, already turned into the pad's directions.
enum EngPadButton : int {
  kEngPadA = 0, kEngPadB, kEngPadX, kEngPadY, kEngPadBack, kEngPadGuide, kEngPadStart,
  kEngPadLeftStick, kEngPadRightStick, kEngPadLeftShoulder, kEngPadRightShoulder,
  kEngPadUp, kEngPadDown, kEngPadLeft, kEngPadRight, kEngPadButtonCount
};
struct EngPadHandlers {
  void (*button)(int button, bool down) = nullptr;
  // The left stick's deflection, -1..1 on each axis (y down), with a dead
  // zone; called when it changes.
  void (*stick)(float x, float y) = nullptr;
  void (*trigger)(float left, float right) = nullptr;   // 0..1 each, when they change
  void (*attached)(int count) = nullptr;   // controllers open after a plug or unplug
};
void Eng_SetPadHandlers(const EngPadHandlers& handlers);
int Eng_PadCount();
// Opens the game-controller subsystem in a headless run too (tests drive a
// virtual controller through it). Returns 0 on success.
int Eng_OpenPads();
// Polls controller events in a headless run that opened them (the window
// polls them with its own events).
void Eng_PollPads();
// A virtual controller (SDL's virtual joystick) for tests: attach it, press
// and release its buttons, move its left stick (-32768..32767) or triggers.
// Returns 0 on success.
int Eng_AttachVirtualPad();
void Eng_VirtualPadButton(int button /* an EngPadButton */, bool down);
void Eng_VirtualPadAxis(int axis /* 0 left x, 1 left y, 4 left trigger, 5 right trigger */, int value);
void Eng_DetachVirtualPad();

// ---------------------------------------------------------------------------
// Textures
// ---------------------------------------------------------------------------

// Loads a packaged picture by file name through the cache (same name, same
// id). Returns an id > 0; a missing or broken file still gets an id (logged
// once) and its sprites draw nothing.
int Eng_LoadTexture(const char* name);
bool Eng_TextureSize(int texture, int* w, int* h);  // false when not loaded

// ---------------------------------------------------------------------------
// The display list of the current frame
// ---------------------------------------------------------------------------

struct EngSprite {
  int texture = 0;                          // Eng_LoadTexture id
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // texels, origin top-left
  float anchorX = 0, anchorY = 0;           // normalised from bottom-left
  float x = 0, y = 0;                       // position of the anchor, y up
  float scaleX = 1, scaleY = 1;
  float rotation = 0;                       // degrees clockwise on screen
  bool flipX = false, flipY = false;        // mirror the picture in its quad
  uint8_t opacity = 255;
  bool tinted = false;                      // colour multiplies the texels
  uint8_t tintR = 255, tintG = 255, tintB = 255;
  bool opacityModifiesColor = false;       // pictures keep straight alpha, so colour
                                            // and opacity already combine this way
  bool additive = false;                    // source one, destination one
};

struct EngLabel {
  const char* text = "";                    // UTF-8, copied by the engine
  float boxW = 0, boxH = 0;                 // 0,0 = fit the text
  int hAlign = 0;                           // 0 left, 1 centre, 2 right
  int vAlign = 0;                           // 0 top, 1 centre, 2 bottom
  const char* font = "";                    // a font name or file under the data dir
  float size = 14;
  uint8_t r = 0, g = 0, b = 0;
  uint8_t opacity = 255;
  float x = 0, y = 0;                       // centre of the label box, y up
  bool clip = false;                        // scissor to the rectangle below
  float clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // y up, bottom-left corner
};

// Removes every child added in the previous frame.
void Eng_RemoveAllChildren();
// Adds a child for this frame. Children are drawn by z order, then in the
// order they were added.
void Eng_AddSprite(const EngSprite& sprite, int z);
void Eng_AddLabel(const EngLabel& label, int z);
// The part of the design plane the window shows this frame (y up, as the
// children are placed), taken by Eng_RemoveAllChildren; false before it.
bool Eng_VisibleArea(float* x0, float* y0, float* x1, float* y1);
void Eng_SetClearColor(float r, float g, float b, float a);

// What this frame holds so far (tests and tools read it).
struct EngDisplayItem {
  bool isLabel;
  int z;
  EngSprite sprite;   // when !isLabel
  EngLabel label;     // when isLabel; text points into engine storage
};
int Eng_DisplayCount();
const EngDisplayItem* Eng_DisplayItem(int i);
// The child at index i without copying it: its sprite, or its label;
// nullptr when it is the other kind or there is no such child.
const EngSprite* Eng_DisplaySprite(int i);
const EngLabel* Eng_DisplayLabel(int i);

// Renders the current display list (in both backends) into a PNG file.
// Returns 0 on success, -1 on failure.
int Eng_SaveScreenshot(const char* path);
// The same picture, written by a background thread while the game goes on:
// the file is opened at once (-1 when it cannot be), and the picture is
// complete on disk after Eng_FinishScreenshots (Eng_Shutdown calls it). A
// write that fails later is logged and its file removed.
int Eng_QueueScreenshot(const char* path);
void Eng_FinishScreenshots();

// ---------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------

// Maps a font name the game asks for ("LithosPro-Regular",
// "fonts/DroidSansJapanese.ttf") to a font file under the data directory.
void Eng_SetFontAlias(const char* name, const char* file);
// A font used for any label whose text the chosen font cannot show.
void Eng_SetFallbackFont(const char* file);

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

// The engine keeps paths in buffers of kEngPathCap bytes. A data or
// writable directory longer than kEngMaxDirLength is refused, so that the
// directory, a separator and a file name of up to kEngMaxFileName bytes
// always fit.
constexpr int kEngPathCap = 1024;
constexpr int kEngMaxFileName = 64;
constexpr int kEngMaxDirLength = kEngPathCap - kEngMaxFileName - 2;

// Full path of a packaged file. Returns the length written, 0 when it did
// not fit.
int Eng_FullPath(const char* name, char* out, int cap);
// Reads a packaged file whole into a malloc'd buffer that the caller frees
// with Eng_FreeFile. Returns nullptr and *size = 0 when missing.
unsigned char* Eng_ReadFile(const char* name, long* size);
void Eng_FreeFile(unsigned char* data);
// The writable directory, ending with a separator.
const char* Eng_WritablePath();

// Crash-safe replacement of a file in the writable directory. Names are plain
// file names inside that directory (no separator, no "..").
//
// Eng_SyncFile pushes what was written to an open stream through to the disk
// (flush, then fsync). Returns 0 on success, -1 when either step failed.
int Eng_SyncFile(FILE* stream);
// Moves `from` over `to` in one step (a rename) and flushes the directory, so
// after a crash `to` holds either its old or its new contents. When `keep` is
// given and `to` exists, the old `to` first becomes `keep` (a hard link, so
// `to` never goes missing; a rename where links are not supported). Returns 0
// on success, -1 (with a log line) when `from` could not be moved.
int Eng_ReplaceWritableFile(const char* from, const char* to, const char* keep);
// Renames `from` to `to` without waiting for the disk: for moves that may be
// lost in a crash without harm. Returns 0 on success, -1 on failure.
int Eng_RenameWritableFile(const char* from, const char* to);

// ---------------------------------------------------------------------------
// Audio
// ---------------------------------------------------------------------------

void Eng_PreloadMusic(const char* name);
void Eng_PlayMusic(const char* name, bool loop);
void Eng_StopMusic();
void Eng_PauseMusic();
void Eng_ResumeMusic();
void Eng_SetMusicVolume(float v);   // 0..1
void Eng_PreloadEffect(const char* name);
int Eng_PlayEffect(const char* name);  // plays once; returns a channel or -1
void Eng_StopAllEffects();
void Eng_PauseAllEffects();
void Eng_ResumeAllEffects();
void Eng_SetEffectsVolume(float v);  // 0..1, global

// Every audio request since Eng_Init, for tests: kind is "music" (looped),
// "music-once", "preload-music", "stop-music", "pause-music",
// "resume-music", "music-volume", "effect", "preload-effect",
// "stop-effects", "pause-effects", "resume-effects" or "effects-volume";
// volume is the music or effect volume in force after the request. The
// trace keeps the latest 256 events, oldest first.
struct EngAudioEvent {
  const char* kind;
  char name[40];
  float volume;
  long frame;
};
int Eng_AudioEventCount();
const EngAudioEvent* Eng_AudioEvent(int i);
void Eng_ClearAudioEvents();

// ---------------------------------------------------------------------------
// Desktop dialogs and log
// ---------------------------------------------------------------------------

// Asks the player a yes/no question; headless answers no. Returns 1 for yes.
int Eng_AskYesNo(const char* title, const char* message);
// Where the OS keeps per-user data for the game, ending with a separator.
const char* Eng_DefaultUserDir();

// Log levels: stderr shows the lines at or below the level in force
// (default: warnings and errors). The debug trace (every sound, gesture and
// host call) shows only at kEngLogDebug.
enum EngLogLevel : int { kEngLogError = 0, kEngLogWarning = 1, kEngLogInfo = 2, kEngLogDebug = 3 };
void Eng_SetLogLevel(EngLogLevel level);
EngLogLevel Eng_GetLogLevel();
// "error", "warning" (or "warn"), "info", "debug"; false for anything else.
bool Eng_ParseLogLevel(const char* text, EngLogLevel* level);

// Eng_Log is a warning: something broken or refused that the game goes on
// without (a damaged asset, a file that could not be written).
void Eng_Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void Eng_LogError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void Eng_LogInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void Eng_LogDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Tests may take the log lines instead of stderr; a sink gets every level.
void Eng_SetLogSink(void (*sink)(const char* line));

// ---------------------------------------------------------------------------
// Tools and tests
// ---------------------------------------------------------------------------

// Draws the current display list into the offscreen software target (the
// surface size) without writing a file. Returns 0 on success.
int Eng_RenderOffscreen();
// One pixel of the last offscreen render, as r, g, b, a. False when outside.
bool Eng_OffscreenPixel(int x, int y, uint8_t rgba[4]);
// The index (into Eng_DisplayItem) of the child drawn k-th, or -1.
int Eng_DisplayDrawIndex(int k);

// Writes w x h pixels, each 0xRRGGBBAA, as a PNG. Returns 0 on success.
int Eng_WriteTestPNG(const char* path, int w, int h, const uint32_t* rgba);
// Reads a PNG as 0xRRGGBBAA pixels (free with Eng_FreePNG); nullptr on failure.
uint32_t* Eng_ReadPNG(const char* path, int* w, int* h);
void Eng_FreePNG(uint32_t* pixels);

// How many times a label was rasterised since Eng_Init.
long Eng_LabelRasterCount();
// Off: every label is rasterised again each time it is drawn.
void Eng_SetLabelCacheEnabled(bool enabled);
// Brings every label of the current display list into its rasterised form
// (from the cache when it can) without drawing it; returns how many are
// ready. Measures the text work of a frame apart from compositing.
int Eng_PrepareLabels();
