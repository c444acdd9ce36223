// files.cpp — C file streams on the engine's writable directory, with the
// one shared read/write position the handle layer works with.
//
// Only files lying directly in the writable directory belong to the game,
// so a name with a path separator or ".." is refused.
#include <cstdio>
#include <cstring>

#include "resources/files.h"
#include "shell/engine/engine.h"

int32_t g_filePointer = 0;

namespace {

constexpr size_t kPathCap = 1024;

bool IsPlainFileName(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  return std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr &&
         std::strstr(name, "..") == nullptr;
}

// Writable directory + name; false (with a log line) for a refused name.
bool WritablePathOf(const char* name, char* out, size_t cap) {
  if (!IsPlainFileName(name)) {
    Eng_Log("refused save file name \"%s\"", name != nullptr ? name : "(null)");
    return false;
  }
  const int n = std::snprintf(out, cap, "%s%s", Eng_WritablePath(), name);
  return n > 0 && static_cast<size_t>(n) < cap;
}

// Opens without touching the shared position: size and existence checks
// must not disturb a file being read or written.
FILE* OpenQuietly(const char* name, const char* mode) {
  char path[kPathCap];
  if (!WritablePathOf(name, path, sizeof(path))) return nullptr;
  return std::fopen(path, mode);
}

}  // namespace

/*
==============
M_OpenFile
==============
*/
FILE* M_OpenFile(const char* name, const char* mode) {
  if (mode == nullptr) return nullptr;
  FILE* stream = OpenQuietly(name, mode);
  if (stream != nullptr) g_filePointer = 0;
  return stream;
}

/*
==============
M_ReadFile

Reads at the shared position; the position advances by the length asked
for, whatever was read.
==============
*/
int M_ReadFile(FILE* stream, void* buffer, int len) {
  if (stream == nullptr || buffer == nullptr || len <= 0) return 0;
  size_t got = 0;
  if (std::fseek(stream, g_filePointer, SEEK_SET) == 0) got = std::fread(buffer, 1, static_cast<size_t>(len), stream);
  g_filePointer += len;
  return static_cast<int>(got);
}

/*
==============
M_WriteFile
==============
*/
int M_WriteFile(FILE* stream, const void* buffer, int len) {
  if (stream == nullptr || buffer == nullptr || len <= 0) return 0;
  size_t put = 0;
  if (std::fseek(stream, g_filePointer, SEEK_SET) == 0) put = std::fwrite(buffer, 1, static_cast<size_t>(len), stream);
  g_filePointer += len;
  return static_cast<int>(put);
}

/*
==============
M_GetFileSize

0 when the file cannot be opened.
==============
*/
int32_t M_GetFileSize(const char* name) {
  FILE* stream = OpenQuietly(name, "rb");
  if (stream == nullptr) return 0;
  long size = 0;
  if (std::fseek(stream, 0, SEEK_END) == 0) size = std::ftell(stream);
  std::fclose(stream);
  if (size < 0) return 0;
  return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
}

/*
==============
M_FileDel
==============
*/
void M_FileDel(const char* name) {
  char path[kPathCap];
  if (!WritablePathOf(name, path, sizeof(path))) return;
  std::remove(path);
}

/*
==============
IsFile
==============
*/
int IsFile(const char* name) {
  FILE* stream = OpenQuietly(name, "rb");
  if (stream == nullptr) return 0;
  std::fclose(stream);
  return 1;
}
