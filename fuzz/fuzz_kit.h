// fuzz_kit.h — what the file-reading fuzz targets share: a headless engine
// over a scratch data directory of their own, and writing one input into it
// as the file a loader is about to read.
#pragma once

#include <cstddef>
#include <cstdint>

// Opens the engine headless over a fresh scratch data directory (removed at
// exit), with the log dropped and the drawing layer started.
void FuzzOpenEngine();
// Writes the input as the named file of the scratch data directory.
bool FuzzWriteDataFile(const char* name, const uint8_t* data, size_t size);
