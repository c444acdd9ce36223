// tutorial.h — the scripted lessons of the first battles and menus.
#pragma once

void InitTutorial();
int IsTutorial();     // non-zero while a lesson is active
int KeyTutorial();    // non-zero when the lesson took the touch
void DrawTutorial();
