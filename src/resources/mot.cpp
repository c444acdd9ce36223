// mot.cpp — motion sprite files: a container whose first five resources are
// two animation blocks, the image-set directory, an information block and a
// record table. Also copies a container resource into a memory handle.
#include <cstdlib>
#include <cstring>

#include "resources/files.h"
#include "resources/mix_internal.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"

namespace {

constexpr int kMotResources = 5;
constexpr int kMotTableResource = 4;

void StoreMotName(MotRecord* mot, const char* fileName) {
  std::strncpy(mot->name, fileName, sizeof(mot->name) - 1);
  mot->name[sizeof(mot->name) - 1] = '\0';
}

// Copies resources first..4 of a motion file into a freshly emptied record,
// as far as the file has them; the ones before first stay empty.
int LoadMotResources(MotRecord* mot, const char* fileName, int first) {
  if (mot == nullptr) return -1;
  FreeMotFile(mot);

  MixRecord mix;
  InitMixFile(&mix);
  if (M_OpenMixFile(&mix, fileName) <= 0) return -1;

  StoreMotName(mot, fileName);
  for (int i = first; i < kMotResources; ++i) mot->res[i] = M_GetResFromMixFile(&mix, i, &mot->resLen[i]);
  M_CloseMixFile(&mix);
  return 0;
}

}  // namespace

/*
==============
InitMotFile
==============
*/
void InitMotFile(MotRecord* mot) {
  if (mot == nullptr) return;
  std::memset(mot, 0, sizeof(*mot));
}

/*
==============
FreeMotFile
==============
*/
void FreeMotFile(MotRecord* mot) {
  if (mot == nullptr) return;
  for (int i = 0; i < kMotResources; ++i) {
    if (mot->resLen[i] != 0) std::free(mot->res[i]);
  }
  InitMotFile(mot);
}

/*
==============
LoadMotFile

Copies resources 0..4 of a motion file, as far as the file has them.
Returns 0, or -1 when the file does not open (the record is then empty).
==============
*/
int LoadMotFile(MotRecord* mot, const char* fileName) { return LoadMotResources(mot, fileName, 0); }

/*
==============
LoadTableMotFile

Copies only the record table (resource 4) of a motion file.
==============
*/
int LoadTableMotFile(MotRecord* mot, const char* fileName) {
  return LoadMotResources(mot, fileName, kMotTableResource);
}

/*
==============
LoadFileFromMixFile

Copies resource i of a container into a new memory handle stored in
*handle. Returns the length; 0 (handle untouched) when the container does
not open, the resource is missing or empty, or no handle is free.
==============
*/
int LoadFileFromMixFile(int* handle, const char* fileName, int i) {
  if (handle == nullptr) return 0;

  MixRecord mix;
  InitMixFile(&mix);
  if (M_OpenMixFile(&mix, fileName) <= 0) return 0;

  const uint8_t* src = nullptr;
  int32_t length = 0;
  int h = 0;
  if (!MixResourceSpan(&mix, i, &src, &length) || length == 0) {
    Eng_Log("resource %d missing in \"%s\"", i, fileName);
  } else {
    h = MC_knlCalloc(length);
    if (h != 0) std::memcpy(MC_GETDPTR(h), src, static_cast<size_t>(length));
  }
  M_CloseMixFile(&mix);
  if (h == 0) return 0;

  *handle = h;
  return length;
}
