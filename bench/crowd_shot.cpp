// crowd_shot.cpp — crowd_shot OUT.png [BODIES]
//
// A mid-campaign battle with BODIES (default 500) troops and enemies packed
// into the camera's view, made too strong to fall, played for three seconds
// (the field topped back up for the first two), then saved as a headless
// picture. It prints how many bodies
// stand on the field, how many of them the frame drew and how many sprites
// the display list holds; the exit code is 1 when a body went undrawn.
#include <cstdio>
#include <cstdlib>

#include "battle/battle.h"
#include "bench_engine.h"
#include "flow/flow.h"
#include "player/flags.h"
#include "render/render.h"
#include "render/touch.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "stress_field.h"
#include "units/units.h"
#include "world/camera.h"
#include "world/world.h"

namespace {

constexpr int kStage = 15;
constexpr int kFrames = 45;  // the last 8 without new bodies, so every one has entered
constexpr int kCrowdSpan = 300;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: crowd_shot OUT.png [BODIES]\n");
    return 2;
  }
  const int bodies = argc > 2 ? std::atoi(argv[2]) : 500;
  if (bodies < 2 || bodies > kMaxUnits) {
    std::fprintf(stderr, "crowd_shot: bodies from 2 to %d\n", kMaxUnits);
    return 2;
  }
  if (!StartBuiltDataEngine()) return 1;
  InitShell();
  StartStageBattle(kStage);
  stBattle.phase = Running;
  stBattle.objectiveShown = 1;
  StressField_HoldTheGates();
  SetCamLock(1);
  SetCamPos(swMapW / 2 - GetCamW() / 2, GetCamY());
  int nextPlayer = 0, nextEnemy = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    if (frame <= kFrames - 8) {
      // Both sides enter over the 480 world pixels the camera shows, the
      // player's on the left and the enemy's on the right, at every depth.
      StressField_FillTeam(kTeamPlayer, bodies / 2, &nextPlayer, GetCamX() + 20, kCrowdSpan, true);
      StressField_FillTeam(kTeamEnemy, bodies - bodies / 2, &nextEnemy, GetCamX() + 160, kCrowdSpan, true);
    }
    Eng_RemoveAllChildren();
    InitMBtn();
    PlayGame();
    RenderGame();
    PlayBattle();
    if (frame % 15 == 0) PlayBattleSec();
    if (frame % 3 == 0) PlayBattleSysSec();
  }
  // A body under the ground shows as its mound, drawn every fourth frame.
  int onField = 0, drawn = 0, underground = 0;
  for (const _UNIT& u : stUnit) {
    if (!u.inUse) continue;
    ++onField;
    if (u.drawn) {
      ++drawn;
    } else if (u.underground) {
      ++underground;
    } else {
      std::printf("not drawn: unit %d of team %d\n", static_cast<int>(&u - stUnit), u.avt.team);
    }
  }
  const int rc = Eng_SaveScreenshot(argv[1]);
  std::printf("bodies on the field %d, drawn %d, under the ground %d, display list %d, picture %s\n", onField, drawn,
              underground, Eng_DisplayCount(), rc == 0 ? argv[1] : "not written");
  Eng_Shutdown();
  return rc == 0 && drawn + underground == onField ? 0 : 1;
}
