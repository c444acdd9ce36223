// resources.h — the mix container, motion sprite files, image loading and
// translated strings. Packaged files are read whole through the engine and
// released at once.
#pragma once

#include <cstdint>

#include "resources/image.h"

constexpr int kMaxMixResources = 255;

struct MixIndexEntry {
  uint32_t offset;   // from the start of the data area
  uint32_t length;
};

// A container held in memory. Cleared by InitMixFile, emptied by
// M_CloseMixFile; index and data are owned copies.
struct MixRecord {
  char name[48];
  int32_t count;
  int32_t indexBytes;
  MixIndexEntry* index;
  int32_t dataSize;
  uint8_t* data;
};

// A loaded motion sprite file: copies of resources 0..4 (length 0 = missing).
struct MotRecord {
  char name[64];
  uint8_t* res[5];
  int32_t resLen[5];
};

// A record must be cleared by InitMixFile (or be a zeroed global) before its
// first use: opening or parsing releases what it held, and a failure leaves
// it empty.
void InitMixFile(MixRecord* mix);
int M_OpenMixFile(MixRecord* mix, const char* fileName);
int M_GetMixFile(MixRecord* mix, const uint8_t* bytes, int32_t size);
uint8_t* M_GetResFromMixFile(const MixRecord* mix, int i, int32_t* outLength);  // free() the copy
void M_CloseMixFile(MixRecord* mix);

void InitMotFile(MotRecord* mot);
void FreeMotFile(MotRecord* mot);
int LoadMotFile(MotRecord* mot, const char* fileName);
int LoadTableMotFile(MotRecord* mot, const char* fileName);

// Image sets. capacity bounds how many records the array can take; a set
// with more images loads its first `capacity`. Each returns the number of
// records filled; a missing or broken file leaves the records untouched.
int M_LoadImageFromMotFile(const char* fileName, int set, _IMAGE* images, int capacity, int image);
int M_LoadImageAllFromMotFile(const char* fileName, int set, _IMAGE* images, int capacity);
int M_LoadImageFromRes(const char* fileName, const uint8_t* res2, int32_t len, int set, _IMAGE* images,
                       int capacity, int image);
int M_LoadImageFromMixFile(const MixRecord* set, _IMAGE* img, int i);
void FreeImage(_IMAGE* img);

// Copies resource i of a container into a new memory handle stored in
// *handle. Returns the length, 0 when the container does not open.
int LoadFileFromMixFile(int* handle, const char* fileName, int i);

// Translated strings.
constexpr int kMaxLocalStrings = 1024;
constexpr int kMaxLocalStringBytes = 5120;
extern int32_t g_localTextNum;
extern bool g_isLocalText;

int M_OpenLocalString(const char* fileName);
// Parses translation text held in memory (the work of M_OpenLocalString).
int M_ParseLocalString(const uint8_t* bytes, long size);
const char* GetLocalString(const char* text);
const char* GetLocalStringEntry(int i);
