// store.cpp — the crash-safe store of the save and research files.
//
// A file is never written in place: the new bytes go to a temporary file
// beside it, reach the disk, and then take its name in one rename. The file
// they replace is kept as "<name>.bak" when it was a good one. Whatever moment
// the program dies at, the name holds the old or the new file whole, and the
// kept copy holds a good older one.
//
// Reading checks the whole file before anything is used; a broken file is
// set aside under a new name (never deleted, never loaded) and the kept copy
// is read instead.
#include <cstdio>
#include <cstring>

#include "progress/save_layout.h"
#include "resources/files.h"
#include "shell/engine/engine.h"

namespace {

constexpr int kNameBytes = 64;
// Broken files are numbered from 1; past the last number the last one is
// reused rather than keeping the broken file in place.
constexpr int kMaxBrokenCopies = 999;

struct Names {
  char temp[kNameBytes];
  char kept[kNameBytes];
};

Names NamesOf(const char* name) {
  Names n{};
  std::snprintf(n.temp, sizeof(n.temp), "%s.tmp", name);
  std::snprintf(n.kept, sizeof(n.kept), "%s.bak", name);
  return n;
}

// Reads up to cap bytes of a file from its start through the scrambled
// channel. Returns the file's size (0 when missing or empty, -1 when it
// cannot be opened); *held gets the bytes actually in the buffer.
int ReadScrambled(const char* name, uint8_t* buffer, int cap, int* held) {
  *held = 0;
  const int32_t size = M_GetFileSize(name);
  if (size <= 0) return 0;
  const int handle = SCFileOpen(name, 0);
  if (handle < 0) {
    SCFileClose(handle);
    return -1;
  }
  const int want = size < cap ? size : cap;
  *held = SCFileRead(handle, buffer, want);
  SCFileClose(handle);
  return size;
}

// The file as far as the reader is concerned: its bytes when it is shorter
// than the buffer, else the first cap bytes stand for it.
bool Check(const char* name, uint8_t* buffer, int cap, FileParser parse, void* out, char why[kWhyBytes], int* size) {
  int held = 0;
  *size = ReadScrambled(name, buffer, cap, &held);
  if (*size <= 0) return false;
  if (held < (*size < cap ? *size : cap)) {
    std::snprintf(why, kWhyBytes, "could not be read whole");
    return false;
  }
  return parse(buffer, held, out, why);
}

void SetAside(const char* name, const char* why) {
  char aside[kNameBytes];
  for (int n = 1; n <= kMaxBrokenCopies; ++n) {
    std::snprintf(aside, sizeof(aside), "%s.broken-%d", name, n);
    if (!IsFile(aside)) break;
  }
  // Should the move be lost in a crash, the file is found broken again.
  if (Eng_RenameWritableFile(name, aside) == 0) {
    Eng_Log("%s is broken (%s): not loaded, kept as %s", name, why, aside);
  } else {
    Eng_Log("%s is broken (%s): not loaded", name, why);
  }
}

// Both candidates in order: the file, then its kept copy.
int FindGood(const char* name, uint8_t* buffer, int cap, FileParser parse, void* out, bool setAside) {
  const Names names = NamesOf(name);
  const char* candidates[2] = {name, names.kept};
  for (const char* candidate : candidates) {
    char why[kWhyBytes] = {};
    int size = 0;
    if (Check(candidate, buffer, cap, parse, out, why, &size)) return size;
    if (size > 0 && why[0] != '\0' && setAside) SetAside(candidate, why);
  }
  return 0;
}

}  // namespace

/*
==============
StoreFile
==============
*/
bool StoreFile(const char* name, const uint8_t* bytes, int len, FileParser parse) {
  const Names names = NamesOf(name);

  // Whether the file now in place is worth keeping is settled before the
  // scrambled channel is taken for the new one.
  uint8_t probe[kResearchFileBytes > kSaveFileBytes ? kResearchFileBytes : kSaveFileBytes];
  static_assert(sizeof(probe) >= kSaveFileBytes && sizeof(probe) >= kResearchFileBytes);
  char why[kWhyBytes] = {};
  int size = 0;
  const bool keepOld = len <= static_cast<int>(sizeof(probe)) && Check(name, probe, len, parse, nullptr, why, &size);

  const int handle = SCFileOpen(names.temp, 1);
  if (handle < 0) {
    SCFileClose(handle);
    Eng_Log("%s not written: cannot create %s", name, names.temp);
    return false;
  }
  bool written = SCFileWrite(handle, bytes, len) == len;
  written = Eng_SyncFile(wmem[handle].stream) == 0 && written;
  SCFileClose(handle);
  if (!written) {
    M_FileDel(names.temp);
    Eng_Log("%s not written: writing %s failed", name, names.temp);
    return false;
  }
  return Eng_ReplaceWritableFile(names.temp, name, keepOld ? names.kept : nullptr) == 0;
}

/*
==============
FetchFile
==============
*/
int FetchFile(const char* name, uint8_t* buffer, int cap, FileParser parse, void* out) {
  return FindGood(name, buffer, cap, parse, out, true);
}

int PeekFile(const char* name, uint8_t* buffer, int cap, FileParser parse, void* out) {
  return FindGood(name, buffer, cap, parse, out, false);
}

/*
==============
DeleteStoredFile
==============
*/
void DeleteStoredFile(const char* name) {
  const Names names = NamesOf(name);
  if (IsFile(name)) M_FileDel(name);
  if (IsFile(names.kept)) M_FileDel(names.kept);
  if (IsFile(names.temp)) M_FileDel(names.temp);
}
