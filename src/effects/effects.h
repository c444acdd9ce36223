// effects.h — effect animations, particles and floating feedback.
#pragma once

void InitFXDB();
