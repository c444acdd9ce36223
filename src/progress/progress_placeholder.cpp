// progress_placeholder.cpp — the records live here; reading and writing the
// save and research files comes with the save code. Until then a save file
// is "present" when the file exists, and nothing is written.
#include "progress/progress.h"

#include <cstring>

#include "resources/files.h"

ProgressRecord gm;
PlayRecord playRec;

void InitRecord() { std::memset(&playRec, 0, sizeof(playRec)); }
int IsSaveFile() { return IsFile("V300.svd"); }
void DelSaveFile() { M_FileDel("V300.svd"); }
void Save(int) {}
void SaveResearch() {}
