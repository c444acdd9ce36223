// motion_db_test.cpp — the motion cache: one record per motion number,
// retries after a failed load, the pictures of each part in their slots,
// and the parts a body does not load.
#include <gtest/gtest.h>

#include "avatar_fixture.h"
#include "avatar/motion_tables.h"
#include "support/test_log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
// The two conditions stay nested because a compiler without __has_feature cannot parse a call to
// it; without this define the freeing test skips itself.
#define ZURUZA_ASAN 1
#endif
#endif

namespace {

// Writes small motion files, loads them and inspects the records they fill. LoadAvMot looks for
// the number among the records in use, else fills a free one from the file; LoadAvtMotFromFile
// loads into a record the caller gives, with a filter for the parts whose pictures it takes.
// Pictures land in slot part * 16 + picture. Records in AvtMotDB are released by ResetAvtMotDB or
// InitAvtMotDB, while a test's own record needs FreeAvtMot. Range checks happen at load, so
// playing a refused record later logs nothing.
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
  // The failed record kept its number but not inUse, so the search treats it as free.
  EXPECT_EQ(LoadAvMot(9912), rec) << "the same free record is used for the retry";
  EXPECT_TRUE(rec->inUse);
}

TEST_F(MotionDBTest, AFullDatabaseGivesNone) {
  // The file exists, so the null below comes from the full table and not from a failed load.
  WriteMotion(1, PlainMotion(1));
  for (int i = 0; i < kMaxAvtMot; ++i) {
    AvtMotDB[i].inUse = 1;
    AvtMotDB[i].id = 1000 + i;
  }
  EXPECT_EQ(LoadAvMot(1), nullptr);
  // A number already held is found even when no record is free.
  EXPECT_EQ(LoadAvMot(1005), &AvtMotDB[5]);
  for (_AVTMOT& rec : AvtMotDB) rec.inUse = 0;
}

TEST_F(MotionDBTest, BodiesLoadParts1To11AndEffectsLoadEveryPart) {
  MotionDesc desc = PlainMotion(1);
  // Part 2 holds slots 32 to 34, part 11 slots 176 and 177, and part 12 slot 192.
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
  // The load still succeeds; just the pictures are left out.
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
  // Slots end at 319, so the last two of the 18 pictures are dropped, with a line for each.
  desc.partPictures[19] = 18;   // slots 304..321
  WriteMotion(14, desc);
  _AVTMOT rec{};
  // Filter 0 is needed here, as a body load stops at part 11.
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
  // The address is kept to ask the sanitizer about it after the release; the memory itself is not
  // read again.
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

// A damaged or modded motion file: a sprite or action record naming what
// the file cannot hold is refused with one line, when the file loads, naming
// the file, the record and the field; it then plays as a record the file
// does not have, and the other records play as written.
TEST_F(MotionDBTest, ARecordOutOfRangeIsRefusedWithOneLineWhenTheFileLoads) {
  struct Case {
    const char* what;
    // The lambdas in the table capture nothing, so they convert to a plain function pointer.
    void (*breakIt)(MotionDesc*);
    const char* line;
  };
  const Case cases[] = {
      {"a piece of part 20", [](MotionDesc* d) { d->sprites[1].pieces[0].part = 20; }, "sprite 1 refused: piece part 20"},
      {"a piece of part -1", [](MotionDesc* d) { d->sprites[1].pieces[0].part = -1; }, "sprite 1 refused: piece part -1"},
      {"a picture past the last slot", [](MotionDesc* d) { d->sprites[1].pieces[0] = {19, 16, 0, 0, 0, 0}; },
       "sprite 1 refused: piece picture 16"},
      {"a negative picture", [](MotionDesc* d) { d->sprites[1].pieces[0].picture = -1; },
       "sprite 1 refused: piece picture -1"},
      {"a next action past the table", [](MotionDesc* d) { d->actions[1].next = 9; }, "action 1 refused: next action 9"},
      {"a frame of a missing sprite", [](MotionDesc* d) { d->actions[1].frames[0].sprite = 5; },
       "action 1 refused: frame sprite 5"},
  };
  int id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MotionDesc desc = PlainMotion(3);
    desc.sprites.push_back(desc.sprites[0]);
    // Action 1 gets its own copy of sprite 0, so a case can break record 1 while sprite 0 and
    // action 0 stay whole.
    desc.actions[1].frames[0].sprite = 1;
    c.breakIt(&desc);
    WriteMotion(++id, desc);
    // The count of refusals below is per case, so earlier lines have to go.
    ClearCapturedLog();

    _AVTMOT* rec = LoadAvMot(id);
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->inUse);
    EXPECT_EQ(LogLinesWith("refused"), 1);
    EXPECT_EQ(LogLinesWith("motion \"avt_" + std::to_string(id) + ".mot\": " + c.line), 1);

    MotSpriteView sprite;
    MotActionView action;
    EXPECT_TRUE(GetMotSpriteView(&rec->mot, 0, &sprite)) << "the records around it play as written";
    EXPECT_TRUE(GetMotActionView(&rec->mot, 0, &action));
    const bool spriteBroken = std::string(c.line).rfind("sprite", 0) == 0;
    EXPECT_NE(GetMotSpriteView(&rec->mot, 1, &sprite), spriteBroken);
    // Holds action 1 to failing just when it is the broken record; with a broken sprite either
    // answer passes.
    EXPECT_FALSE(GetMotActionView(&rec->mot, 1, &action) && !spriteBroken);

    // Playing the broken action tells nothing more.
    _AVATAR body = MakeBody(id);
    SetAction(&body, 1);
    for (int f = 0; f < 4; ++f) {
      UpdateAvtCol(&body);
      UpdateAvtAni(&body);
    }
    EXPECT_EQ(LogLinesWith("avt_" + std::to_string(id) + ".mot"), 1);
  }
  // Here id is 26, the last case, whose file has one bad action.
  EXPECT_EQ(CheckMotTables(&LoadAvMot(id)->mot), 1);
}

}  // namespace
