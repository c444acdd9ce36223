// sandbox.h — a headless engine over fresh temporary data and save
// directories, with the log lines captured, and builders for container
// files written as plain bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/headless_engine.h"

using Bytes = std::vector<uint8_t>;

// Appends little-endian integers and raw bytes to a byte vector.
void PutU16(Bytes* out, uint16_t v);
void PutU32(Bytes* out, uint32_t v);

// A container with the given resources laid out one after another.
Bytes MakeMix(const std::vector<Bytes>& resources);
// A container with a hand-written index over a given data area.
Bytes MakeMixRaw(int16_t count, const std::vector<std::pair<uint32_t, uint32_t>>& index, const Bytes& data);

// Long-form entry: source x, y (uint16), w, h (uint8), pivot (int8).
Bytes LongEntry(uint16_t x, uint16_t y, uint8_t w, uint8_t h, int8_t px, int8_t py, uint8_t form = 10);
// Short-form entry: w, h (uint8), pivot (int8).
Bytes ShortEntry(uint8_t w, uint8_t h, int8_t px, int8_t py, uint8_t form = 9);

// A motion file whose resource 2 is a directory of the given image sets.
Bytes MakeMotWithSets(const std::vector<std::vector<Bytes>>& sets);

class Sandbox : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string dataDir;
  std::string saveDir;

  void WriteData(const std::string& name, const Bytes& bytes) const;
  void WriteSave(const std::string& name, const Bytes& bytes) const;
  Bytes ReadSave(const std::string& name) const;
  bool SaveExists(const std::string& name) const;

  // Log lines since SetUp; ClearLog forgets them.
  static const std::vector<std::string>& Log();
  static void ClearLog();
  // Lines that contain the text.
  static int LogLinesWith(const std::string& text);

 private:
  TestEngine engine_;
};
