// files.h — the file layer on the writable directory, memory handles and
// the scrambled file channel used by the save code.
#pragma once

#include <cstdio>
#include <cstdint>

constexpr int kMaxHandles = 1024;

struct WMemEntry {
  void* data;
  FILE* stream;
  int32_t size;
};
extern WMemEntry wmem[kMaxHandles];
extern int32_t g_filePointer;

FILE* M_OpenFile(const char* name, const char* mode);
int M_ReadFile(FILE* stream, void* buffer, int len);
int M_WriteFile(FILE* stream, const void* buffer, int len);
int32_t M_GetFileSize(const char* name);
void M_FileDel(const char* name);
int IsFile(const char* name);

int MC_fsIsExist(const char* name);
int MC_fsOpen(const char* name, int mode);
int MC_fsRead(int handle, void* buffer, int len);
int MC_fsWrite(int handle, const void* buffer, int len);
int MC_fsClose(int handle);
int MC_knlCalloc(int size);
void* MC_GETDPTR(int handle);
void MC_knlFree(int handle);
void FreeWipi();

// Scrambler state: on/off, and the bytes passed through the scrambled
// stream since it was opened (reads and writes both count).
struct ScrambleState {
  int32_t on;
  int32_t count;
};
extern ScrambleState sfs;

// The two key tables: A for the first 1024 bytes of every 2048, B for the
// second 1024. Fixed for good, or old save files no longer read back.
constexpr int kScrambleKeyBytes = 123;
extern const uint8_t kScrambleKeyA[kScrambleKeyBytes];
extern const uint8_t kScrambleKeyB[kScrambleKeyBytes];

int SCFileOpen(const char* name, int mode);
int SCFileWrite(int handle, const void* buffer, int len);
int SCFileRead(int handle, void* buffer, int len);
void SCFileClose(int handle);

// The save code stores its records uncompressed: both return no buffer.
unsigned char* M_Compress2(const unsigned char* data, int size, int* outSize);
unsigned char* M_Decompress2(const unsigned char* data, int size, int expected);
