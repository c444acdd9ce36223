// tutorial.h — the scripted lessons of the first battles and menus.
#pragma once

void InitTutorial();
int IsTutorial();     // non-zero while a lesson is active
int KeyTutorial();    // non-zero when the lesson took the touch
void DrawTutorial();
// Once a battle frame: starts a lesson when one is due; returns
// IsTutorialWait, non-zero while the battle must wait for the player.
int PlayTutorial();
int IsTutorialWait();
