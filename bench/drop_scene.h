// drop_scene.h — the drop table kept full during a battle: coins, orbs and
// reward boxes lying and bouncing at the enemy's end of the field, remade
// as the champion or the troops pick them up or they run out. Shared by the
// drops benchmark and the test that holds such frames to no allocation.
#pragma once

// Fills every free drop record; returns the drops on the field after.
int TopUpDropScene();
