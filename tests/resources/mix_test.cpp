// Container parsing: the count and data-area bounds, resource bounds, and
// files that are missing or cut short.
#include "resources/resources.h"
#include "resources/sandbox.h"

#include <cstdlib>
#include <cstring>

namespace {

// Builds containers byte by byte, parses them from memory or from a file, and reads resources
// back. A container is a two-byte count, eight bytes of index for each resource, and a data area
// from which the offsets count. MixHolder pairs InitMixFile with M_CloseMixFile, so the record is
// released even when an ASSERT leaves the test early; the MixFile tests do this by hand. A parse
// checks the count and the size of the index, while the range of a resource is checked only when
// it is fetched.
struct MixHolder {
  MixRecord mix;
  MixHolder() { InitMixFile(&mix); }
  ~MixHolder() { M_CloseMixFile(&mix); }
  int Parse(const Bytes& b) { return M_GetMixFile(&mix, b.data(), static_cast<int32_t>(b.size())); }
};

TEST(MixContainer, CountMustBeOneTo255) {
  struct Case {
    int16_t count;
    int expected;
  } cases[] = {{0, 0}, {-1, 0}, {1, 1}, {255, 255}, {256, 0}, {32767, 0}};
  for (const Case& c : cases) {
    // Every resource empty, so the index alone fixes the layout.
    const int n = c.count > 0 ? c.count : 0;
    std::vector<std::pair<uint32_t, uint32_t>> index(static_cast<size_t>(n), {0u, 0u});
    MixHolder h;
    // The counts 256 and 32767 come with a full index, so they are refused for the count itself
    // and not for missing bytes.
    EXPECT_EQ(h.Parse(MakeMixRaw(c.count, index, Bytes{7})), c.expected) << "count " << c.count;
    EXPECT_EQ(h.mix.count, c.expected) << "count " << c.count;
  }
}

TEST(MixContainer, CopiesIndexAndDataArea) {
  MixHolder h;
  ASSERT_EQ(h.Parse(MakeMix({Bytes{1, 2, 3}, Bytes{}, Bytes{9, 8}})), 3);
  // Three entries of eight bytes each.
  EXPECT_EQ(h.mix.indexBytes, 24);
  EXPECT_EQ(h.mix.dataSize, 5);
  // The empty resource takes no room, so the third starts right after the three bytes of the
  // first.
  EXPECT_EQ(h.mix.index[2].offset, 3u);
  EXPECT_EQ(h.mix.index[2].length, 2u);

  // Starts at a value no resource length can have, so it shows that the call sets the length.
  int32_t len = -1;
  uint8_t* r = M_GetResFromMixFile(&h.mix, 2, &len);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(r[0], 9);
  EXPECT_EQ(r[1], 8);
  // The returned bytes are a copy that belongs to the caller, made so that free releases it.
  std::free(r);

  // An empty resource has no copy.
  EXPECT_EQ(M_GetResFromMixFile(&h.mix, 1, &len), nullptr);
  EXPECT_EQ(len, 0);
}

TEST(MixContainer, RejectsTruncatedHeaderOrIndex) {
  const Bytes whole = MakeMix({Bytes{1, 2, 3}, Bytes{4}});
  // Cut inside the count, then inside the index: the data area goes negative.
  for (size_t size : {size_t{0}, size_t{1}, size_t{2} + 8 * 2 - 1}) {
    MixHolder h;
    EXPECT_EQ(M_GetMixFile(&h.mix, whole.data(), static_cast<int32_t>(size)), 0) << size;
    EXPECT_EQ(h.mix.count, 0) << size;
    EXPECT_EQ(h.mix.index, nullptr) << size;
  }
  // A container with an index and no data area at all is valid.
  MixHolder h;
  // The index still describes four bytes of data that are not there, and the parse accepts it.
  EXPECT_EQ(M_GetMixFile(&h.mix, whole.data(), 2 + 8 * 2), 2);
  EXPECT_EQ(h.mix.dataSize, 0);
}

TEST(MixContainer, ResourceMustEndInsideTheDataArea) {
  struct Case {
    // Adding the two in 32 bits can wrap: 1 + 0xFFFFFFFF gives 0, which would look as if it ended
    // inside the data area.
    uint32_t offset, length;
    bool loads;
  } cases[] = {
      {0, 10, true},            // ends exactly at the data area's end
      {0, 11, false},           // one byte more
      {4, 6, true},
      {4, 7, false},
      {10, 0, false},           // empty: nothing to copy
      {0xFFFFFFF0u, 0x20, false},  // offset + length wraps around 32 bits
      {1, 0xFFFFFFFFu, false},
  };
  // Each byte equals its own position, so the first byte of a copy tells from which offset it was
  // taken.
  const Bytes data = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const Case& c : cases) {
    MixHolder h;
    // The parse succeeds even for ranges outside the data area; the refusal has to come from
    // M_GetResFromMixFile.
    ASSERT_EQ(h.Parse(MakeMixRaw(1, {{c.offset, c.length}}, data)), 1);
    int32_t len = -1;
    uint8_t* r = M_GetResFromMixFile(&h.mix, 0, &len);
    EXPECT_EQ(r != nullptr, c.loads) << c.offset << "+" << c.length;
    EXPECT_EQ(len, c.loads ? static_cast<int32_t>(c.length) : 0);
    if (r != nullptr) EXPECT_EQ(r[0], c.offset);
    // Freeing null does nothing, so refused cases need no branch.
    std::free(r);
  }
}

TEST(MixContainer, ResourceIndexMustBeInRange) {
  MixHolder h;
  ASSERT_EQ(h.Parse(MakeMix({Bytes{1}, Bytes{2}})), 2);
  for (int i : {-1, 2, 255}) {
    int32_t len = -1;
    EXPECT_EQ(M_GetResFromMixFile(&h.mix, i, &len), nullptr) << i;
    EXPECT_EQ(len, 0);
  }
  MixRecord empty;
  InitMixFile(&empty);
  // The length pointer may be null, at least when there is nothing to fetch.
  EXPECT_EQ(M_GetResFromMixFile(&empty, 0, nullptr), nullptr);
}

TEST(MixContainer, ReparsingReplacesAndFailureEmpties) {
  MixHolder h;
  ASSERT_EQ(h.Parse(MakeMix({Bytes{1}, Bytes{2}, Bytes{3}})), 3);
  ASSERT_EQ(h.Parse(MakeMix({Bytes{5}})), 1);
  EXPECT_EQ(h.mix.dataSize, 1);
  // The bytes read as a count of 0. The failed parse must also drop the resource left from the
  // parse before it.
  EXPECT_EQ(h.Parse(Bytes{0, 0}), 0);
  EXPECT_EQ(h.mix.count, 0);
  EXPECT_EQ(h.mix.data, nullptr);
}

using MixFile = Sandbox;

TEST_F(MixFile, OpensPackagedFileAndRemembersItsName) {
  WriteData("maps.mix", MakeMix({Bytes{1, 2}, Bytes{3}}));
  MixRecord mix;
  InitMixFile(&mix);
  ASSERT_EQ(M_OpenMixFile(&mix, "maps.mix"), 2);
  EXPECT_STREQ(mix.name, "maps.mix");
  EXPECT_EQ(mix.dataSize, 3);
  M_CloseMixFile(&mix);
  EXPECT_EQ(mix.count, 0);
  EXPECT_EQ(mix.name[0], '\0');
}

TEST_F(MixFile, MissingOrBrokenFileIsNamedInOneLogLine) {
  WriteData("broken.mix", Bytes{3, 0, 1});  // three resources promised, no index
  WriteData("empty.mix", Bytes{});
  for (const char* name : {"absent.mix", "broken.mix", "empty.mix"}) {
    ClearLog();
    MixRecord mix;
    InitMixFile(&mix);
    EXPECT_EQ(M_OpenMixFile(&mix, name), 0) << name;
    EXPECT_EQ(mix.count, 0) << name;
    EXPECT_EQ(mix.name[0], '\0') << name;
    EXPECT_EQ(LogLinesWith(name), 1) << name;
    // Together with the check above, this means the one line naming the file is the only line
    // logged.
    EXPECT_EQ(Log().size(), 1u) << name;
  }
}

TEST_F(MixFile, NameThatDoesNotFitIsRefused) {
  // 47 + 4 = 51 characters. The file does exist, so only the length of its name can cause the
  // refusal.
  const std::string longName = std::string(47, 'a') + ".mix";
  WriteData(longName, MakeMix({Bytes{1}}));
  MixRecord mix;
  InitMixFile(&mix);
  EXPECT_EQ(M_OpenMixFile(&mix, longName.c_str()), 0);
  EXPECT_EQ(mix.count, 0);

  const std::string fits = std::string(43, 'b') + ".mix";  // 47 characters
  WriteData(fits, MakeMix({Bytes{1}}));
  EXPECT_EQ(M_OpenMixFile(&mix, fits.c_str()), 1);
  EXPECT_STREQ(mix.name, fits.c_str());
  M_CloseMixFile(&mix);
}

}  // namespace
