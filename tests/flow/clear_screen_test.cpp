// clear_screen_test.cpp — what a won battle pays and records, the clear
// screen's phases and buttons, and where each of its exits leads.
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
#include "units/units.h"

namespace {

// Plays the clear screen over a battle result written by hand instead of a real fight. Won puts
// the stage, the pickings and GS_CLEAR into the global records, the first Frame then settles the
// result, and later frames move the title, slide and panel along until a pressed key starts an
// exit. Everything lives in globals such as gm, stBattle, playRec and g, so a test with several
// cases calls InitGame between them. InitGame goes before Won, because it puts the position back
// to stage 0.
class ClearScreenTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    InitGame();
    ASSERT_EQ(LoadStageInfo(1), 0);
    SetChampionAvt(&champion);
  }

  // A battle of that stage just won, with these pickings.
  void Won(int campaign, int stage, int clearGold, int spirit, int gold, int leaders) {
    SetStagePosition(campaign, stage);
    stBattle.mode = Defense;
    stBattle.stage.clearGold = clearGold;
    stBattle.spiritPicked = spirit;
    stBattle.goldPicked = gold;
    stBattle.leadersKilled = leaders;
    SetGameState(GS_CLEAR);
  }

  void Frame() {
    InitMBtn();
    Gp_PlayClear();
  }

  // Runs the screen until its panel waits for a button.
  void RunToPanel() {
    // The limit of 200 keeps a panel that never comes from hanging the test. The extra Frame
    // afterwards is needed because the buttons are drawn on the frame after resultStep reaches
    // CLEAR_PANEL.
    for (int i = 0; i < 200 && !(g.step == CLEAR_SHOWN && g.resultStep == CLEAR_PANEL); ++i) Frame();
    Frame();
  }

  bool ButtonShown(int key) const {
    for (const MBtnEntry& b : MBtn) {
      if (b.used && b.key == key) return true;
    }
    return false;
  }

  // Gives the exit up to 60 frames. If the screen never leaves, the result is still GS_CLEAR and
  // the caller's comparison fails.
  int StateAfterLeaving() {
    for (int i = 0; i < 60 && g.state == GS_CLEAR; ++i) Frame();
    return g.state;
  }

  // The progress as the save file holds it.
  ProgressRecord Saved() {
    // Load overwrites gm, so the live progress is set aside here and put back below; a test can go
    // on with it after looking at the file.
    const ProgressRecord now = gm;
    // Wiping gm first makes a value the file lacks show up as a new game's value, not as the live
    // one.
    InitGame();
    EXPECT_GT(Load(), 0);
    const ProgressRecord saved = gm;
    gm = now;
    SyncGold();
    return saved;
  }

  // A log that was never written gives an empty string, so a search in it ends in npos and the
  // check fails with the text printed.
  std::string PlayLog() const {
    std::ifstream in(engine.SaveDir() + "/playlog.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// One settled result: the best score before, the battle's pickings, then the reward, total and
// best score expected after it.
struct ClearCase {
  const char* what;
  int scoreBefore;
  int clearGold, spirit, gold, leaders;
  int reward, total, scoreAfter;
};

// The total is the reward plus spirit, gold and 100 for each leader: 250 + 40 + 30 + 100 = 420 in
// the first row. Earlier scores of 0, 1 and 99 still earn the reward, while 300 and 500 earn none,
// which leaves 0 + 200 + 150 = 350 in the third row.
const ClearCase kClearCases[] = {
    {"a first clear pays the reward and keeps its score", 1, 250, 40, 30, 1, 250, 420, 420},
    {"a stage open but never cleared pays it too", 0, 150, 0, 0, 0, 150, 150, 150},
    {"a cleared stage pays nothing; a better score is kept", 300, 250, 200, 150, 0, 0, 350, 350},
    {"a worse score leaves the best one", 500, 250, 10, 20, 1, 0, 130, 500},
    {"a best of exactly 99 still counts as not cleared", 99, 200, 0, 0, 0, 200, 200, 200},
};

TEST_F(ClearScreenTest, TheRewardIsPaidOnlyOnAFirstClearAndTheBestScoreIsKept) {
  for (const ClearCase& c : kClearCases) {
    SCOPED_TRACE(c.what);
    InitGame();
    // Adding the difference brings the gold to exactly 1000 whatever it was before.
    AddGold(1000 - GetGold());
    // Starting the running totals at 7 and 11 shows that a clear adds to them and does not
    // overwrite them.
    playRec.rewardGoldTotal = 7;
    playRec.scoreTotal = 11;
    Won(1, 5, c.clearGold, c.spirit, c.gold, c.leaders);
    // The old score must be in place before the first Frame, which compares against it.
    SetStageScore(1, 5, c.scoreBefore);

    Frame();

    EXPECT_EQ(g_RewardGold, c.reward);
    EXPECT_EQ(g_totalScore, c.total);
    EXPECT_EQ(GetGold(), 1000 + c.reward);
    EXPECT_EQ(gm.stageScore[1][5], c.scoreAfter);
    EXPECT_EQ(playRec.rewardGoldTotal, 7 + c.reward);
    // When the best score rises, the whole total is added, not the gain: going from 300 to 350
    // makes 11 + 350 = 361. A worse score leaves it at 11.
    EXPECT_EQ(playRec.scoreTotal, 11 + (c.scoreAfter != c.scoreBefore ? c.total : 0));
    EXPECT_EQ(g.step, CLEAR_SHOWN);

    // The result is settled once: later frames pay nothing more.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(GetGold(), 1000 + c.reward);
  }
}

TEST_F(ClearScreenTest, TheNextStageOpensButAnOpenedOneKeepsItsScore) {
  Won(1, 4, 300, 0, 0, 0);
  Frame();
  // A score of 1 marks a stage as open but not yet cleared, so opening must not write it over a
  // real score such as the 640 below.
  EXPECT_EQ(gm.stageScore[1][5], 1);

  InitGame();
  Won(1, 4, 300, 0, 0, 0);
  SetStageScore(1, 5, 640);
  Frame();
  EXPECT_EQ(gm.stageScore[1][5], 640);
}

TEST_F(ClearScreenTest, ClearingTheLastStageOpensTheEndlessTower) {
  Won(1, 30, 1600, 0, 0, 1);
  Frame();
  EXPECT_EQ(gm.stageScore[1][31], 1);
  // The endless tower itself opens nothing past the table.
  InitGame();
  // All pickings are zero, so the total is 0 and slot 31 keeps the 0 that InitGame left there.
  Won(1, 31, 0, 0, 0, 0);
  Frame();
  EXPECT_EQ(gm.stageScore[1][31], 0);
}

TEST_F(ClearScreenTest, TheClearIsSavedRecordedAndReported) {
  AddGold(500 - GetGold());
  Won(1, 3, 250, 12, 34, 0);
  stBattle.seconds = 61;
  Frame();

  const ProgressRecord saved = Saved();
  EXPECT_EQ(saved.gold, 500 + 250);
  // The stored score is the total, 250 + 12 + 34 = 296, while the gold above grows by the reward
  // of 250 alone.
  EXPECT_EQ(saved.stageScore[1][3], 250 + 12 + 34);
  EXPECT_EQ(saved.stageScore[1][4], 1);
  EXPECT_EQ(playRec.stage[1][3].clears, 1);
  EXPECT_EQ(playRec.totalClears, 1);
  EXPECT_NE(PlayLog().find("\"label\":\"Clear\""), std::string::npos) << PlayLog();
  EXPECT_EQ(GetGameFrame(), 4);
}

TEST_F(ClearScreenTest, ThePanelComesAfterTheTitleAndTheSlide) {
  Won(1, 2, 200, 0, 0, 0);
  Frame();
  EXPECT_EQ(g.resultStep, CLEAR_TITLE);
  // With the frame above this makes 48 frames, which ends the title. Eight more end the slide, and
  // the buttons appear on the one after that.
  for (int i = 1; i < 48; ++i) Frame();
  EXPECT_EQ(g.resultStep, CLEAR_SLIDE);
  // No button works before the panel is in place.
  swKey = KEY_CLEAR_NEXT;
  // Calls the screen's own key handler directly, without the GameKeyPress step that Press goes
  // through.
  Gp_PlayClear_KeyPress();
  EXPECT_EQ(g.step, CLEAR_SHOWN);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(g.resultStep, CLEAR_PANEL);
  Frame();
  EXPECT_TRUE(ButtonShown(KEY_CLEAR_NEXT));
  EXPECT_TRUE(ButtonShown(KEY_CLEAR_HERO));
}

TEST_F(ClearScreenTest, TheFirstBattleOfAllHasNoWayToTheChampionMenu) {
  Won(1, 0, 100, 0, 0, 0);
  RunToPanel();
  EXPECT_TRUE(ButtonShown(KEY_CLEAR_NEXT));
  EXPECT_FALSE(ButtonShown(KEY_CLEAR_HERO));
  // The key is sent although its button is not drawn: the handler has to refuse it too, not just
  // the drawing.
  Press(KEY_CLEAR_HERO);
  EXPECT_EQ(g.step, CLEAR_SHOWN);
}

TEST_F(ClearScreenTest, TheChampionMenuButtonLeadsThere) {
  Won(1, 6, 400, 0, 0, 0);
  RunToPanel();
  Press(KEY_CLEAR_HERO);
  EXPECT_EQ(g.step, CLEAR_TO_HERO);
  EXPECT_EQ(StateAfterLeaving(), GS_HERO);
  // Only the Next exit moves on to the following stage; this one stays on stage 6.
  EXPECT_EQ(gm.stage, 6);
}

TEST_F(ClearScreenTest, NextLeadsToTheWorldMapOnTheNextStageAndSavesIt) {
  Won(1, 6, 400, 0, 0, 0);
  RunToPanel();
  Press(KEY_CLEAR_NEXT);
  EXPECT_EQ(StateAfterLeaving(), GS_WORLDMAP);
  EXPECT_EQ(gm.stage, 7);
  EXPECT_EQ(Saved().stage, 7);
}

struct EndingCase {
  int campaign, stage;
  int state;
};

TEST_F(ClearScreenTest, OnlyTheFirstCampaignsLastStageLeadsToTheEnding) {
  const EndingCase cases[] = {{1, 30, GS_ENDING}, {2, 30, GS_WORLDMAP}, {1, 29, GS_WORLDMAP}};
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "campaign " << c.campaign << " stage " << c.stage);
    InitGame();
    SetBlind(1);
    Won(c.campaign, c.stage, 1000, 0, 0, 0);
    // SetUp loaded the table of campaign 1, so each case loads its own campaign's stages before
    // the exit is chosen.
    ASSERT_EQ(LoadStageInfo(c.campaign), 0);
    RunToPanel();
    Press(KEY_CLEAR_NEXT);
    EXPECT_EQ(StateAfterLeaving(), c.state);
    if (c.state == GS_ENDING) EXPECT_EQ(Saved().stageScore[1][31], 1);
  }
}

TEST_F(ClearScreenTest, TheVictoriousSideStrikesItsPoseAndStandsBeforeLeaving) {
  LoadGameData();
  const int troop = MakeUnit(kTeamPlayer, 0, 300, 100, 0, 0, 0);
  ASSERT_NE(troop, kNoUnit);
  stUnit[troop].active = 1;
  Won(1, 6, 400, 0, 0, 0);
  Frame();
  EXPECT_EQ(stUnit[troop].avt.state, AVT_VICTORY);
  RunToPanel();
  Press(KEY_CLEAR_NEXT);
  // The returned state does not matter here; the frames are run because the pose is put back on
  // the way out.
  StateAfterLeaving();
  EXPECT_EQ(stUnit[troop].avt.state, AVT_STAND);
}

TEST_F(ClearScreenTest, AnEndlessFloorGoesBackToTheBattle) {
  Won(1, 31, 0, 0, 0, 0);
  // Set after Won, which writes Defense into the mode.
  stBattle.mode = Infinity;
  RunToPanel();
  Press(KEY_CLEAR_NEXT);
  EXPECT_EQ(StateAfterLeaving(), GS_PLAY);
}

}  // namespace
