// Injected input: queued, then delivered at the start of the next frame
// through the same handlers as real input, before the frame's timers.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

// The handlers append one line of text per event to g_seen, so a single comparison checks both
// what arrived and in what order. The test injects input between frames, finds the list still
// empty, then runs two frames and compares the whole log.
std::vector<std::string> g_seen;

// Logs only the first touch's position, cut to int so that 10.0 reads as 10 and not as to_string's
// 10.000000.
void Began(const EngTouch* t, int n) {
  g_seen.push_back("began " + std::to_string(n) + " " + std::to_string(static_cast<int>(t[0].x)) + "," +
                   std::to_string(static_cast<int>(t[0].y)));
}
void Moved(const EngTouch*, int n) { g_seen.push_back("moved " + std::to_string(n)); }
void Ended(const EngTouch*, int n) { g_seen.push_back("ended " + std::to_string(n)); }
void Back() { g_seen.push_back("back"); }
void Key(EngKey k, char ch) { g_seen.push_back("key " + std::to_string(k) + " " + std::string(1, ch)); }
void Tick() { g_seen.push_back("tick"); }

using Input = enginetest::HeadlessEngine;

TEST_F(Input, InjectedEventsArriveAtTheNextFrame) {
  g_seen.clear();
  EngHandlers h;
  h.touchesBegan = Began;
  h.touchesMoved = Moved;
  h.touchesEnded = Ended;
  h.back = Back;
  h.key = Key;
  Eng_SetHandlers(h);
  Eng_Schedule(Tick, 0);

  const EngTouch two[2] = {{10, 20}, {30, 40}};
  Eng_InjectTouches(1, two, 2);
  Eng_InjectTouches(2, two, 2);
  Eng_InjectTouches(3, two, 1);
  Eng_InjectTouches(4, two, 1);  // not a phase: ignored
  Eng_InjectBack();
  Eng_InjectKey(kEngKeyChar, 'q');
  EXPECT_TRUE(g_seen.empty()) << "nothing is delivered before the frame";
  // The second frame adds another tick but no input, which shows that the queue is emptied as it
  // is delivered.
  Eng_Run(2);
  const std::vector<std::string> expected = {"began 2 10,20", "moved 2", "ended 1", "back", "key 3 q", "tick", "tick"};
  EXPECT_EQ(g_seen, expected);
}

}  // namespace

namespace {

TEST_F(Input, HeadlessQuestionIsLoggedAndAnsweredNo) {
  EXPECT_EQ(Eng_AskYesNo("Exit", "Leave the battle?"), 0);
  EXPECT_TRUE(enginetest::LogMentions("Leave the battle?"));
}

}  // namespace
