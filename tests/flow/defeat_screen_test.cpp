// defeat_screen_test.cpp — how a lost battle is told apart and recorded,
// the overlay before the panel, the tap that goes on, and where it leads.
#include <fstream>
#include <sstream>
#include <string>

#include "battle/battle.h"
#include "flow/flow.h"
#include "flow/flow_fixture.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "shell/shell.h"
#include "units/units.h"

namespace {

// Plays the defeat screen over a lost battle written by hand. Lost enters GS_GAMEOVER, and the
// first Frame settles the kind of defeat from the mode, the champion's health and the time left,
// so a test sets those between the two calls. From then on ov carries the overlay's step, its
// seconds and the flag that a tap is awaited, which RunToPanel watches. A tap on the panel sets
// DEFEAT_LEAVE, and the next frame changes the state.
class DefeatScreenTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    InitGame();
    SetChampionAvt(&champion);
  }

  void Lost(int campaign, int stage, int mode) {
    SetStagePosition(campaign, stage);
    stBattle.mode = mode;
    // Leaves the battle looking as if it were still going on, so that the reset to Ready on
    // leaving can be seen.
    stBattle.phase = Running;
    SetGameState(GS_GAMEOVER);
  }

  void Frame() {
    InitMBtn();
    Gp_GameOver();
  }

  // Frames until the panel waits for a tap; the count run.
  int RunToPanel() {
    int frames = 0;
    // ov.touch turns nonzero once the panel takes a tap. The limit of 200 ends the loop if that
    // never happens, and the caller then sees a count that is too high.
    while (frames < 200 && ov.touch == 0) {
      Frame();
      ++frames;
    }
    return frames;
  }

  // The entry must cover the screen exactly from its top left corner; a smaller button with the
  // same key does not count.
  bool ScreenIsOneButton() const {
    for (const MBtnEntry& b : MBtn) {
      if (b.used && b.key == KEY_TOUCH_SCREEN && b.x == 0 && b.y == 0 && b.w == scrWidth && b.h == scrHeight) return true;
    }
    return false;
  }

  std::string PlayLog() const {
    std::ifstream in(engine.SaveDir() + "/playlog.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// The state a battle was lost in, then the kind of defeat and the log label expected from it.
struct DefeatCase {
  const char* what;
  int mode;
  float championHP;
  int timeLeft;
  int type;
  const char* report;
};

// Health of 0 decides first, whatever the mode. With the champion standing, a time of 0 means a
// time-out in the Champion mode only: the Defense row also has 0 left and still counts as a fallen
// gate.
const DefeatCase kDefeatCases[] = {
    {"the champion fell", Champion, 0.0f, 40, DEFEAT_CHAMPION_FELL, "\"label\":\"Dead\""},
    {"the clock ran out", Champion, 60.0f, 0, DEFEAT_TIME_OUT, "\"label\":\"TimeOut\""},
    {"the gate fell while the leader's clock ran", Champion, 60.0f, 30, DEFEAT_GATE_FELL, "\"label\":\"GameOver\""},
    {"the gate fell in a defence", Defense, 60.0f, 0, DEFEAT_GATE_FELL, "\"label\":\"GameOver\""},
    {"the champion fell in the endless tower", Infinity, 0.0f, 0, DEFEAT_CHAMPION_FELL, "\"label\":\"Dead\""},
};

TEST_F(DefeatScreenTest, EachKindOfDefeatIsToldApartAndReported) {
  for (const DefeatCase& c : kDefeatCases) {
    SCOPED_TRACE(c.what);
    // Entering the state anew starts the screen over, so each case is judged afresh.
    Lost(1, 4, c.mode);
    champion.hp = c.championHP;
    stBattle.timeLeft = c.timeLeft;
    Frame();
    EXPECT_EQ(g_gameOverType, c.type);
    EXPECT_NE(PlayLog().find(c.report), std::string::npos) << PlayLog();
    EXPECT_EQ(g.step, DEFEAT_SHOWN);
    EXPECT_EQ(ov.step, kOverlayPlaying);
  }
}

TEST_F(DefeatScreenTest, ATimeOutShowsTheChampionFallen) {
  Lost(1, 4, Champion);
  champion.hp = 80.0f;
  stBattle.timeLeft = 0;
  Frame();
  EXPECT_EQ(g_gameOverType, DEFEAT_TIME_OUT);
  // The health drops from 80 to 0 in the same frame that settles the kind. The kind has to be
  // chosen first, or the zero would read as a fallen champion.
  EXPECT_EQ(champion.hp, 0.0f);
}

TEST_F(DefeatScreenTest, EveryDefeatIsRecordedOnce) {
  for (int i = 0; i < 3; ++i) {
    Lost(1, 7, Defense);
    // Ten frames for each defeat, thirty in all, must add only three records.
    for (int f = 0; f < 10; ++f) Frame();
  }
  EXPECT_EQ(playRec.stage[1][7].fails, 3);
  EXPECT_EQ(playRec.stage[1][7].failStreak, 3);
  EXPECT_EQ(playRec.stage[1][7].bestFailStreak, 3);
  EXPECT_EQ(playRec.failStreak, 3);
  EXPECT_EQ(playRec.totalFails, 3);

  const int32_t fails = playRec.totalFails;
  // Clearing the record in memory first leaves the file as the only source of the count checked
  // below.
  playRec = PlayRecord{};
  EXPECT_GT(LoadResearch(), 0);
  EXPECT_EQ(playRec.totalFails, fails);   // written at once
}

struct OverlayCase {
  int mode;
  int frames;
};

TEST_F(DefeatScreenTest, ThePanelAndTheTapComeAfterTheOverlay) {
  // The frames the overlay plays in each mode; the Champion one takes a frame longer.
  const OverlayCase cases[] = {{Champion, 49}, {Defense, 48}, {Attack, 48}};
  for (const OverlayCase& c : cases) {
    SCOPED_TRACE(c.mode);
    Lost(1, 4, c.mode);
    champion.hp = 0.0f;
    // A tap before the panel does nothing.
    Frame();
    Press(KEY_TOUCH_SCREEN);
    EXPECT_EQ(g.step, DEFEAT_SHOWN);
    EXPECT_FALSE(ScreenIsOneButton());

    // The 1 is the frame run before the early tap. In the Champion mode RunToPanel returns 49, so
    // the panel is there on frame 50, one after the overlay's 49.
    const int framesToPanel = 1 + RunToPanel();
    EXPECT_EQ(framesToPanel, c.frames + 1) << "the panel shows on the frame after the overlay's";
    EXPECT_EQ(ov.step, kOverlayPanel);
    EXPECT_TRUE(ScreenIsOneButton());
    Press(KEY_TOUCH_SCREEN);
    EXPECT_EQ(g.step, DEFEAT_LEAVE);
  }
}

TEST_F(DefeatScreenTest, TheFirstBattleIsFoughtAgainOtherwiseTheWorldMap) {
  struct Case {
    int campaign, stage, state;
  };
  // Both campaign 1 and stage 0 are needed to fight again at once: the other two cases each miss
  // one of them and lead to the world map.
  const Case cases[] = {{1, 0, GS_LOAD}, {1, 3, GS_WORLDMAP}, {2, 0, GS_WORLDMAP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "campaign " << c.campaign << " stage " << c.stage);
    InitGame();
    AddGold(321 - GetGold());
    Lost(c.campaign, c.stage, Defense);
    stBattle.homeGateHP = 0.0f;
    stBattle.seconds = 77;
    RunToPanel();
    Press(KEY_TOUCH_SCREEN);
    // The tap only marks the screen as leaving; this frame carries it out.
    Frame();
    EXPECT_EQ(g.state, c.state);
    EXPECT_EQ(stBattle.seconds, 0);   // the battle is over
    EXPECT_EQ(stBattle.phase, Ready);
    EXPECT_EQ(stMap.mapIndex, 1);

    // The gold picked up in the lost battle is kept by the save.
    InitGame();
    // gm was wiped just before, so the 321 gold and the stage can only come from the file.
    ASSERT_GT(Load(), 0);
    EXPECT_EQ(gm.gold, 321);
    EXPECT_EQ(gm.stage, c.stage);
  }
}

TEST_F(DefeatScreenTest, TheSecondsCountOnlyWhileNoMenuIsOpen) {
  Lost(1, 4, Defense);
  Frame();
  RunSec();
  RunSec();
  EXPECT_EQ(ov.seconds, 2);
  // An open shop counts as a menu, so the third second is not added and the count stays at 2.
  stBattle.shopOpen = 1;
  RunSec();
  EXPECT_EQ(ov.seconds, 2);
}

}  // namespace
