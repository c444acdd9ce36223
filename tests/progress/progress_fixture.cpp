// progress_fixture.cpp — see progress_fixture.h.
#include "progress/progress_fixture.h"
#include "support/game_reset.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "resources/files.h"
#include "support/test_log.h"

namespace fs = std::filesystem;

// Gives each test a running engine with cleared records and direct access to the raw files of its
// save directory, plus sample records to write and compare. SetUp must open the engine first,
// since the directory that the file helpers put before each name comes from it. WriteRaw and
// ReadRaw move bytes unchanged, so tests scramble and unscramble by themselves. The sample
// builders zero the whole struct before setting fields, which makes records comparable with
// memcmp.
void ProgressTest::SetUp() {
  ASSERT_TRUE(engine_.Open({.tag = "progress", .mute = true, .initGraphic = false, .log = TestLogSink::Capture}));
  saveDir = engine_.SaveDir();
  ResetGameTo(RecordScope::Startup);
  SetSaveDeviceId(kTestDevice);
}

void ProgressTest::TearDown() {
  FreeWipi();
  engine_.Close();
}

void ProgressTest::WriteRaw(const std::string& name, const Bytes& bytes) const {
  std::ofstream out(saveDir + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ProgressTest::ReadRaw(const std::string& name) const {
  std::ifstream in(saveDir + "/" + name, std::ios::binary);
  // A file that can't be opened gives an empty vector, the same as an empty file; Exists tells the
  // two apart.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ProgressTest::Exists(const std::string& name) const { return fs::exists(saveDir + "/" + name); }

void ProgressTest::Remove(const std::string& name) const { fs::remove(saveDir + "/" + name); }

std::vector<std::string> ProgressTest::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(saveDir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int ProgressTest::BrokenCopies(const std::string& name) const {
  int n = 0;
  for (const std::string& f : Files()) n += f.rfind(name + ".broken-", 0) == 0 ? 1 : 0;
  return n;
}

void ProgressTest::RemoveBrokenCopies(const std::string& name) const {
  // Files() returns a finished list, so deleting here does not disturb a directory iteration in
  // progress.
  for (const std::string& f : Files()) {
    if (f.rfind(name + ".broken-", 0) == 0) Remove(f);
  }
}

int ProgressTest::LogLinesWith(const std::string& text) { return CapturedLinesWith(text); }
void ProgressTest::ClearLog() { ClearCapturedLog(); }

ProgressRecord SampleProgress(int seed) {
  ProgressRecord r;
  // goldPart is not set below and keeps this zero, as in a loaded record, where the gold is joined
  // again.
  std::memset(&r, 0, sizeof(r));
  r.campaign = 1 + seed % 2;
  r.stage = seed % 32;
  r.reserved0 = seed % 3;
  for (int c = 0; c < kCampaigns; ++c) {
    for (int s = 0; s < kStagesPerCampaign; ++s) r.stageScore[c][s] = (seed * 31 + c * 7 + s) % 5000;
  }
  // For seed 5 this is 39595 + 12345 = 51940; the remainder keeps it under 199999999.
  r.gold = (seed * 7919 + 12345) % 199999999;
  r.champion = 12;
  r.troopSkillLevel = seed % 4;
  for (int i = 0; i < 32; ++i) r.skillLevel[i] = static_cast<uint8_t>(seed + i);
  for (int i = 0; i < 64; ++i) r.troopLevel[i] = static_cast<uint8_t>(seed * 3 + i);
  for (int i = 0; i < 16; ++i) {
    // Five slots get values from 4 to 15 and the rest hold -1; seed 5 gives 9, 10, 11, 12, 13.
    r.skillSlot[i] = i < 5 ? 4 + (seed + i) % 12 : -1;
    r.troopSlot[i] = i < 5 ? (seed + i) % 12 : -1;
    r.itemSlot[i] = i < 3 ? 1 + (seed + i) % 40 : 0;
  }
  for (int i = 0; i < 256; ++i) {
    r.itemCount[i] = (seed + i) % 100;
    r.tutorialDone[i] = static_cast<uint8_t>((seed + i) % 2);
  }
  for (int i = 0; i < 96; ++i) r.reserved1[i] = static_cast<uint8_t>(seed ^ i);
  r.infinityFloor = seed;
  r.bonusDay = 1 + seed % 7;
  r.bonusClaimedDay = seed % 7;
  r.bonusClaimTime = 1700000000 + seed;
  return r;
}

PlayRecord SamplePlay(int seed) {
  PlayRecord r;
  std::memset(&r, 0, sizeof(r));
  auto* words = reinterpret_cast<int32_t*>(&r);
  // Consecutive words differ by one, from 3000 for seed 3, so a shifted or lost word shows up in a
  // comparison.
  for (size_t i = 0; i < sizeof(r) / sizeof(int32_t); ++i) words[i] = static_cast<int32_t>(seed * 1000 + i);
  return r;
}

ProgressRecord NewGameProgress() {
  ProgressRecord r;
  std::memset(&r, 0, sizeof(r));
  r.campaign = 1;
  for (int i = 0; i < 4; ++i) r.skillLevel[i] = 1;
  return r;
}
