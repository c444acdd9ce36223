// handles.cpp — the handle table: files and memory blocks named by small
// integers. A memory handle and a file handle with the same number share
// one entry but use different fields, so both can be open at once.
#include <cstdlib>

#include "resources/files.h"

WMemEntry wmem[kMaxHandles];

namespace {

// Memory handle 0 means "no block" and is never handed out.
constexpr int kFirstMemoryHandle = 1;

bool IsFileHandle(int handle) { return handle >= 0 && handle < kMaxHandles && wmem[handle].stream != nullptr; }
bool IsMemoryHandle(int handle) { return handle >= kFirstMemoryHandle && handle < kMaxHandles; }

}  // namespace

/*
==============
MC_fsIsExist
==============
*/
int MC_fsIsExist(const char* name) { return IsFile(name); }

/*
==============
MC_fsOpen

Mode 1 creates or empties the file for writing; mode 2 needs an existing
file and empties it for reading and writing; any other mode needs an
existing file and opens it for reading. Returns the handle or -1.
==============
*/
int MC_fsOpen(const char* name, int mode) {
  const char* cMode = "rb";
  if (mode == 1) {
    cMode = "wb";
  } else {
    if (!IsFile(name)) return -1;
    if (mode == 2) cMode = "w+b";
  }

  for (int handle = 0; handle < kMaxHandles; ++handle) {
    if (wmem[handle].stream != nullptr) continue;
    FILE* stream = M_OpenFile(name, cMode);
    if (stream == nullptr) return -1;
    wmem[handle].stream = stream;
    return handle;
  }
  return -1;
}

/*
==============
MC_fsRead
==============
*/
int MC_fsRead(int handle, void* buffer, int len) {
  if (!IsFileHandle(handle)) return 0;
  return M_ReadFile(wmem[handle].stream, buffer, len);
}

/*
==============
MC_fsWrite
==============
*/
int MC_fsWrite(int handle, const void* buffer, int len) {
  if (!IsFileHandle(handle)) return 0;
  return M_WriteFile(wmem[handle].stream, buffer, len);
}

/*
==============
MC_fsClose

1 when a stream was closed, 0 for a handle without one.
==============
*/
int MC_fsClose(int handle) {
  if (!IsFileHandle(handle)) return 0;
  std::fclose(wmem[handle].stream);
  wmem[handle].stream = nullptr;
  return 1;
}

/*
==============
MC_knlCalloc

A block of size bytes (contents not cleared) in the lowest free memory
entry; 0 when all are taken.
==============
*/
int MC_knlCalloc(int size) {
  if (size < 0) return 0;
  for (int handle = kFirstMemoryHandle; handle < kMaxHandles; ++handle) {
    if (wmem[handle].data != nullptr) continue;
    // An empty block still takes an entry, so that its handle means something.
    void* data = std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
    if (data == nullptr) return 0;
    wmem[handle].data = data;
    wmem[handle].size = size;
    return handle;
  }
  return 0;
}

/*
==============
MC_GETDPTR
==============
*/
void* MC_GETDPTR(int handle) { return IsMemoryHandle(handle) ? wmem[handle].data : nullptr; }

/*
==============
MC_knlFree

Frees the block; an open file sharing the entry stays open.
==============
*/
void MC_knlFree(int handle) {
  if (!IsMemoryHandle(handle)) return;
  std::free(wmem[handle].data);
  wmem[handle].data = nullptr;
  wmem[handle].size = 0;
}

/*
==============
FreeWipi

At exit: frees every block and closes every stream, so that nothing
written is left in a buffer.
==============
*/
void FreeWipi() {
  for (int handle = 0; handle < kMaxHandles; ++handle) {
    std::free(wmem[handle].data);
    if (wmem[handle].stream != nullptr) std::fclose(wmem[handle].stream);
    wmem[handle] = WMemEntry{};
  }
}
