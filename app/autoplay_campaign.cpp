// autoplay_campaign.cpp — the campaign driver of `--autoplay --campaign`:
// from the title it lets the menus player (autoplay_menus.cpp) and the
// battle player (autoplay_battle.cpp) play stage after stage, and keeps the
// score: one line a battle on stdout (and a CSV row in the report file),
// and the reason it stopped — the ending reached, one stage lost five times
// in a row, a battle that would not end, or the stage limit of
// `--campaign-stages`.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/autoplay_internal.h"
#include "battle/battle.h"
#include "flow/flow.h"
#include "menus/menus.h"
#include "player/player.h"
#include "progress/progress.h"
#include "render/popup.h"
#include "render/render.h"
#include "render/screen.h"
#include "shell/engine/engine.h"
#include "tools/campaign_chart/campaign_csv.h"
#include "tutorial/tutorial.h"

namespace {

constexpr int kThinkFrames = 4;           // a tap at most every this many frames
constexpr int kAlarmPatienceFrames = 24;  // an alarm is read before it is tapped away
constexpr int kMaxBattleSeconds = 3600;   // a battle still undecided by then ends the run
// Frames between two battles after which the run is taken to be stuck on a
// screen it cannot leave (ten minutes of game time; a visit takes seconds).
constexpr long kMaxFramesBetweenBattles = 15L * 600;
// Frames a battle may run without its battle clock moving (a page over a
// frozen battle that the player cannot turn) before the run is given up.
constexpr long kMaxFrozenBattleFrames = 20000;
constexpr int kLossesToStop = 5;          // losing one stage this many times in a row ends the run
constexpr int kFirstCampaign = 1;

// The campaign run; set up by Campaign_Start, ended by Finish.
struct CampaignRun {
  bool enabled;
  bool finished;
  int stageLimit;          // 0: no limit
  std::FILE* report;       // the CSV, or none
  int battles;
  int stagesCleared;
  int lossStage;           // the stage of the losses counted, -1 none
  int losses;              // lost in a row on lossStage
  bool inBattle;
  int battleStage;
  int seconds;             // battle seconds of the battle being fought
  long nextThink;
  long alarmSince;
  long lastBattleFrame;   // the frame the last battle began or ended
  int clockSeen;           // the battle seconds last seen moving
  long clockSince;         // the frame they last moved
  int dragStep;            // frames of the drag under way, 0 none
  float dragX, dragY, dragDx;
  char lastLine[160];
};
CampaignRun run;

void Finish(const char* format, int a, int b) {
  run.finished = true;
  std::snprintf(run.lastLine, sizeof(run.lastLine), format, a, b);
  if (run.report != nullptr) {
    std::fclose(run.report);
    run.report = nullptr;
  }
  Eng_Quit();
}

void WriteBattle(const CampaignBattle& b) {
  char line[160];
  Campaign_FormatBattle(b, line, sizeof(line));
  std::printf("%s\n", line);
  std::fflush(stdout);
  if (run.report != nullptr) {
    std::fprintf(run.report, "%d,%s,%d,%d,%d,%d\n", b.stage, b.cleared ? "cleared" : "lost", b.seconds, b.reward,
                 b.score, b.gold);
    std::fflush(run.report);
  }
}

// ---------------------------------------------------------------------------
// Watching the battles
// ---------------------------------------------------------------------------

void BeginBattle() {
  run.inBattle = true;
  run.battleStage = gm.stage;
  run.seconds = 0;
  run.clockSeen = -1;
  BattleBot_Begin();
}

void StopAfterClear() {
  if (run.stageLimit > 0 && run.stagesCleared >= run.stageLimit) {
    Finish("campaign: stopped after %d stages, %d battles (the stage limit)", run.stagesCleared, run.battles);
  }
}

// The clear's sums are settled on its first frame; the line is written
// once they are.
void EndBattleCleared() {
  run.inBattle = false;
  ++run.battles;
  ++run.stagesCleared;
  if (run.lossStage == run.battleStage) run.lossStage = -1;
  CampaignBattle b;
  b.stage = run.battleStage;
  b.cleared = true;
  b.seconds = run.seconds;
  b.reward = g_RewardGold;
  b.score = g_totalScore;
  b.gold = GetGold();
  WriteBattle(b);
  StopAfterClear();
}

void EndBattleLost() {
  run.inBattle = false;
  ++run.battles;
  if (run.lossStage != run.battleStage) {
    run.lossStage = run.battleStage;
    run.losses = 0;
  }
  ++run.losses;
  CampaignBattle b;
  b.stage = run.battleStage;
  b.seconds = run.seconds;
  b.gold = GetGold();
  WriteBattle(b);
  if (run.losses >= kLossesToStop) {
    Finish("campaign: stopped at stage %d after losing it %d times", run.battleStage, run.losses);
  }
}

// True when the frame belongs to the battle watch alone.
bool WatchBattles(long framesRun) {
  if (g.state == GS_PLAY && !run.inBattle) BeginBattle();
  if (!run.inBattle) return false;
  if (g.state == GS_PLAY) run.seconds = stBattle.seconds;
  if (run.seconds != run.clockSeen) {
    run.clockSeen = run.seconds;
    run.clockSince = framesRun;
  } else if (framesRun - run.clockSince > kMaxFrozenBattleFrames) {
    Finish("campaign: stopped at stage %d, the battle clock stood at %d seconds too long", run.battleStage,
           run.seconds);
    return true;
  }
  if (g.state == GS_CLEAR && g.step != CLEAR_ENTER) {
    EndBattleCleared();
  } else if (g.state == GS_GAMEOVER) {
    EndBattleLost();
  } else if (run.seconds >= kMaxBattleSeconds) {
    Finish("campaign: stopped at stage %d, undecided after %d battle seconds", run.battleStage, run.seconds);
  }
  return run.finished;
}

bool WatchTheEnd() {
  if (g.state == GS_ENDING) {
    Finish("campaign: reached the ending after %d stages, %d battles", run.stagesCleared, run.battles);
  } else if (g.state == GS_WORLDMAP && g.step == MAP_RUN && MenuBot_NextStage() == 0 &&
             gm.stageScore[kFirstCampaign][1] > 1) {
    Finish("campaign: the first campaign was already cleared (%d stages, %d battles in this run)", run.stagesCleared,
           run.battles);
  }
  return run.finished;
}

// A point on the play field that no button covers, for a lesson page that
// turns on a tap anywhere; false when buttons cover every point tried.
bool FindFreePoint(float* x, float* y) {
  for (int row = 1; row < 8; ++row) {
    for (int col = 1; col < 8; ++col) {
      const float px = static_cast<float>(scrCx) * 2.0f * static_cast<float>(col) / 8.0f;
      const float py = static_cast<float>(scrCy) * 2.0f * static_cast<float>(row) / 8.0f;
      if (!Bot_IsOnAnyButton(px, py)) {
        *x = px;
        *y = py;
        return true;
      }
    }
  }
  return false;
}

// A finger drawn across a list over a few frames, for a lesson that points
// at a list entry not yet scrolled into view.
constexpr int kDragFrames = 6;
constexpr float kDragStep = 30.0f;

void StartDrag(float x, float y, float dx) {
  run.dragStep = 1;
  run.dragX = x;
  run.dragY = y;
  run.dragDx = dx;
  const EngTouch t{x, y};
  Eng_InjectTouches(kEngTouchBegan, &t, 1);
}

// One frame of the drag; true while it goes on.
bool StepDrag() {
  if (run.dragStep == 0) return false;
  run.dragX += run.dragDx;
  const EngTouch t{run.dragX, run.dragY};
  if (++run.dragStep < kDragFrames) {
    Eng_InjectTouches(kEngTouchMoved, &t, 1);
  } else {
    Eng_InjectTouches(kEngTouchEnded, &t, 1);
    run.dragStep = 0;
  }
  return true;
}

// The running lesson is followed as a new player would: a page that turns
// on a tap gets a tap on no button, a page that waits for a button gets
// that button (or, when no button of that key is drawn, a tap just past
// the arrow's tip). True when the lesson took this decision.
bool FollowLesson() {
  if (!IsTutorial()) return false;
  if (TutorialWaitsForTap() != 0) {
    float x = 0, y = 0;
    if (!FindFreePoint(&x, &y)) {
      x = static_cast<float>(scrCx);
      y = static_cast<float>(scrCy);
    }
    Bot_Tap(x, y);
    return true;
  }
  if (const int key = TutorialWaitsForKey(); key != 0) {
    if (Bot_TapButtonAnywhere(key)) return true;
    float x = 0, y = 0;
    if (TutorialArrow(&x, &y) == 0) return true;
    // An arrow at the screen's side points along a list at an entry out of
    // view: the list is drawn towards it.
    const float width = static_cast<float>(scrCx) * 2.0f;
    if (x >= width - 1.0f) {
      StartDrag(static_cast<float>(scrCx) + 100.0f, y, -kDragStep);
    } else if (x <= 1.0f) {
      StartDrag(static_cast<float>(scrCx) - 100.0f, y, kDragStep);
    } else {
      Bot_Tap(x, y);
    }
    return true;
  }
  return false;
}

// An alarm is given time to be read, then tapped away; true while one shows.
bool WaitOutAlarm(long framesRun) {
  if (!IsAlarm()) {
    run.alarmSince = -1;
    return false;
  }
  if (run.alarmSince < 0) run.alarmSince = framesRun;
  if (framesRun - run.alarmSince >= kAlarmPatienceFrames) {
    Bot_Tap(static_cast<float>(scrCx), static_cast<float>(scrCy));
    run.alarmSince = -1;
  }
  return true;
}

}  // namespace

bool Campaign_Start(const std::string& reportPath, int stageLimit, std::string* error) {
  std::memset(&run, 0, sizeof(run));
  run.lossStage = -1;
  run.alarmSince = -1;
  run.stageLimit = stageLimit;
  if (!reportPath.empty()) {
    run.report = std::fopen(reportPath.c_str(), "w");
    if (run.report == nullptr) {
      *error = "cannot write the campaign report " + reportPath + ": " + std::strerror(errno);
      return false;
    }
    std::fprintf(run.report, "%s\n", kCampaignCsvHeader);
    std::fflush(run.report);
  }
  MenuBot_Reset();
  BattleBot_Begin();
  run.enabled = true;
  return true;
}

bool Campaign_Enabled() { return run.enabled; }

/*
==============
Campaign_Frame

Runs at the start of every engine frame in place of the one-battle watch.
==============
*/
void Campaign_Frame(long framesRun) {
  if (!run.enabled || run.finished) return;
  if (WatchBattles(framesRun) || WatchTheEnd()) return;
  if (run.inBattle || g.state == GS_PLAY) run.lastBattleFrame = framesRun;
  if (framesRun - run.lastBattleFrame > kMaxFramesBetweenBattles) {
    Finish("campaign: stopped at stage %d, stuck on screen state %d", gm.stage, g.state);
    return;
  }
  if (StepDrag()) return;
  if (WaitOutAlarm(framesRun)) return;
  if (framesRun < run.nextThink) return;
  run.nextThink = framesRun + kThinkFrames;

  if (IsSelect()) {
    BattleBot_AnswerPopup();
    return;
  }
  if (FollowLesson()) return;
  if (g.state == GS_PLAY) {
    if (stBattle.phase != Ready) BattleBot_Think(framesRun);
    return;
  }
  MenuBot_Think(framesRun);
}

int Campaign_FormatLastLine(char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  int n = 0;
  if (run.finished) {
    n = std::snprintf(out, static_cast<size_t>(cap), "%s", run.lastLine);
  } else {
    n = std::snprintf(out, static_cast<size_t>(cap), "campaign: stopped at stage %d by the frame limit after %d stages, %d battles",
                      gm.stage, run.stagesCleared, run.battles);
  }
  if (n < 0) return 0;
  return n < cap ? n : cap - 1;
}

int Campaign_FormatLessons(char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  int n = std::snprintf(out, static_cast<size_t>(cap), "lessons: finished");
  int finished = 0;
  for (int lesson = kFirstLesson; lesson <= kLastLesson && n > 0 && n < cap; ++lesson) {
    if (gm.tutorialDone[lesson] == 0) continue;
    ++finished;
    n += std::snprintf(out + n, static_cast<size_t>(cap - n), " %d", lesson);
  }
  if (n > 0 && n < cap) {
    n += std::snprintf(out + n, static_cast<size_t>(cap - n), " (%d of %d)", finished, kLastLesson - kFirstLesson + 1);
  }
  if (n < 0) return 0;
  return n < cap ? n : cap - 1;
}

int Campaign_FormatBattle(const CampaignBattle& b, char* out, int cap) {
  if (out == nullptr || cap <= 0) return 0;
  const int n = std::snprintf(out, static_cast<size_t>(cap),
                              "campaign: stage %d %s %d battle seconds, reward %d, score %d, gold %d", b.stage,
                              b.cleared ? "cleared in" : "lost after", b.seconds, b.reward, b.score, b.gold);
  if (n < 0) return 0;
  return n < cap ? n : cap - 1;
}

void Campaign_Finish() {
  if (run.report != nullptr) {
    std::fclose(run.report);
    run.report = nullptr;
  }
}

bool Bot_FollowLesson() { return FollowLesson(); }
