// Broken save files: never loaded, kept aside under a new name with one log
// line, the previous good copy loaded in their place (or nothing, so a new
// game starts). And the same for the file cut at every byte offset.
#include <climits>
#include <cstring>

#include "progress/progress_fixture.h"

namespace {

class BrokenSave : public ProgressTest {
 protected:
  // Two saves: `older` ends up as the kept copy, `newer` in place.
  void SaveTwice() {
    gm = older;
    Save(0);
    gm = newer;
    Save(0);
    newerFile = ReadRaw("V300.svd");
    ASSERT_TRUE(Exists("V300.svd.bak"));
  }

  // Loads into a new game; true when gm then equals the expected record.
  bool LoadsAs(const ProgressRecord& expected) {
    gm = NewGameProgress();
    Load();
    return std::memcmp(&gm, &expected, sizeof(gm)) == 0;
  }

  ProgressRecord older = SampleProgress(10);
  ProgressRecord newer = SampleProgress(11);
  Bytes newerFile;
};

struct BrokenCase {
  const char* name;
  void (*spoil)(Bytes* plain);
};

void SetLength(Bytes* f, int32_t n) { PutI32At(f, svd::kLength, n); }

const BrokenCase kBrokenCases[] = {
    {"empty header", [](Bytes* f) { f->resize(4); }},
    {"header only", [](Bytes* f) { f->resize(svd::kRecord); }},
    {"record cut", [](Bytes* f) { f->resize(2000); }},
    {"gold text cut", [](Bytes* f) { f->resize(svd::kFileSize - 1); }},
    {"unknown version", [](Bytes* f) { PutTextAt(f, 0, "V1.0.2"); }},
    {"version in lower case", [](Bytes* f) { PutTextAt(f, 0, "v1.0.1"); }},
    {"version of zeros", [](Bytes* f) { std::memset(f->data(), 0, 6); }},
    {"length one past the record", [](Bytes* f) { SetLength(f, 3757); }},
    {"length far past the file", [](Bytes* f) { SetLength(f, 100000); }},
    {"largest length", [](Bytes* f) { SetLength(f, INT32_MAX); }},
    {"compressed record that cannot be expanded", [](Bytes* f) { SetLength(f, 100); }},
    {"older layout, record cut",
     [](Bytes* f) {
       PutTextAt(f, 0, "V1.0.0");
       (*f)[6] = 0;
       f->resize(3000);
     }},
    {"older layout, compressed record",
     [](Bytes* f) {
       PutTextAt(f, 0, "V1.0.0");
       (*f)[6] = 40;
     }},
};

TEST_F(BrokenSave, IsSetAsideAndThePreviousGoodCopyLoads) {
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.name);
    SaveTwice();
    Bytes plain = Unscramble(newerFile);
    c.spoil(&plain);
    const Bytes broken = Scramble(plain);
    WriteRaw("V300.svd", broken);
    ClearLog();

    EXPECT_EQ(IsSaveFile(), 1) << "the kept copy is usable";
    EXPECT_TRUE(LoadsAs(older));
    EXPECT_EQ(LogLinesWith("V300.svd is broken"), 1);
    EXPECT_EQ(LogLinesWith("V300.svd.broken-1"), 1);
    EXPECT_EQ(ReadRaw("V300.svd.broken-1"), broken) << "the broken file is kept as it was";
    EXPECT_FALSE(Exists("V300.svd"));

    // The next save goes in place; the good copy stays the kept one.
    gm = newer;
    Save(0);
    EXPECT_TRUE(LoadsAs(newer));
    Remove("V300.svd.broken-1");
  }
}

TEST_F(BrokenSave, WithoutACopyANewGameStarts) {
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.name);
    SaveTwice();
    Remove("V300.svd.bak");
    Bytes plain = Unscramble(newerFile);
    c.spoil(&plain);
    WriteRaw("V300.svd", Scramble(plain));

    EXPECT_EQ(IsSaveFile(), 0);
    EXPECT_TRUE(LoadsAs(NewGameProgress()));
    EXPECT_EQ(BrokenCopies("V300.svd"), 1);
    RemoveBrokenCopies("V300.svd");
  }
}

TEST_F(BrokenSave, BothCopiesBrokenAreBothSetAside) {
  SaveTwice();
  WriteRaw("V300.svd", Bytes(100, 1));
  WriteRaw("V300.svd.bak", Bytes(200, 2));
  ClearLog();
  EXPECT_TRUE(LoadsAs(NewGameProgress()));
  EXPECT_EQ(LogLinesWith("V300.svd is broken"), 1);
  EXPECT_EQ(LogLinesWith("V300.svd.bak is broken"), 1);
  EXPECT_EQ(ReadRaw("V300.svd.broken-1"), Bytes(100, 1));
  EXPECT_EQ(ReadRaw("V300.svd.bak.broken-1"), Bytes(200, 2));
}

TEST_F(BrokenSave, BrokenCopiesAreNumberedWithoutOverwritingEachOther) {
  for (int n = 1; n <= 3; ++n) {
    WriteRaw("V300.svd", Bytes(static_cast<size_t>(n), 9));
    gm = NewGameProgress();
    EXPECT_EQ(Load(), 0);
  }
  EXPECT_EQ(ReadRaw("V300.svd.broken-1"), Bytes(1, 9));
  EXPECT_EQ(ReadRaw("V300.svd.broken-3"), Bytes(3, 9));
}

TEST_F(BrokenSave, ANegativeLengthMeansTheRawRecordFollows) {
  SaveTwice();
  Bytes plain = Unscramble(newerFile);
  SetLength(&plain, -5);
  WriteRaw("V300.svd", Scramble(plain));
  EXPECT_TRUE(LoadsAs(newer));
  EXPECT_EQ(BrokenCopies("V300.svd"), 0);
}

TEST_F(BrokenSave, AFileLongerThanItsLayoutLoads) {
  SaveTwice();
  Bytes longer = newerFile;
  longer.resize(longer.size() + 50, 0x33);
  WriteRaw("V300.svd", longer);
  EXPECT_TRUE(LoadsAs(newer));
}

// Every length a real save can be cut to, with and without the kept copy:
// the old state or a new game, never anything in between.
TEST_F(BrokenSave, CutAtEveryByteOffsetLoadsTheOldStateOrANewGame) {
  SaveTwice();
  const Bytes keptCopy = ReadRaw("V300.svd.bak");
  const auto cutTo = [&](size_t cut) {
    WriteRaw("V300.svd", Bytes(newerFile.begin(), newerFile.begin() + static_cast<std::ptrdiff_t>(cut)));
  };
  for (size_t cut = 0; cut < newerFile.size(); ++cut) {
    SCOPED_TRACE(cut);
    cutTo(cut);
    ASSERT_EQ(IsSaveFile(), 1);
    ASSERT_TRUE(LoadsAs(older));
    if (cut > 0) Remove("V300.svd.broken-1");
  }

  Remove("V300.svd.bak");
  for (size_t cut = 0; cut < newerFile.size(); ++cut) {
    SCOPED_TRACE(cut);
    cutTo(cut);
    ASSERT_EQ(IsSaveFile(), 0);
    ASSERT_TRUE(LoadsAs(NewGameProgress()));
    if (cut > 0) Remove("V300.svd.broken-1");
  }
  EXPECT_EQ(BrokenCopies("V300.svd"), 0);
  EXPECT_FALSE(Exists("V300.svd.bak"));

  WriteRaw("V300.svd", newerFile);
  WriteRaw("V300.svd.bak", keptCopy);
  EXPECT_TRUE(LoadsAs(newer)) << "uncut, the file loads";
}

}  // namespace
