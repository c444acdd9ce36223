// unit_fixture.h — a headless engine over a temporary data directory holding
// small unit tables and one plain motion file per body, and a fresh roster
// and battle for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assetlib.h"
#include "units/units.h"

// Skill records of the fixture's motion files.
enum FixtureSkill : int {
  kSkillBlow = 0,       // a plain blow on action 27
  kSkillAura = 1,       // attack-up aura to friends in reach
  kSkillTwoVictims = 2, // a blow that strikes at most two bodies
  kSkillCharm = 3,      // a blow that charms
  kSkillChannel = 4,    // a channelled skill of 3 seconds
};

// Fixture table rows.
constexpr int kFixtureMarcher = 13;   // class 3
constexpr int kFixtureDisabled = 14;  // enabled 0
constexpr int kFixtureNoMotion = 40;  // enemy row without a motion
constexpr int kFixtureBadMotion = 41; // enemy row naming an impossible motion

Bytes FixtureHeroRow(int kind);
Bytes FixtureEnemyRow(int kind);
Bytes TableMot(const std::vector<Bytes>& rows, size_t rowSize);

class UnitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void WriteData(const std::string& name, const Bytes& bytes);
  static std::vector<std::string>& Log();
  static int LogLinesWith(const std::string& text);
  // The captured log grows a list; counted frames switch it off.
  static void CaptureLogs(bool on);

  // Makes a unit and makes it active at (x, z) on the ground.
  static _UNIT* Make(int team, int kind, float x, float z, bool boss = false);
  // One battle frame of the roster with the clocks moved on.
  static void Frame();
  static void Frames(int n);
  static int frame_;
};
