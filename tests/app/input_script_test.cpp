// input_script_test.cpp — reading input scripts: each event's frames and
// points, comments, ordering, and errors with their line numbers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"

namespace apptest {
namespace {

// Feeds script text to ParseInputScript and checks the events or the error message that come back.
// ParseOk serves the tests whose text must parse: it fails the test with the parser's message,
// then hands over the events. Tests of refused scripts call the parser themselves, because they
// need its return value and its error text. The last test goes through LoadInputScript instead,
// with files made in a temporary directory that the fixture creates and removes.
std::vector<ScriptEvent> ParseOk(const std::string& text) {
  std::vector<ScriptEvent> events;
  std::string error;
  EXPECT_TRUE(ParseInputScript(text, "script", &events, &error)) << error;
  return events;
}

TEST(InputScript, TouchesTapsAndKeys) {
  const std::vector<ScriptEvent> e = ParseOk(
      "# a comment line\n"
      "\n"
      "5 touch-down 10 20   # trailing comment\n"
      "6 touch-move 11.5 21\n"
      "7 touch-up 12 22\n"
      "9 tap 100 200\n"
      "12 key back\n"
      "12 key space\n"
      "13 key q\n");
  // Seven event lines give eight events, since the tap alone makes two. The assertion is fatal
  // because the checks below index up to e[7].
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0].frame, 5);
  // A phase of 1 is a finger going down and 3 is one lifting; the tap's two events below use the
  // same pair.
  EXPECT_EQ(e[0].phase, 1);
  EXPECT_FLOAT_EQ(e[1].touches[0].x, 11.5f);
  EXPECT_EQ(e[2].phase, 3);
  EXPECT_EQ(e[3].frame, 9);
  EXPECT_EQ(e[3].phase, 1);
  EXPECT_EQ(e[4].frame, 10);   // a tap lifts on the next frame
  EXPECT_EQ(e[4].phase, 3);
  EXPECT_EQ(e[5].kind, ScriptEvent::kBack);
  EXPECT_EQ(e[6].key, kEngKeySpace);
  EXPECT_EQ(e[7].key, kEngKeyChar);
  EXPECT_EQ(e[7].ch, 'q');
}

TEST(InputScript, DragsSpreadOverTheirFrames) {
  const std::vector<ScriptEvent> e = ParseOk("10 drag 0 0 40 20 4\n");
  // A drag over N frames makes N + 2 events: the press, one move per frame and the lift. Here N is
  // 4, so there are 6, and the cap test below relies on the same sum.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].phase, 1);
  EXPECT_EQ(e[0].frame, 10);
  EXPECT_EQ(e[1].frame, 11);
  // Each move covers a quarter of the way from (0, 0) to (40, 20), so the first is already at (10,
  // 5) on frame 11 and the fourth reaches the end on frame 14.
  EXPECT_FLOAT_EQ(e[1].touches[0].x, 10);
  EXPECT_FLOAT_EQ(e[1].touches[0].y, 5);
  EXPECT_EQ(e[4].frame, 14);
  EXPECT_FLOAT_EQ(e[4].touches[0].x, 40);
  EXPECT_EQ(e[5].phase, 3);
  // The lift shares frame 14 with the last move, so it must stay after that move in the list.
  EXPECT_EQ(e[5].frame, 14);
}

TEST(InputScript, PinchesMoveTwoFingersApart) {
  const std::vector<ScriptEvent> e = ParseOk("0 pinch 200 160 100 150 2\n");
  ASSERT_EQ(e.size(), 4u);
  for (const ScriptEvent& ev : e) EXPECT_EQ(ev.count, 2);
  // The line gives the centre (200, 160), the starting distance 100, the final distance 150 and 2
  // frames. The distance grows by 25 a frame: 100 at the press, then 125, then 150, and the fourth
  // event lifts both fingers.
  EXPECT_FLOAT_EQ(e[0].touches[1].x - e[0].touches[0].x, 100);
  EXPECT_FLOAT_EQ(e[1].touches[1].x - e[1].touches[0].x, 125);
  EXPECT_FLOAT_EQ(e[2].touches[1].x - e[2].touches[0].x, 150);
  EXPECT_FLOAT_EQ(e[2].touches[0].x + e[2].touches[1].x, 400);   // centred
  EXPECT_EQ(e[3].phase, 3);
}

TEST(InputScript, EventsAreOrderedByFrameKeepingTheirOrderWithin) {
  const std::vector<ScriptEvent> e = ParseOk("20 key a\n3 key b\n20 key c\n3 key d\n");
  ASSERT_EQ(e.size(), 4u);
  // The sort by frame must be stable: b and d share frame 3, a and c share frame 20, and each pair
  // keeps the order it was written in. The empty string in front makes the sum join characters
  // instead of adding their codes.
  EXPECT_EQ(std::string() + e[0].ch + e[1].ch + e[2].ch + e[3].ch, "bdac");
}

TEST(InputScript, ErrorsNameTheLine) {
  struct Case {
    std::string text;
    std::string mentions;
  } const cases[] = {
      {"1 tap 1 1\n2 tapp 1 1\n", "script:2: unknown event 'tapp'"},
      {"x tap 1 1\n", "script:1: bad frame number 'x'"},
      {"-1 tap 1 1\n", "script:1: bad frame number"},
      {"\n\n5\n", "script:3: missing event"},
      {"5 tap 1\n", "script:1: 'tap' takes 2 values, not 1"},
      {"5 tap 1 nan\n", "script:1: bad number 'nan'"},
      {"5 drag 0 0 1 1 0\n", "script:1: bad frame count '0'"},
      {"5 drag 0 0 1 1 2.5\n", "script:1: bad frame count"},
      {"5 pinch 0 0 -3 10 2\n", "script:1: finger distances"},
      {"5 key escape\n", "script:1: unknown key 'escape'"},
      {"5 key\n", "script:1: 'key' takes one"},
      {"+5 tap 1 1\n", "script:1: bad frame number '+5'"},
      {"5 drag 0 0 1 1 +3\n", "script:1: bad frame count '+3'"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c.text, "script", &events, &error)) << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// A few bytes of long drags would otherwise expand to gigabytes of events:
// a script makes at most kMaxScriptEvents, and the line that would pass
// the limit is named before any of its events are made.
TEST(InputScript, TheEventsAScriptMakesAreCapped) {
  constexpr long kSpan = 100000;   // the longest drag a line may ask for
  std::string text;
  long events = 0;
  // Adds the longest drags while a whole one still fits under the limit, which leaves fewer than
  // kSpan + 2 events to fill.
  while (events + kSpan + 2 <= kMaxScriptEvents) {
    text += "0 drag 0 0 10 10 " + std::to_string(kSpan) + "\n";
    events += kSpan + 2;
  }
  const long rest = kMaxScriptEvents - events;
  // The shortest drag lasts one frame and makes 3 events, so a smaller remainder could not be
  // filled by a drag.
  ASSERT_GE(rest, 3);
  // A drag of rest - 2 frames makes exactly rest events and brings the script to the limit itself.
  text += "1 drag 0 0 10 10 " + std::to_string(rest - 2) + "\n";
  const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n'));

  std::vector<ScriptEvent> parsed;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, "full", &parsed, &error)) << error;
  EXPECT_EQ(static_cast<long>(parsed.size()), kMaxScriptEvents);

  error.clear();
  // One key event more is enough to be refused, and the error must name the line just added, which
  // is lines + 1.
  EXPECT_FALSE(ParseInputScript(text + "2 key a\n", "over", &parsed, &error));
  EXPECT_NE(error.find("over:" + std::to_string(lines + 1) + ": the script makes more than"), std::string::npos) << error;
  EXPECT_EQ(static_cast<long>(parsed.size()), kMaxScriptEvents) << "a refused script leaves the events as they were";

  std::string flood;
  for (int i = 0; i < 40; ++i) flood += "0 drag 0 0 10 10 100000\n";
  EXPECT_FALSE(ParseInputScript(flood, "flood", &parsed, &error));
  EXPECT_NE(error.find("flood:10:"), std::string::npos) << error;
}

// n bytes of comment lines, each ending with a newline.
std::string Comments(size_t n) {
  std::string text;
  while (text.size() < n) {
    // The last line is shortened so the total is exactly n: 250 gives lines of 100, 100 and 50
    // bytes, newlines included. A remainder of 1 gives a bare newline, and the loop condition
    // keeps line - 1 from going below zero.
    const size_t line = std::min<size_t>(n - text.size(), 100);
    text += std::string(line - 1, '#') + "\n";
  }
  return text;
}

class InputScriptFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/zuruza-script-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

// Only a regular file of at most kMaxScriptBytes is a script: a directory
// is not an empty script, and a device or a pipe is never read from.
TEST_F(InputScriptFile, OnlyARegularFileOfBoundedSizeIsRead) {
  const std::string fifo = (dir_ / "pipe").string();
  // Nothing ever opens this pipe for writing, so a loader that opened it for a blocking read would
  // hang here instead of failing.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string longer = (dir_ / "long.txt").string();
  // The tap line takes the file 10 bytes past the limit. The temporary stream closes at the end of
  // the statement, so the file is complete before it is loaded.
  std::ofstream(longer) << Comments(static_cast<size_t>(kMaxScriptBytes)) << "5 tap 1 1\n";
  struct Case {
    std::string path;
    std::string says;
  } const cases[] = {
      {"/nonexistent/script.txt", "/nonexistent/script.txt: cannot open the input script"},
      {dir_.string(), dir_.string() + ": the input script is not a regular file"},
      {"/dev/zero", "/dev/zero: the input script is not a regular file"},
      {fifo, fifo + ": the input script is not a regular file"},
      {longer, longer + ": the input script is longer than " + std::to_string(kMaxScriptBytes) + " bytes"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(LoadInputScript(c.path, &events, &error)) << c.path;
    // Searching backwards from position 0 only matches at the start, so the message must begin
    // with the path.
    EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
  }

  // A script exactly at the limit is read whole, its last line included.
  const std::string atLimit = (dir_ / "full.txt").string();
  const std::string lastLine = "5 tap 1 1\n";
  std::ofstream(atLimit) << Comments(static_cast<size_t>(kMaxScriptBytes) - lastLine.size()) << lastLine;
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(LoadInputScript(atLimit, &events, &error)) << error;
  // The single tap on the last line gives its press and its lift, which shows that reading did not
  // stop short of the final bytes.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].frame, 5);
}

}  // namespace
}  // namespace apptest
