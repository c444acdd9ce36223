// motion_db.cpp — the motion database: 96 cached avatar motion files, each
// with its sprite, action and skill tables and the pictures of its parts.
// A file is loaded once per battle on first use and shared by every body of
// that kind; battle set-up releases them all.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "avatar/avatar.h"
#include "avatar/motion_tables.h"
#include "shell/engine/engine.h"

_AVTMOT AvtMotDB[kMaxAvtMot];
_AVTMOT FXMot;

namespace {

// Bodies load parts 1 to 11 only; the effect file loads every part.
constexpr int kFilterAllParts = 0;
constexpr int kFilterBodyParts = 1;
constexpr int kLastBodyPart = 11;

bool IsPartWanted(int part, int filter) {
  if (filter == kFilterAllParts) return true;
  if (filter == kFilterBodyParts) return part >= 1 && part <= kLastBodyPart;
  return false;
}

// Loads the pictures of one part into slots 16p, 16p + 1, ...
void LoadAvtPart(_AVTMOT* rec, const MixRecord* parts, int p) {
  int32_t length = 0;
  uint8_t* bytes = M_GetResFromMixFile(parts, p, &length);
  if (bytes == nullptr) return;

  MixRecord pictures;
  InitMixFile(&pictures);
  if (M_GetMixFile(&pictures, bytes, length) > 0) {
    std::snprintf(pictures.name, sizeof(pictures.name), "%.47s", rec->fileName);
    for (int k = 0; k < pictures.count; ++k) {
      const int slot = kAvtPartPictures * p + k;
      if (slot >= kAvtMotImages) {
        Eng_Log("LoadAvtMotFromFile : many part!!(%d)", slot);
        continue;
      }
      M_LoadImageFromMixFile(&pictures, &rec->img[slot], k);
    }
  }
  M_CloseMixFile(&pictures);
  std::free(bytes);
}

}  // namespace

/*
==============
InitAvtMot
==============
*/
void InitAvtMot(_AVTMOT* rec) {
  if (rec == nullptr) return;
  std::memset(rec, 0, sizeof(*rec));
  InitMotFile(&rec->mot);
}

/*
==============
InitAvtMotAll

Prepares every record of the database. A record still holding a file gives
its blocks back first, so preparing the database again (every battle
set-up does) never strands what the last battle loaded.
==============
*/
void InitAvtMotAll() {
  for (_AVTMOT& rec : AvtMotDB) FreeAvtMot(&rec);
}

/*
==============
InitAvtMotDB
==============
*/
void InitAvtMotDB() { InitAvtMotAll(); }

/*
==============
FreeAvtMot

Releases the file's tables and every picture, then clears the record.
==============
*/
void FreeAvtMot(_AVTMOT* rec) {
  if (rec == nullptr) return;
  ForgetMotErrors(&rec->mot);
  FreeMotFile(&rec->mot);
  for (_IMAGE& img : rec->img) FreeImage(&img);
  InitAvtMot(rec);
}

/*
==============
ResetAvtMotDB
==============
*/
void ResetAvtMotDB() {
  for (_AVTMOT& rec : AvtMotDB) FreeAvtMot(&rec);
}

/*
==============
LoadAvtMotFromFile

Loads a motion file into a record; 1 on success, 0 when the file does not
open (the record is then left empty and not in use).
==============
*/
int LoadAvtMotFromFile(_AVTMOT* rec, const char* fileName, int partFilter) {
  if (rec == nullptr || fileName == nullptr) return 0;
  FreeAvtMot(rec);
  if (LoadMotFile(&rec->mot, fileName) != 0) return 0;

  rec->inUse = 1;
  std::snprintf(rec->fileName, sizeof(rec->fileName), "%s", fileName);

  MixRecord parts;
  InitMixFile(&parts);
  if (M_GetMixFile(&parts, rec->mot.res[kMotParts], rec->mot.resLen[kMotParts]) > 0) {
    for (int p = 0; p < parts.count; ++p) {
      if (IsPartWanted(p, partFilter)) LoadAvtPart(rec, &parts, p);
    }
  }
  M_CloseMixFile(&parts);

  CheckMotTables(&rec->mot);

  // The pictures are in the records now; the raw parts are not read again.
  if (rec->mot.resLen[kMotParts] != 0) std::free(rec->mot.res[kMotParts]);
  rec->mot.res[kMotParts] = nullptr;
  rec->mot.resLen[kMotParts] = 0;
  return 1;
}

/*
==============
LoadAvMot

The cached record of a motion number, loading "avt_N.mot" on first use.
A failed load still hands back the (unused) record, so its bodies draw
nothing, and the next request tries again. None only when all are in use.
==============
*/
_AVTMOT* LoadAvMot(int id) {
  for (_AVTMOT& rec : AvtMotDB) {
    if (rec.inUse && rec.id == id) return &rec;
  }
  for (_AVTMOT& rec : AvtMotDB) {
    if (rec.inUse) continue;
    char name[32];
    std::snprintf(name, sizeof(name), "avt_%d.mot", id);
    LoadAvtMotFromFile(&rec, name, kFilterBodyParts);
    rec.id = id;
    return &rec;
  }
  return nullptr;
}
