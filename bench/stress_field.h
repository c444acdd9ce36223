// stress_field.h — a battle held at a fixed number of bodies on the field,
// for measuring the drawing of a full field in a window or a web page: the
// champion and every gate made too strong to fall, and both sides topped
// back up (half each, every troop kind against every enemy kind, spread
// over the field) before every frame.
#pragma once

// Call once the battle is set up (StartStageBattle); bodies > 0.
void StressField_Start(int bodies);
// Brings both sides back to the number given to StressField_Start; does
// nothing before it or after the battle screen was left.
void StressField_TopUp();
// Bodies on the field now, both sides.
int StressField_Count();
