// effects.h — effect animations, particles and floating feedback.
#pragma once

#include <cstdint>

struct _OBJECT;
struct _IMAGE;
struct _AVTMOT;

constexpr int kMaxFX = 512;

void InitFXDB();

// Effects: one animation of the effect file at a point (anchored to an
// object when one is given). Each returns the record index, or -1 when the
// pool is full.
int SetFX(int anim, int layer, int x, int y, int flip, _OBJECT* anchor);
// An effect that plays an action of another motion record (a magic's trail).
int SetAvtMotFX(const _AVTMOT* mot, int anim, int layer, int x, int y, int flip);
void SetFXData(int index, int anim, int layer, int x, int y, int flip);
int GetFXLive(int index);
void SetFXLive(int index, int value);
void DrawFX(int index);

// Floating numbers and labels over bodies.
void SetUIFX(int type, int x, int y, int unused, int number);
void SetAvtUIFX(int type, _OBJECT* anchor, int x, int y, int toRight, int number);

// Pools cleared at every battle set-up; particles move once per battle
// frame; effects and floating feedback are drawn (and advanced) by layer.
void InitFXAll();
void InitParticleAll();
void InitUIFX();
void DoParticleAll();
int IsParticle(int group);   // number of live particles of that group
void DrawFXAll(int layer);
void DrawUIFXAll();

// An effect at a scale (bosses show theirs larger).
int SetFXEx(int anim, int layer, int x, int y, int flip, _OBJECT* anchor, float scaleX, float scaleY);

struct _AVATAR;
// Shatters one sprite of a body into particles (dying enemies, bursting
// self-destructors).
void MakeAvtParicle(_AVATAR* a, int sprite, int mirrored, float scaleX, float scaleY, int spreadX, int upSpeed,
                    int spreadZ);

// Breaks a picture region into flying pieces (a fallen flag's debris): the
// image record gives the source rectangle and texture, not the anchor.
void MakeImageParticle(const _IMAGE* img, int pieceW, int pieceH, int x, int y, int z, int spreadX, int upSpeed,
                       int spreadZ, int addVx, int addVy);
