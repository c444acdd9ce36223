// autoplay_test.cpp — the built-in player and the desktop keys: the option,
// the result line, which button each key stands for, a key pressing the
// button the frame shows, and whole battles played by the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/parse_args.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace apptest {
namespace {

// The option takes no value: the bare word sets the flag and leaves the options beside it intact,
// while a form with "=yes" makes the whole parse fail.
TEST(Autoplay, TheOptionIsASwitch) {
  AppOptions o;
  std::string error;
  EXPECT_FALSE(o.autoplay);
  ASSERT_TRUE(ParseArgs({"--headless", "--stage", "3", "--autoplay"}, &o, &error)) << error;
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.stage, 3);
  AppOptions bad;
  EXPECT_FALSE(ParseArgs({"--autoplay=yes"}, &bad, &error));
}

TEST(Autoplay, TheResultLineSaysHowTheBattleEnded) {
  struct Case {
    AutoplayResult result;
    const char* line;
  };
  // Each result holds the outcome, stage, battle seconds, score and floor, in that order. A floor
  // of 0 leaves the floor out of the line, so {LOST, 31, 150, 0, 6} reads "stage 31 on floor 6"
  // but stage 9 has no such words.
  const Case cases[] = {
      {{AUTOPLAY_CLEARED, 1, 42, 150, 0}, "autoplay: stage 1 cleared in 42 battle seconds, score 150"},
      {{AUTOPLAY_LOST, 9, 106, 0, 0}, "autoplay: stage 9 lost after 106 battle seconds, score 0"},
      {{AUTOPLAY_UNFINISHED, 6, 3600, 0, 0}, "autoplay: stage 6 undecided after 3600 battle seconds, score 0"},
      {{AUTOPLAY_LOST, 31, 150, 0, 6}, "autoplay: stage 31 on floor 6 lost after 150 battle seconds, score 0"},
  };
  for (const Case& c : cases) {
    char out[160];
    const int n = Autoplay_FormatResult(c.result, out, sizeof(out));
    EXPECT_STREQ(out, c.line);
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.line)));
  }
  // Eight bytes hold seven characters and the terminator. The return value is the length actually
  // written, 7, not the full length that snprintf would report.
  char tiny[8];
  EXPECT_EQ(Autoplay_FormatResult(cases[0].result, tiny, sizeof(tiny)), 7);
  EXPECT_STREQ(tiny, "autopla");
}

TEST(DesktopKeys, EachKeyStandsForOneBattleButton) {
  struct Case {
    EngKey key;
    char ch;
    int state;
    int button;
  };
  // The digits 1 to 5 run from button 59 to 63 and the row q to t from 54 to 58, in either letter
  // case. A 0 means the key presses nothing in that state: 'q' gives 54 in play but 0 on the world
  // map.
  const Case cases[] = {
      {kEngKeyChar, '1', GS_PLAY, 59}, {kEngKeyChar, '5', GS_PLAY, 63}, {kEngKeyChar, 'q', GS_PLAY, 54},
      {kEngKeyChar, 'T', GS_PLAY, 58}, {kEngKeyChar, 'e', GS_PLAY, 56}, {kEngKeyChar, 'z', GS_PLAY, 48},
      {kEngKeyChar, 'c', GS_PLAY, 50}, {kEngKeySpace, ' ', GS_PLAY, 3},  {kEngKeySpace, ' ', GS_PAUSE, 3},
      {kEngKeyChar, '6', GS_PLAY, 0},  {kEngKeyChar, 'a', GS_PLAY, 0},  {kEngKeyChar, 'q', GS_WORLDMAP, 0},
      {kEngKeyChar, '1', GS_PAUSE, 0}, {kEngKeySpace, ' ', GS_TITLE, 0}, {kEngKeyBack, 0, GS_PLAY, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopKeyButton(c.key, c.ch, c.state), c.button) << "key '" << c.ch << "' in state " << c.state;
  }
}

std::vector<EngTouch> g_began;
int g_ended = 0;
void Began(const EngTouch* t, int n) {
  for (int i = 0; i < n; ++i) g_began.push_back(t[i]);
}
// Counts calls, not touches, unlike Began, which stores each touch point.
void Ended(const EngTouch*, int) { ++g_ended; }

// A key taps the middle of the button the last frame registered, and
// nothing when the frame shows no such button.
TEST(DesktopKeys, AKeyTapsTheButtonItStandsFor) {
  EngineConfig config;
  config.headless = true;
  config.mute = true;
  ASSERT_EQ(Eng_Init(config), 0);
  EngHandlers handlers;
  handlers.touchesBegan = Began;
  handlers.touchesEnded = Ended;
  handlers.key = DesktopKey;
  Eng_SetHandlers(handlers);
  g_began.clear();
  g_ended = 0;
  const int savedState = g.state;
  g.state = GS_PLAY;
  InitMBtn();
  // Button 55 is the one 'w' stands for, between q at 54 and e at 56. The box starts at (100, 200)
  // and is 40 by 40, so its middle is (120, 220), the point expected below.
  MBtn[0] = MBtnEntry{1, 100, 200, 40, 40, 55, nullptr, nullptr};

  Eng_InjectKey(kEngKeyChar, 'w');
  Eng_InjectKey(kEngKeyChar, 'r');   // troop slot 3: not on screen
  Eng_Run(2);
  // This must stop the test on a mismatch, because the next lines index the first touch.
  ASSERT_EQ(g_began.size(), 1u);
  EXPECT_FLOAT_EQ(g_began[0].x, 120.0f);
  EXPECT_FLOAT_EQ(g_began[0].y, 220.0f);
  EXPECT_EQ(g_ended, 1);

  InitMBtn();
  g.state = savedState;
  Eng_Shutdown();
}

// The exit code stays -1 when the program can't be started, so a check against 0 fails.
struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// The shell splits args into words, while the quotes keep a program path with spaces whole. Error
// output is merged in, so log lines can be searched along with the result.
ProgramRun RunZuruza(const std::string& args) {
  const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + ZURUZA_BIN_DIR + "/zuruza' " + args + " 2>&1";
  ProgramRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) r.output.append(buffer, n);
  // pclose returns a wait status rather than the plain exit code, so only a comparison with 0 is
  // meaningful here.
  r.exitCode = pclose(pipe);
  return r;
}

// Trailing newlines are dropped first, so "a\nb\n\n" gives "b". Text without a newline comes back
// whole.
std::string LastLine(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  const size_t nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}

// The first two battles are won by the built-in player, and the program
// ends on the line that says so.
TEST(AutoplayProgram, TheFirstBattlesAreCleared) {
  for (int stage : {0, 1}) {
    const ProgramRun r = RunZuruza("--headless --mute --stage " + std::to_string(stage) + " --autoplay");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string last = LastLine(r.output);
    const std::string start = "autoplay: stage " + std::to_string(stage) + " cleared in ";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(last.rfind(start, 0), 0u) << last;
    int seconds = 0, score = -1;
    ASSERT_EQ(std::sscanf(last.c_str() + start.size(), "%d battle seconds, score %d", &seconds, &score), 2) << last;
    EXPECT_GT(seconds, 5);
    EXPECT_GT(score, 0);
    EXPECT_NE(r.output.find("state 10 (clear)"), std::string::npos) << r.output;
  }
}

// A battle not decided within the frames allowed says so.
TEST(AutoplayProgram, AnUndecidedBattleIsReportedAsSuch) {
  // Running out of frames is not an error: the program still exits with 0, and only the result
  // line tells the outcome.
  const ProgramRun r = RunZuruza("--headless --mute --stage 1 --autoplay --frames 60");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(LastLine(r.output).rfind("autoplay: stage 1 undecided after ", 0), 0u) << r.output;
}

}  // namespace
}  // namespace apptest
