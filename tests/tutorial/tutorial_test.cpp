// tutorial_test.cpp — the lessons: what starts each one, that each runs to
// its finish flag as a player following the arrows would, the one button a
// page lets through, and the rules around starting (never twice, lower
// lessons first, entry 0 never called, the lesson-4 gift).
#include <gtest/gtest.h>

#include <functional>

#include "avatar/avatar.h"
#include "battle/battle.h"
#include "items/items.h"
#include "player/champion.h"
#include "player/flags.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/button_keys.h"
#include "render/game_states.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "render/touch.h"
#include "shell/shell.h"
#include "support/drawing_state.h"
#include "support/game_reset.h"
#include "support/headless_engine.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_internal.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

// Plays the lessons through the calls the game uses: PlayTutorial looks for a trigger that holds
// and starts its lesson, DrawTutorial moves the page along frame by frame, and KeyTutorial decides
// whether a touch is taken or passed on. The fixture arranges a running battle, and its helpers
// stand in for one drawn frame and one released touch. A parameterised test follows each lesson in
// a table to its finish flag; the remaining tests pin down triggers, pages, gifts and saving. The
// state is global, so each test relies on the fixture's reset and must undo table or button
// entries it writes itself.
void FinishLessons(int first, int last) {
  for (int lesson = first; lesson <= last; ++lesson) SetTutorialDone(lesson, 1);
}

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine.Open({.tag = "tutorial", .builtData = false, .designW = 0, .designH = 0, .mute = true,
                             .initGraphic = false}));
    ResetGameTo(RecordScope::Startup);
    ResetScreenMetrics();
    mg.screenW = 480.0f;
    mg.screenH = 320.0f;
    InitGameState(GS_PLAY);
    SetGameFrame(4.0f);
    // What the shell registers at start-up: the battle asks the lessons.
    SetLessonQueries({IsTutorial, IsTutorialWait, KeyTutorial, PlayTutorial, DrawTutorial});
    // Slots start empty, so a case that depends on a filled one has to fill it, as lesson 9 does
    // with two troop slots.
    for (int i = 0; i < kProgressSlots; ++i) {
      SetSkillSlot(i, kEmptySlot);
      SetTroopSlot(i, kEmptySlot);
      SetItemSlot(i, 0);
    }
    stBattle.phase = Running;
    champion = _AVATAR{};
    // Full health and a range of 40 are the baseline: lesson 10 lowers the health to 50, and
    // lesson 2's reach of twice the range comes to 80.
    champion.hp = champion.maxHp = 100.0f;
    champion.range = 40.0f;
    SetChampionAvt(&champion);
  }
  void TearDown() override {
    // The avatar is a member of this fixture and dies with it, so the global pointer to it must be
    // dropped first.
    SetChampionAvt(nullptr);
    pm.target = nullptr;
    pm.spotUnderChampion = nullptr;
    ResetGameTo(RecordScope::Battle);
    engine.Close();
  }

  // An enemy in reach of the champion as its target.
  void GiveTarget() {
    stUnit[1].inUse = 1;
    stUnit[1].active = 1;
    stUnit[1].avt.team = 1;
    // 30 away is inside the champion's range of 40, and so inside the reach of 80 that lesson 2
    // asks for.
    stUnit[1].avt.obj.x = champion.obj.x + 30.0f;
    pm.target = &stUnit[1];
  }

  // A released touch: on button `key`, or on no button (0).
  static int Release(int key) {
    swKey = key;
    mTouch.state = TOUCH_ENDED;
    // Returns 1 when the lesson keeps the touch for itself and 0 when the button may go on to do
    // its normal job.
    return KeyTutorial();
  }

  // One frame of the lesson as the screen draws it.
  static void Frame() {
    DrawTutorial();
    // No main loop runs here, so the shared frame counter is advanced by hand after each draw.
    ++swFrame;
  }

  // Plays the running lesson to its end as the built-in player would: a tap
  // when a tap is wanted, the awaited button when one is. Returns the
  // buttons pressed, in order; stops after `frames` frames.
  static std::vector<int> FollowLesson(int frames = 2000) {
    std::vector<int> keys;
    // The limit turns a page that never moves on into a failed comparison rather than a hang.
    for (int i = 0; i < frames && IsTutorial(); ++i) {
      Frame();
      // Drawing can itself finish the lesson, so this is asked again before any touch is sent.
      if (!IsTutorial()) break;
      // A page that wants neither a tap nor a button, such as free play, gets no touch and simply
      // passes with the frames.
      if (TutorialWaitsForTap()) {
        EXPECT_EQ(Release(KEY_NONE), 1);
      } else if (const int key = TutorialWaitsForKey(); key != 0) {
        EXPECT_EQ(Release(key), 0) << "the awaited button must also do its own job";
        keys.push_back(key);
      }
    }
    return keys;
  }

  TestEngine engine;
  _AVATAR champion{};
};

// ---------------------------------------------------------------------------
// Each lesson's trigger, and the lesson followed to its finish flag
// ---------------------------------------------------------------------------

struct LessonCase {
  int lesson;
  std::function<void(TutorialTest&)> arrange;
  std::vector<int> keys;   // the buttons the lesson leads to, in order
};

// The arrange functions in the case table are not members of the fixture, so these public methods
// give them the protected champion and target.
class LessonRun : public TutorialTest, public ::testing::WithParamInterface<int> {
 public:
  void GiveTargetNow() { GiveTarget(); }
  _AVATAR& Champ() { return champion; }
};

// Built on first use, because the test names are also made from this table, outside any test body.
const std::vector<LessonCase>& Cases() {
  static const std::vector<LessonCase> cases = {
      {1, [](TutorialTest&) { SetStagePosition(1, 0); }, {}},
      {2,
       [](TutorialTest& t) {
         SetStagePosition(1, 0);
         // Lesson 1 is due at this same stage position and the lower lesson goes first, so it has
         // to be finished already.
         SetTutorialDone(1, 1);
         static_cast<LessonRun&>(t).Champ().mp = 5.0f;
         static_cast<LessonRun&>(t).GiveTargetNow();
       },
       {KEY_SKILL_SLOT}},
      {3, [](TutorialTest&) { SetStagePosition(1, 1); }, {}},
      {4,
       [](TutorialTest&) {
         SetStagePosition(1, 1);
         // Lesson 3 starts at this position with nothing else needed; left open, it would be
         // picked before lesson 4.
         SetTutorialDone(3, 1);
         pm.spotUnderChampion = &stTower[0];
       },
       {KEY_PLANT_FLAG, KEY_FLAG_KIND, KEY_BUILD}},
      {5,
       [](TutorialTest&) {
         SetStagePosition(1, 1);
         // Replaces the battle screen set by the fixture: this lesson starts on the hero screen,
         // and lesson 6 likewise on the troops screen.
         SetGameState(GS_HERO);
         SetMenuTab(0);
       },
       {KEY_CHAMP_CELL + 5, KEY_CHAMP_LEARN, KEY_SKILL_SLOT + 1}},
      {6,
       [](TutorialTest&) {
         SetStagePosition(1, 1);
         SetGameState(GS_TROOPS);
       },
       {KEY_TROOP_BUY, KEY_TROOP_SLOT}},
      {7,
       [](TutorialTest&) {
         SetStagePosition(1, 3);
         SetTutorialDone(2, 1);
         stDropItem[0].inUse = 1;
         stDropItem[0].kind = DROP_SPIRIT;
       },
       {}},
      {8, [](TutorialTest&) { SetStagePosition(1, 2); }, {KEY_EAGLE_EYE, KEY_EAGLE_EYE}},
      {9,
       [](TutorialTest& t) {
         SetStagePosition(1, 1);
         // Lessons 3 and 4 belong to this stage position too and have lower numbers, so both are
         // closed first.
         FinishLessons(3, 4);
         static_cast<LessonRun&>(t).Champ().mp = 20.0f;
         SetTroopSlot(0, 3);
         SetTroopSlot(1, 0);
       },
       {KEY_TROOP_SLOT + 1}},
      {10,
       [](TutorialTest& t) {
         SetStagePosition(1, 3);
         SetTutorialDone(7, 1);
         static_cast<LessonRun&>(t).Champ().hp = 50.0f;
         static_cast<LessonRun&>(t).GiveTargetNow();
       },
       {KEY_SHOP, KEY_SHOP_BUY, KEY_SHOP_BUY, KEY_SHOP_BUY, KEY_SHOP_BUY, KEY_SHOP_BUY, KEY_ITEM_SLOT,
        KEY_ITEM_SLOT}},
      {11,
       [](TutorialTest&) { SetStagePosition(1, 10); },
       {KEY_SHOP, KEY_SHOP_ENTRY + 14, KEY_SHOP_BUY, KEY_SHOP_USE}},
      {12,
       [](TutorialTest& t) {
         SetStagePosition(1, 3);
         static_cast<LessonRun&>(t).Champ().abnKind = ABN_POISON;
       },
       {KEY_SHOP, KEY_SHOP_ENTRY + 6, KEY_SHOP_BUY, KEY_SHOP_USE}},
      {13, [](TutorialTest&) { SetStagePosition(1, 5); }, {KEY_SHOP, KEY_SHOP_ENTRY + 10, KEY_SHOP_BUY, KEY_SHOP_USE}},
      {14,
       [](TutorialTest& t) {
         SetStagePosition(1, 15);
         FinishLessons(11, 13);
         stBattle.homeGateHP = 400.0f;
         stBattle.homeGateMaxHP = 1000.0f;
         static_cast<LessonRun&>(t).Champ().obj.x = 600.0f;
       },
       {KEY_SHOP, KEY_SHOP_ENTRY + 9, KEY_SHOP_BUY, KEY_SHOP_USE}},
  };
  return cases;
}

TEST_P(LessonRun, StartsOnItsTriggerAndFinishesWithItsFlag) {
  // The parameter is a position in the table, not a lesson number.
  const LessonCase& c = Cases()[static_cast<size_t>(GetParam())];
  SCOPED_TRACE(c.lesson);
  c.arrange(*this);
  const int gold = GetGold();

  PlayTutorial();
  ASSERT_TRUE(IsTutorial());
  ASSERT_EQ(stTuto.lesson, c.lesson);
  EXPECT_EQ(stTuto.page, 1);
  EXPECT_NE(IsTutorialWait(), 0) << "a starting lesson holds the battle";

  // Compares the whole sequence, so a missing, extra or misplaced button press fails. A lesson of
  // plain texts gives an empty list.
  EXPECT_EQ(FollowLesson(), c.keys);
  EXPECT_FALSE(IsTutorial());
  EXPECT_EQ(IsTutorialFinish(c.lesson), 1);
  for (int other = kFirstLesson; other <= kLastLesson; ++other) {
    // Lessons the case marked as done beforehand are passed over; for the others the query must
    // agree with the record.
    if (other != c.lesson && gm.tutorialDone[other] == 0) EXPECT_EQ(IsTutorialFinish(other), 0);
  }
  EXPECT_GE(GetGold(), gold) << "lessons give gold, never take it";

  // Done for good: the same situation starts nothing, also in a new battle.
  PlayTutorial();
  // Another lesson may rightly be due by now, so only a restart of the same one counts as a
  // failure.
  EXPECT_FALSE(IsTutorial() && stTuto.lesson == c.lesson);
}

// The upper bound is exclusive: positions 0 to 13 cover the fourteen cases, and a case added to
// the table needs this number raised as well.
INSTANTIATE_TEST_SUITE_P(Lessons, LessonRun, ::testing::Range(0, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Lesson" + std::to_string(Cases()[static_cast<size_t>(info.param)].lesson);
                         });

// Breaks one condition at a time and restores it before the next, so each refusal has a single
// cause, and the final call shows that lesson 2 does start once everything holds.
TEST_F(TutorialTest, TriggersHoldOnlyInTheirSituation) {
  // Stage 0's lesson is not stage 1's; a battle not running starts nothing.
  SetStagePosition(1, 4);
  PlayTutorial();
  EXPECT_FALSE(IsTutorial());

  SetStagePosition(1, 0);
  stBattle.phase = Ready;
  PlayTutorial();
  EXPECT_FALSE(IsTutorial());

  stBattle.phase = Running;
  SetGameState(GS_HERO);
  PlayTutorial();
  EXPECT_FALSE(IsTutorial()) << "the first battle's lesson waits for the battle";

  // Lesson 2 wants its target in reach: twice the champion's range.
  SetGameState(GS_PLAY);
  SetTutorialDone(1, 1);
  champion.mp = 5.0f;
  GiveTarget();
  // With a range of 40 the reach is 80. At 81 nothing starts, while exactly 80 counts as in reach,
  // so the limit is inclusive.
  stUnit[1].avt.obj.x = champion.obj.x + 81.0f;
  PlayTutorial();
  EXPECT_FALSE(IsTutorial());
  stUnit[1].avt.obj.x = champion.obj.x + 80.0f;
  // The target is now in reach, which leaves the cooldown as the only thing holding the lesson
  // back.
  stBattle.skillCooldown[0] = 3;
  PlayTutorial();
  EXPECT_FALSE(IsTutorial()) << "a skill slot cooling down";
  stBattle.skillCooldown[0] = 0;
  PlayTutorial();
  EXPECT_EQ(stTuto.lesson, 2);
}

// Lesson 1 is due the whole time. That it starts at the end, once both popups are gone, shows the
// popups alone caused the earlier refusals.
TEST_F(TutorialTest, NothingStartsOverAnAlarmOrAQuestion) {
  SetStagePosition(1, 0);
  OpenAlarm("a message");
  PlayTutorial();
  EXPECT_FALSE(IsTutorial());
  CloseAlarm();
  OpenSelect("a question", CloseSelect, CloseSelect);
  PlayTutorial();
  EXPECT_FALSE(IsTutorial());
  InitSelect();
  PlayTutorial();
  EXPECT_TRUE(IsTutorial());
}

TEST_F(TutorialTest, TwoTriggersStartTheLowerLessonAndTheOtherLater) {
  SetStagePosition(1, 1);
  pm.spotUnderChampion = &stTower[0];   // lesson 4 holds too
  PlayTutorial();
  ASSERT_EQ(stTuto.lesson, 3);
  FollowLesson();
  ASSERT_EQ(IsTutorialFinish(3), 1);
  PlayTutorial();
  EXPECT_EQ(stTuto.lesson, 4);
}

// Entry 0 of the table is empty: no trigger there is ever asked.
int g_entryZeroCalls = 0;
// Answers true so that being asked even once would show twice over: in the counter and as a
// started lesson.
bool CountingTrigger() {
  ++g_entryZeroCalls;
  return true;
}
void NoPage() {}

TEST_F(TutorialTest, EntryZeroIsNeverCalled) {
  g_entryZeroCalls = 0;
  // The table is global, so the entry is emptied again at the end of the test; otherwise later
  // tests in the same process would see it.
  pTutorial[0] = {CountingTrigger, nullptr, NoPage};
  SetStagePosition(1, 4);   // no lesson due
  for (int i = 0; i < 30; ++i) PlayTutorial();
  EXPECT_EQ(g_entryZeroCalls, 0);
  EXPECT_FALSE(IsTutorial());

  // A record naming lesson 0 is dropped rather than run.
  StartTutorial(0);
  DrawTutorial();
  EXPECT_FALSE(IsTutorial());
  EXPECT_EQ(IsTutorialFinish(0), 0);
  pTutorial[0] = {};
}

// ---------------------------------------------------------------------------
// Pages: the one button each lets through
// ---------------------------------------------------------------------------

TEST_F(TutorialTest, AnOpeningTextIgnoresTapsForSevenFrames) {
  SetStagePosition(1, 0);
  PlayTutorial();
  // The taps are swallowed, hence the 1, yet the page stays. Only the tap after the eighth drawn
  // frame turns it.
  for (int frame = 1; frame <= 7; ++frame) {
    Frame();
    EXPECT_EQ(Release(KEY_NONE), 1) << "frame " << frame;
    EXPECT_EQ(stTuto.page, 1);
  }
  Frame();
  EXPECT_EQ(Release(KEY_NONE), 1);
  EXPECT_EQ(stTuto.page, 2);

  // A plain text takes its tap from the second frame.
  Frame();
  // This comes after the page's first frame and is taken without effect. The same release one
  // frame later turns the page, and any button counts as a tap on a plain text.
  EXPECT_EQ(Release(KEY_PAUSE), 1);
  EXPECT_EQ(stTuto.page, 2);
  Frame();
  // A touch going down is kept from the game but turns nothing; the page waits for the release.
  mTouch.state = TOUCH_BEGAN;
  EXPECT_EQ(KeyTutorial(), 1) << "a touch going down is taken too";
  EXPECT_EQ(stTuto.page, 2);
  EXPECT_EQ(Release(KEY_PAUSE), 1);
  EXPECT_EQ(stTuto.page, 3);
}

TEST_F(TutorialTest, APointerLetsOnlyItsButtonThrough) {
  SetStagePosition(1, 1);
  SetTutorialDone(3, 1);
  pm.spotUnderChampion = &stTower[0];
  PlayTutorial();
  ASSERT_EQ(stTuto.lesson, 4);
  while (stTuto.page == 1) {
    Frame();
    Release(KEY_NONE);
  }
  Frame();
  ASSERT_EQ(TutorialWaitsForKey(), KEY_PLANT_FLAG);
  float x = 0, y = 0;
  EXPECT_EQ(TutorialArrow(&x, &y), 1);
  EXPECT_NEAR(x, static_cast<float>(scrCx + 192), 5.0f);
  EXPECT_EQ(TutorialWaitsForTap(), 0);
  EXPECT_NE(IsTutorialWait(), 0);

  // Where the screen drew the button, the arrow points at it (from its left,
  // turned to point right).
  MBtn[0] = MBtnEntry{1, 300, 40, 50, 30, KEY_PLANT_FLAG, nullptr, nullptr};
  Frame();
  ASSERT_EQ(TutorialArrow(&x, &y), 1);
  // The button drawn at (300, 40) is 50 wide and 30 high. The arrow stays within 5 to the left of
  // its edge at 300, and its height is the middle, 40 + 30 / 2 = 55.
  EXPECT_LE(x, 300.0f);
  EXPECT_GE(x, 295.0f);
  EXPECT_EQ(y, 55.0f);
  // Clears the global button entry so it does not stay behind for later tests.
  MBtn[0] = MBtnEntry{};

  // The refusals cover no button at all as well as buttons that are useful in battle; each is
  // swallowed and leaves the page where it was.
  for (int refused : {KEY_NONE, KEY_PAUSE, KEY_SHOP, KEY_SPEED, KEY_EAGLE_EYE, KEY_SKILL_SLOT, KEY_BUILD}) {
    EXPECT_EQ(Release(refused), 1) << refused;
    EXPECT_EQ(stTuto.page, 2) << refused;
  }
  swKey = KEY_PLANT_FLAG;
  // The awaited button is passed through in any touch phase, but only its release moves the lesson
  // on.
  mTouch.state = TOUCH_MOVED;
  EXPECT_EQ(KeyTutorial(), 0);
  EXPECT_EQ(stTuto.page, 2) << "the page turns when the touch ends";
  EXPECT_EQ(Release(KEY_PLANT_FLAG), 0);
  EXPECT_EQ(stTuto.page, 3);
  EXPECT_EQ(TutorialWaitsForKey(), 0);
}

// Goes through GameKeyPress rather than KeyTutorial, so it also covers the battle asking the
// lessons through the queries registered in SetUp.
TEST_F(TutorialTest, TheBattleButtonDoesItsJobAndOthersAreRefused) {
  SetStagePosition(1, 1);
  SetTutorialDone(3, 1);
  pm.spotUnderChampion = &stTower[0];
  PlayTutorial();
  while (stTuto.page == 1) {
    Frame();
    Release(KEY_NONE);
  }
  Frame();
  mTouch.state = TOUCH_ENDED;
  swKey = KEY_PAUSE;
  GameKeyPress();
  EXPECT_EQ(g.state, GS_PLAY) << "no pause during a lesson";
  swKey = KEY_SPEED;
  GameKeyPress();
  // 4 is the game frame value set in SetUp; a working speed button would have changed it.
  EXPECT_EQ(GetGameFrame(), 4) << "refused: the speed button";
  swKey = KEY_PLANT_FLAG;
  GameKeyPress();
  EXPECT_EQ(stBattle.flagBarOpen, 1);
  EXPECT_EQ(stTuto.page, 3);
}

TEST_F(TutorialTest, FreePlayLetsTheBattleRunTwelveFrames) {
  SetStagePosition(1, 3);
  SetTutorialDone(2, 1);
  stDropItem[0].inUse = 1;
  stDropItem[0].kind = DROP_SPIRIT;
  PlayTutorial();
  ASSERT_EQ(stTuto.lesson, 7);
  // Frames 1 to 11 leave the battle running. The twelfth, drawn after the loop, turns the page and
  // holds the battle again.
  for (int frame = 1; frame < 12; ++frame) {
    Frame();
    EXPECT_EQ(IsTutorialWait(), 0) << frame;
    EXPECT_TRUE(IsPlayGame());
  }
  Frame();
  EXPECT_EQ(stTuto.page, 2);
  EXPECT_NE(IsTutorialWait(), 0);
  EXPECT_FALSE(IsPlayGame());
}

// ---------------------------------------------------------------------------
// Gifts
// ---------------------------------------------------------------------------

TEST_F(TutorialTest, TheFlagLessonGivesExactlyTheGoldenFlagsPrice) {
  SetStagePosition(1, 1);
  SetTutorialDone(3, 1);
  pm.spotUnderChampion = &stTower[0];
  PlayTutorial();
  // Taps and presses its way to page 6 and stops before that page is first drawn, because the gift
  // comes with that draw and the gold must be read ahead of it.
  while (stTuto.page < 6) {
    Frame();
    if (TutorialWaitsForTap()) Release(KEY_NONE);
    if (TutorialWaitsForKey()) Release(TutorialWaitsForKey());
  }
  const int before = GetGold();
  Frame();
  EXPECT_EQ(GetGold() - before, GetTowerDBGold(kRowFirstPlantable));
  // Checked against the table and against a fixed 50, so a change of the price in the table shows
  // up here.
  EXPECT_EQ(GetGold() - before, 50);
  EXPECT_EQ(stTuto.page, 7) << "the gift hands on at once";
  EXPECT_EQ(TutorialWaitsForKey(), KEY_FLAG_KIND) << "the golden flag is the first of the bar";
}

TEST_F(TutorialTest, TheFinishFlagIsSavedWithTheProgress) {
  SetStagePosition(1, 0);
  PlayTutorial();
  FollowLesson();
  ASSERT_EQ(IsTutorialFinish(1), 1);
  Save(0);
  // Clears the flag in memory after saving, so only the loaded record can bring it back.
  SetTutorialDone(1, 0);
  ASSERT_GT(Load(), 0);
  EXPECT_EQ(IsTutorialFinish(1), 1);
}

}  // namespace
