// tutorial_placeholder.cpp — no lessons exist until the tutorial is built.
#include "tutorial/tutorial.h"

void InitTutorial() {}
int IsTutorial() { return 0; }
int KeyTutorial() { return 0; }
void DrawTutorial() {}
