// effects.h — effect animations, particles and floating feedback.
#pragma once

#include <cstdint>

struct _OBJECT;

constexpr int kMaxFX = 512;

void InitFXDB();

// Effects: one animation of the effect file at a point (anchored to an
// object when one is given). Each returns the record index, or -1 when the
// pool is full.
int SetFX(int anim, int layer, int x, int y, int flip, _OBJECT* anchor);
void SetFXData(int index, int anim, int layer, int x, int y, int flip);
int GetFXLive(int index);
void SetFXLive(int index, int value);
void DrawFX(int index);

// Floating numbers and labels over bodies.
void SetUIFX(int type, int x, int y, int unused, int number);
void SetAvtUIFX(int type, _OBJECT* anchor, int x, int y, int toRight, int number);
