// progress_fixture.h — a headless engine over a fresh save directory, the
// records cleared, a known device identifier, the log captured; and the
// files of the save directory read and written as raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/layout_reader.h"
#include "progress/progress.h"
#include "support/headless_engine.h"

constexpr const char* kTestDevice = "TESTDEV1";

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string saveDir;

  void WriteRaw(const std::string& name, const Bytes& bytes) const;
  Bytes ReadRaw(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void Remove(const std::string& name) const;
  // The names in the save directory, sorted.
  std::vector<std::string> Files() const;
  // Files named "<name>.broken-N".
  int BrokenCopies(const std::string& name) const;
  void RemoveBrokenCopies(const std::string& name) const;

  static int LogLinesWith(const std::string& text);
  static void ClearLog();

 private:
  TestEngine engine_;
};

// A progress record with every field set, distinct per seed, inside the
// ranges a loaded record keeps (so that it reads back as it is).
ProgressRecord SampleProgress(int seed);
PlayRecord SamplePlay(int seed);
// A new game as the flow resets it before loading: campaign 1, stage 0.
ProgressRecord NewGameProgress();
