// gameover_placeholder.cpp — stands in for the defeat screen until it is built.
#include "flow/flow.h"

void PlayGameOverSec() {}
void Gp_GameOver() {}
void Gp_GameOver_KeyPress() {}
