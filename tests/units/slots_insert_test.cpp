// slots_insert_test.cpp — putting skills and troop kinds into the five slots,
// taking them out with the others closing up, and the skill records that
// follow the slots.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "support/game_reset.h"
#include "avatar/avatar.h"
#include "magic/skill.h"
#include "progress/progress.h"
#include "units/slots.h"
#include "units/units.h"

namespace {

using Five = std::array<int, 5>;

void SetSlots(int32_t* slots, const Five& values) {
  for (int i = 0; i < kSlotEntries; ++i) slots[i] = i < 5 ? values[i] : kEmptySlot;
}
Five FirstFive(const int32_t* slots) { return {slots[0], slots[1], slots[2], slots[3], slots[4]}; }

// A champion body whose motion file holds a skill table in which skill
// record n costs 100 + n spirit.
class SlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTo(RecordScope::Game);
    table_.assign(static_cast<size_t>(kSkillBase + 16) * kSkillRecordBytes, 0);
    for (int n = 0; n < kSkillBase + 16; ++n) {
      _SKILL rec{};
      rec.mpCost = 100 + n;
      rec.cooldown = n;
      std::memcpy(&table_[static_cast<size_t>(n) * kSkillRecordBytes], &rec, sizeof(rec));
    }
    motion_ = _AVTMOT{};
    motion_.inUse = 1;
    motion_.mot.res[kMotSkillTable] = table_.data();
    motion_.mot.resLen[kMotSkillTable] = static_cast<int32_t>(table_.size());
    body_ = _AVATAR{};
    body_.avtMot = &motion_;
    body_.skillBase = kSkillBase;
    SetChampionAvt(&body_);
  }
  void TearDown() override { SetChampionAvt(nullptr); }

  static constexpr int kSkillBase = 20;
  std::vector<uint8_t> table_;
  _AVTMOT motion_{};
  _AVATAR body_{};
};

TEST_F(SlotsTest, InsertTakesTheFirstEmptySlotOnce) {
  struct Case {
    Five before;
    int value;
    Five skillsAfter;
    Five troopsAfter;
  };
  const Case cases[] = {
      {{-1, -1, -1, -1, -1}, 5, {5, -1, -1, -1, -1}, {5, -1, -1, -1, -1}},
      {{4, -1, 9, -1, -1}, 6, {4, 6, 9, -1, -1}, {4, 6, 9, -1, -1}},
      {{4, 5, 6, 7, -1}, 7, {4, 5, 6, 7, -1}, {4, 5, 6, 7, -1}},        // already in slot 3
      {{4, 5, 6, 7, 8}, 9, {4, 5, 6, 7, 8}, {4, 5, 6, 7, 8}},           // a sixth finds no room
      {{-1, -1, -1, -1, -1}, 2, {-1, -1, -1, -1, -1}, {2, -1, -1, -1, -1}},  // skill 2 is passive
      {{-1, -1, -1, -1, -1}, 0, {-1, -1, -1, -1, -1}, {0, -1, -1, -1, -1}},  // troop kind 0 is a troop
  };
  for (const Case& c : cases) {
    SetSlots(gm.skillSlot, c.before);
    SetSlots(gm.troopSlot, c.before);
    InsertSkillSlot(c.value);
    InsertTroopSlot(c.value);
    EXPECT_EQ(FirstFive(gm.skillSlot), c.skillsAfter) << c.value;
    EXPECT_EQ(FirstFive(gm.troopSlot), c.troopsAfter) << c.value;
    for (int i = 5; i < kSlotEntries; ++i) {
      EXPECT_EQ(gm.skillSlot[i], kEmptySlot);
      EXPECT_EQ(gm.troopSlot[i], kEmptySlot);
    }
  }
}

TEST_F(SlotsTest, DeleteClosesTheGapInOrder) {
  struct Case {
    Five before;
    int slot;
    Five after;
  };
  const Case cases[] = {
      {{5, 7, -1, -1, -1}, 0, {7, -1, -1, -1, -1}},
      {{4, 5, 6, 7, 8}, 2, {4, 5, 7, 8, -1}},
      {{4, 5, 6, 7, 8}, 4, {4, 5, 6, 7, -1}},
      {{4, -1, 6, -1, 8}, 1, {4, 6, 8, -1, -1}},   // an emptied slot still packs the rest
      {{4, 5, -1, -1, -1}, 5, {4, 5, -1, -1, -1}}, // outside the five: nothing
      {{4, 5, -1, -1, -1}, -1, {4, 5, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SetSlots(gm.skillSlot, c.before);
    SetSlots(gm.troopSlot, c.before);
    DelSkillSlot(c.slot);
    DelTroopSlot(c.slot);
    EXPECT_EQ(FirstFive(gm.skillSlot), c.after) << c.slot;
    EXPECT_EQ(FirstFive(gm.troopSlot), c.after) << c.slot;
  }
}

TEST_F(SlotsTest, SkillRecordsFollowTheSlotsAtOnce) {
  InsertSkillSlot(5);
  InsertSkillSlot(7);
  EXPECT_EQ(GetSkillSlotMP(0), 100 + kSkillBase + 5);
  EXPECT_EQ(GetSkillSlotMP(1), 100 + kSkillBase + 7);
  EXPECT_EQ(GetSkillSlotMP(2), 0);

  DelSkillSlot(0);
  EXPECT_EQ(GetSkillSlotMP(0), 100 + kSkillBase + 7);
  EXPECT_EQ(GetSKillSlot(0)->cooldown, kSkillBase + 7);
  EXPECT_EQ(GetSkillSlotMP(1), 0) << "the emptied slot's record is cleared";
  EXPECT_EQ(GetSKillSlot(1)->cooldown, 0);
}

TEST_F(SlotsTest, ANewChampionGetsItsOwnRecords) {
  InsertSkillSlot(4);
  body_.skillBase = kSkillBase - 10;
  InsertSkillSlot(4);   // nothing changes in the slots, the records are read again
  EXPECT_EQ(GetSkillSlotMP(0), 100 + kSkillBase - 10 + 4);

  SetChampionAvt(nullptr);
  UpdateSkillSlot();
  EXPECT_EQ(GetSkillSlotMP(0), 0) << "no champion and no table row: nothing to cast";
}

// A passive skill takes no slot, but the insert still reads the records
// again, so records of a champion that has changed do not survive it.
TEST_F(SlotsTest, InsertingAPassiveSkillStillRefreshesTheRecords) {
  InsertSkillSlot(4);
  body_.skillBase = kSkillBase - 10;
  InsertSkillSlot(2);
  EXPECT_EQ(FirstFive(gm.skillSlot), (Five{4, -1, -1, -1, -1}));
  EXPECT_EQ(GetSkillSlotMP(0), 100 + kSkillBase - 10 + 4);

  SlotSkill[3].mpCost = 77;   // a record left over from slots since emptied
  InsertSkillSlot(0);
  EXPECT_EQ(GetSkillSlotMP(3), 0);
}

TEST_F(SlotsTest, ASkillTheMotionFileLacksStaysEmpty) {
  motion_.mot.resLen[kMotSkillTable] = (kSkillBase + 5) * kSkillRecordBytes;   // records up to 24
  InsertSkillSlot(4);
  InsertSkillSlot(5);
  EXPECT_EQ(GetSkillSlotMP(0), 100 + kSkillBase + 4);
  EXPECT_EQ(GetSkillSlotMP(1), 0);
}

TEST_F(SlotsTest, LookupsSeeEverySlotEntry) {
  gm.troopSlot[2] = 6;
  gm.troopSlot[12] = 9;   // entries past the five still count, as stored
  gm.skillSlot[14] = 11;
  EXPECT_EQ(IsTroopSlot(6), 1);
  EXPECT_EQ(IsTroopSlot(9), 1);
  EXPECT_EQ(IsTroopSlot(3), 0);
  EXPECT_EQ(GetTroopSlotIndex(6), 2);
  EXPECT_EQ(GetTroopSlotIndex(9), 12);
  EXPECT_EQ(GetTroopSlotIndex(3), -1);
  EXPECT_EQ(IsSkillSlot(11), 1);
  EXPECT_EQ(IsSkillSlot(4), 0);
  EXPECT_EQ(GetSKillSlot(16), nullptr);
  EXPECT_EQ(GetSkillSlotMP(-1), 0);

  InitSkillSlotAll();
  EXPECT_EQ(IsSkillSlot(11), 0);
  EXPECT_EQ(IsTroopSlot(6), 1) << "only the skill slots were emptied";
  InitHeroSlotAll();
  EXPECT_EQ(IsTroopSlot(6), 0);
}

}  // namespace
