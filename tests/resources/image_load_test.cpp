// Image entries and image sets: the two entry forms, anchors from pivots,
// where loaded records land, the array bound, and broken sets that must
// leave the records alone.
#include "render/render.h"
#include "resources/resources.h"
#include "resources/sandbox.h"

#include <cstring>

namespace {

using ImageLoad = Sandbox;

// Parses an image set made of the given entries and names it.
struct ImageSet {
  // Held from constructor to destructor, so a set built inside a loop is released at the end of
  // each pass.
  MixRecord mix;
  explicit ImageSet(const std::vector<Bytes>& entries, const char* name = "icons.mot") {
    InitMixFile(&mix);
    const Bytes bytes = MakeMix(entries);
    M_GetMixFile(&mix, bytes.data(), static_cast<int32_t>(bytes.size()));
    // A set parsed from memory has no file behind it, so the name is filled in by hand; the loader
    // builds the texture name from it.
    std::strcpy(mix.name, name);
  }
  ~ImageSet() { M_CloseMixFile(&mix); }
};

TEST_F(ImageLoad, EntryFormIsChosenByByteTwo) {
  struct Case {
    // The byte is read as signed: 10 to 127 choose the long form, while 0x80 and 0xFF are negative
    // and fall to the short form with 0 and 9.
    uint8_t form;
    bool longForm;
  } cases[] = {{10, true}, {127, true}, {9, false}, {0, false}, {0x80, false}, {0xFF, false}};
  for (const Case& c : cases) {
    // The same bytes read both ways: long gives x 0x2010, y 0x0403; short
    // takes bytes 3..6 as w, h, pivot x, pivot y.
    Bytes entry = {0, 0, c.form, 0x10, 0x20, 0x03, 0x04, 24, 16, 4, 8};
    ImageSet set({entry});
    _IMAGE img{};
    // Starting values that differ from what the entry holds, so it shows whether the loader wrote
    // x and y or left them.
    img.x = 5;
    img.y = 6;
    ASSERT_EQ(M_LoadImageFromMixFile(&set.mix, &img, 0), 1) << int(c.form);
    if (c.longForm) {
      EXPECT_EQ(img.x, 0x2010);
      EXPECT_EQ(img.y, 0x0403);
      EXPECT_EQ(img.w, 24);
      EXPECT_EQ(img.h, 16);
      EXPECT_FLOAT_EQ(img.ax, 4.0f / 24);
      // The y anchor is turned over because the pivot counts from the top: pivot 8 of 16 gives 1 -
      // 0.5 = 0.5.
      EXPECT_FLOAT_EQ(img.ay, 1.0f - 8.0f / 16);
    } else {
      EXPECT_EQ(img.x, 5) << "short form keeps the source x";
      EXPECT_EQ(img.y, 6);
      EXPECT_EQ(img.w, 0x10);
      EXPECT_EQ(img.h, 0x20);
      EXPECT_FLOAT_EQ(img.ax, 3.0f / 0x10);
      EXPECT_FLOAT_EQ(img.ay, 1.0f - 4.0f / 0x20);
    }
    EXPECT_GT(img.tex, 0);
  }
}

TEST_F(ImageLoad, PivotOutsideTheImageGivesAnchorsOutsideZeroToOne) {
  // Pivots are signed bytes and are not limited to the image: -4 / 32 is -0.125 and 1 - 40 / 32 is
  // -0.25.
  for (const Bytes& entry : {LongEntry(0, 0, 32, 32, -4, 40), ShortEntry(32, 32, -4, 40)}) {
    ImageSet set({entry});
    _IMAGE img{};
    ASSERT_EQ(M_LoadImageFromMixFile(&set.mix, &img, 0), 1);
    EXPECT_FLOAT_EQ(img.ax, -0.125f);
    EXPECT_FLOAT_EQ(img.ay, -0.25f);
  }
}

TEST_F(ImageLoad, TextureIsTheFileNameWithEndingPng) {
  ImageSet set({LongEntry(1, 2, 3, 4, 0, 0)}, "logo.mot");
  _IMAGE img{};
  ASSERT_EQ(M_LoadImageFromMixFile(&set.mix, &img, 0), 1);
  ASSERT_GT(img.tex, 0);
  // tex holds the texture slot plus one, so 0 can mean no texture and the slot is found at tex -
  // 1.
  EXPECT_STREQ(g_Texture[img.tex - 1].name, "logo.png");
}

TEST_F(ImageLoad, EntryShorterThanItsFormIsRejected) {
  // Drops the last byte, the y pivot, which leaves 10 of the 11 bytes of a long entry; the short
  // one below keeps 6 of 7.
  Bytes longCut = LongEntry(1, 2, 3, 4, 5, 6);
  longCut.pop_back();
  Bytes shortCut = ShortEntry(3, 4, 5, 6);
  shortCut.pop_back();
  const Bytes cases[] = {longCut, shortCut, Bytes{0, 0}, Bytes{}};
  for (const Bytes& entry : cases) {
    ImageSet set({entry});
    // The sevens show whether a refused entry was partly written before its length was checked.
    _IMAGE img{7, 7, 7, 7, 0.5f, 0.5f, 0};
    EXPECT_EQ(M_LoadImageFromMixFile(&set.mix, &img, 0), 0) << entry.size() << " bytes";
    EXPECT_EQ(img.w, 7);
    EXPECT_EQ(img.tex, 0);
  }
}

TEST_F(ImageLoad, SetNameIndexAndDataAreChecked) {
  // The name mot has no ending to swap for png, and indexes -1 and 1 lie just outside a set of one
  // entry.
  struct Case {
    const char* name;
    int i;
  } cases[] = {{"", 0}, {"mot", 0}, {"a.mot", -1}, {"a.mot", 1}};
  for (const Case& c : cases) {
    ImageSet set({LongEntry(1, 2, 3, 4, 0, 0)}, c.name);
    _IMAGE img{};
    EXPECT_EQ(M_LoadImageFromMixFile(&set.mix, &img, c.i), 0) << c.name << " " << c.i;
    EXPECT_EQ(img.tex, 0);
  }
  MixRecord empty;
  InitMixFile(&empty);
  // With a usable name and index, only the lack of data can be the reason for the refusal.
  std::strcpy(empty.name, "a.mot");
  _IMAGE img{};
  EXPECT_EQ(M_LoadImageFromMixFile(&empty, &img, 0), 0);
}

TEST_F(ImageLoad, WholeSetFillsElementsInOrder) {
  // The file holds two sets. Set 1 is asked for, so the x values 10, 20 and 30 also prove that set
  // 0 was passed over.
  WriteData("menu.mot", MakeMotWithSets({{LongEntry(0, 0, 8, 8, 0, 0)},
                                         {LongEntry(10, 0, 8, 8, 0, 0), LongEntry(20, 0, 8, 8, 0, 0),
                                          LongEntry(30, 0, 8, 8, 0, 0)}}));
  _IMAGE images[4] = {};
  EXPECT_EQ(M_LoadImageAllFromMotFile("menu.mot", 1, images, 4), 3);
  EXPECT_EQ(images[0].x, 10);
  EXPECT_EQ(images[1].x, 20);
  EXPECT_EQ(images[2].x, 30);
  EXPECT_EQ(images[3].tex, 0) << "past the set's end stays untouched";
}

TEST_F(ImageLoad, OneImageGoesIntoTheFirstElement) {
  std::vector<Bytes> entries;
  for (uint16_t i = 0; i < 5; ++i) entries.push_back(LongEntry(100 + i, 0, 8, 8, 0, 0));
  WriteData("play.mot", MakeMotWithSets({entries}));
  _IMAGE images[5] = {};
  // The last argument picks entry 3 of the set, yet it is stored in element 0 and not at its own
  // index.
  EXPECT_EQ(M_LoadImageFromMotFile("play.mot", 0, images, 5, 3), 1);
  EXPECT_EQ(images[0].x, 103);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(images[i].tex, 0) << i;
}

TEST_F(ImageLoad, SetBiggerThanItsArrayLoadsWhatFitsAndLogsOnce) {
  std::vector<Bytes> entries;
  for (uint16_t i = 0; i < 6; ++i) entries.push_back(LongEntry(i, 0, 8, 8, 0, 0));
  WriteData("ending.mot", MakeMotWithSets({entries}));
  // A guard record after the array catches a write past its end.
  _IMAGE images[5] = {};
  // The bound given is 4, one less than the real array, so entries 4 and 5 of the set are dropped;
  // the log gets one line for the set, not one for each.
  EXPECT_EQ(M_LoadImageAllFromMotFile("ending.mot", 0, images, 4), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(images[i].x, i);
  EXPECT_EQ(images[4].tex, 0);
  EXPECT_EQ(LogLinesWith("ending.mot"), 1);
}

TEST_F(ImageLoad, BrokenOrMissingSourcesLeaveRecordsUntouched) {
  WriteData("good.mot", MakeMotWithSets({{LongEntry(1, 1, 8, 8, 0, 0)}}));
  // Two resources only, so resource 2, which should hold the directory of sets, does not exist.
  WriteData("nodir.mot", MakeMix({Bytes{1}, Bytes{2}}));
  // Here resource 2 exists, but its bytes read as a count of 256, which is over the limit of 255.
  WriteData("baddir.mot", MakeMix({Bytes{1}, Bytes{2}, Bytes{0, 1}}));
  // The directory itself parses; the set inside it has a count of 0 and is refused one level
  // deeper.
  WriteData("badset.mot", MakeMix({Bytes{1}, Bytes{2}, MakeMix({Bytes{0, 0}})}));
  struct Case {
    const char* file;
    int set;
  } cases[] = {{"good.mot", 1}, {"good.mot", -1}, {"nodir.mot", 0}, {"baddir.mot", 0}, {"badset.mot", 0},
               {"missing.mot", 0}};
  for (const Case& c : cases) {
    ClearLog();
    // Known values in the records, so that a load that fails halfway would be seen.
    _IMAGE images[2] = {{9, 9, 9, 9, 0.5f, 0.5f, 0}, {9, 9, 9, 9, 0.5f, 0.5f, 0}};
    EXPECT_EQ(M_LoadImageAllFromMotFile(c.file, c.set, images, 2), 0) << c.file << " " << c.set;
    EXPECT_EQ(images[0].x, 9);
    EXPECT_EQ(images[0].w, 9);
    EXPECT_EQ(LogLinesWith(c.file), 1) << c.file << " " << c.set;
  }
}

TEST_F(ImageLoad, FreeImageClearsEveryField) {
  _IMAGE img{1, 2, 3, 4, 0.5f, 0.25f, 7};
  FreeImage(&img);
  const _IMAGE zero{};
  // Compares the whole record byte by byte, so a field added later is checked as well.
  EXPECT_EQ(std::memcmp(&img, &zero, sizeof(img)), 0);
}

}  // namespace
