// player_scene.h — a battle with the player's side in action, shared by the
// frame benchmark and the test that holds such frames to no heap
// allocation: the champion in the fight, 60 troops against 60 enemies,
// eight attack flags shooting at least 24 bullets through the air, and 40
// of the champion's magic objects.
//
// Needs the built data, an open engine and the shell started (InitShell)
// with the shared pictures and tables loaded; StartStageBattle does the
// rest of what the front screens would have done.
#pragma once

constexpr int kSceneTroops = 60;
constexpr int kSceneEnemies = 60;
constexpr int kSceneFlags = 8;
constexpr int kSceneMagic = 40;
constexpr int kSceneBullets = 24;

// What stands on the field and flies over it.
struct PlayerSceneCounts {
  int champion;   // 1 while the champion stands
  int troops;
  int enemies;
  int flags;      // the scene's attack flags still standing
  int magic;
  int bullets;
};

// Starts the stage's battle and fills the field; false when the stage, the
// champion or its magic skills are missing from the data.
bool SetUpPlayerScene(int stage);
// Brings troops, enemies, flags, magic and bullets back to the scene's numbers, as
// waves and casting would; called before every frame.
void TopUpPlayerScene();
// One battle frame of the play screen, update and drawing into the display
// list, with the one-second and 0.2-second beats at their frame rates.
void PlayerSceneFrame(long frame);
PlayerSceneCounts CountPlayerScene();
