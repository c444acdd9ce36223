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

// The pieces, for a scene of its own: bodies of a team (every kind in turn)
// made until it has `want` on the field, at x from `from` over `span`
// pixels and every depth of the ground band, `next` counting the bodies
// made so far; unfallen ones keep their health for ever.
int StressField_CountTeam(int team);
void StressField_FillTeam(int team, int want, int* next, int from, int span, bool unfallen);
// The champion and every gate made too strong to fall.
void StressField_HoldTheGates();
