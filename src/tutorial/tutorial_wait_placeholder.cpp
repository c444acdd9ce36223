// tutorial_wait_placeholder.cpp — stands in for the lessons' hold on the
// battle until the tutorial is built: no lesson runs, so none holds it.
#include "tutorial/tutorial.h"

int PlayTutorial() { return 0; }
int IsTutorialWait() { return 0; }
