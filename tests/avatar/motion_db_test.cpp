// motion_db_test.cpp — the motion cache: one record per motion number,
// retries after a failed load, the pictures of each part in their slots,
// and the parts a body does not load.
#include <gtest/gtest.h>

#include "avatar_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ZURUZA_ASAN 1
#endif
#endif

namespace {

class MotionDBTest : public AvatarTest {};

TEST_F(MotionDBTest, EachMotionNumberLoadsOnceAndIsShared) {
  WriteMotion(10, PlainMotion(2));
  WriteMotion(11, PlainMotion(2));
  _AVTMOT* a = LoadAvMot(10);
  _AVTMOT* b = LoadAvMot(11);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->inUse);
  EXPECT_EQ(a->id, 10);
  EXPECT_STREQ(a->fileName, "avt_10.mot");
  EXPECT_NE(a, b);
  EXPECT_EQ(LoadAvMot(10), a);
  EXPECT_EQ(a->mot.resLen[kMotParts], 0) << "the raw parts are released once the pictures are in";
}

TEST_F(MotionDBTest, AMissingFileHandsBackAnUnusedRecordAndIsTriedAgain) {
  _AVTMOT* rec = LoadAvMot(9912);
  ASSERT_NE(rec, nullptr);
  EXPECT_FALSE(rec->inUse);
  EXPECT_EQ(rec->id, 9912);

  WriteMotion(9912, PlainMotion(1));
  EXPECT_EQ(LoadAvMot(9912), rec) << "the same free record is used for the retry";
  EXPECT_TRUE(rec->inUse);
}

TEST_F(MotionDBTest, AFullDatabaseGivesNone) {
  WriteMotion(1, PlainMotion(1));
  for (int i = 0; i < kMaxAvtMot; ++i) {
    AvtMotDB[i].inUse = 1;
    AvtMotDB[i].id = 1000 + i;
  }
  EXPECT_EQ(LoadAvMot(1), nullptr);
  EXPECT_EQ(LoadAvMot(1005), &AvtMotDB[5]);
  for (_AVTMOT& rec : AvtMotDB) rec.inUse = 0;
}

TEST_F(MotionDBTest, BodiesLoadParts1To11AndEffectsLoadEveryPart) {
  MotionDesc desc = PlainMotion(1);
  desc.partPictures = {2, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1};
  WriteMotion(13, desc);

  _AVTMOT* body = LoadAvMot(13);
  EXPECT_EQ(body->img[0].tex, 0) << "part 0 is not a body part";
  EXPECT_NE(body->img[16].tex, 0);
  EXPECT_NE(body->img[34].tex, 0) << "picture 2 of part 2";
  EXPECT_EQ(body->img[35].tex, 0);
  EXPECT_NE(body->img[177].tex, 0) << "picture 1 of part 11";
  EXPECT_EQ(body->img[192].tex, 0) << "part 12 is beyond the body parts";
  EXPECT_EQ(body->img[34].x, 16);
  EXPECT_EQ(body->img[34].y, 16);

  _AVTMOT fx{};
  ASSERT_EQ(LoadAvtMotFromFile(&fx, "avt_13.mot", 0), 1);
  EXPECT_NE(fx.img[0].tex, 0);
  EXPECT_NE(fx.img[192].tex, 0);

  _AVTMOT none{};
  ASSERT_EQ(LoadAvtMotFromFile(&none, "avt_13.mot", 5), 1);
  EXPECT_EQ(none.img[16].tex, 0) << "an unknown filter loads no part";
  FreeAvtMot(&fx);
  FreeAvtMot(&none);
  EXPECT_EQ(fx.mot.resLen[0], 0);
  EXPECT_EQ(fx.img[0].tex, 0);
}

TEST_F(MotionDBTest, PicturesBeyondTheLastSlotAreSkippedWithALogLine) {
  MotionDesc desc = PlainMotion(1);
  desc.partPictures.assign(20, 0);
  desc.partPictures[19] = 18;   // slots 304..321
  WriteMotion(14, desc);
  _AVTMOT rec{};
  ASSERT_EQ(LoadAvtMotFromFile(&rec, "avt_14.mot", 0), 1);
  EXPECT_NE(rec.img[319].tex, 0);
  EXPECT_EQ(LogLinesWith("LoadAvtMotFromFile : many part!!(320)"), 1);
  EXPECT_EQ(LogLinesWith("LoadAvtMotFromFile : many part!!(321)"), 1);
  FreeAvtMot(&rec);
}

TEST_F(MotionDBTest, ResetReleasesEveryRecord) {
  WriteMotion(15, PlainMotion(1));
  _AVTMOT* rec = LoadAvMot(15);
  ASSERT_TRUE(rec->inUse);
  ResetAvtMotDB();
  EXPECT_FALSE(rec->inUse);
  EXPECT_EQ(rec->mot.resLen[kMotActionTable], 0);
  EXPECT_EQ(rec->img[32].tex, 0);
}

TEST_F(MotionDBTest, PreparingTheDatabaseAgainFreesWhatItHeld) {
#ifndef ZURUZA_ASAN
  GTEST_SKIP() << "needs the address sanitizer to see whether a block was freed";
#else
  WriteMotion(16, PlainMotion(1));
  _AVTMOT* rec = LoadAvMot(16);
  ASSERT_TRUE(rec->inUse);
  const uint8_t* actions = rec->mot.res[kMotActionTable];
  ASSERT_NE(actions, nullptr);
  ASSERT_FALSE(__asan_address_is_poisoned(actions));

  // Every battle set-up prepares the database again; a record it clears
  // must give its blocks back, not forget them.
  InitAvtMotDB();
  EXPECT_FALSE(rec->inUse);
  EXPECT_EQ(rec->mot.res[kMotActionTable], nullptr);
  EXPECT_TRUE(__asan_address_is_poisoned(actions)) << "the action table was left allocated";
#endif
}

}  // namespace
