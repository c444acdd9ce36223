// Translation files: entries between quotes, the two escapes, the lookup
// rules, the cut of an entry too long for its buffer and the table bound.
#include "resources/resources.h"
#include "resources/sandbox.h"
#include "shell/engine/engine.h"
#include "support/test_log.h"

#include <string>

namespace {

// Hands over the byte length, so the parser gets no promise of a terminator. The result lands in
// global state that the next call replaces, which is why each case parses before it looks anything
// up.
void Parse(const std::string& text) {
  M_ParseLocalString(reinterpret_cast<const uint8_t*>(text.data()), static_cast<long>(text.size()));
}

// Entries pair up in file order, key then translation, and text outside the quotes is skipped. The
// first exact match wins, a text without a match comes back itself, and a last key without a
// partner gives an empty string. In the "Oui" = "Yes" case, matching the translation as a key
// would give the empty entry after it instead of "Yes".
TEST(LocalString, LookupRules) {
  struct Case {
    const char* file;
    const char* text;
    const char* expected;
  } cases[] = {
      {"\"Yes\" = \"Oui\";", "Yes", "Oui"},
      {"\"Yes\" = \"Oui\";", "No", "No"},
      {"\"Yes\" = \"Oui\";", "yes", "yes"},
      {"\"Yes\" = \"Oui\";", "Yes ", "Yes "},
      {"\"Go\" = \"Premier\";\n\"Go\" = \"Second\";", "Go", "Premier"},
      {"\"A\" = \"1\";\n\"Lone\"", "Lone", ""},
      {"// comment = here\n\"Gold\"=\"Or\";junk\"Shop\"=\"Boutique\"", "Shop", "Boutique"},
      {"\"Oui\" = \"Yes\";", "Yes", "Yes"},  // translations are not keys
      {"\"\" = \"empty key\";", "", "empty key"},
  };
  for (const Case& c : cases) {
    Parse(c.file);
    EXPECT_STREQ(GetLocalString(c.text), c.expected) << c.file << " / " << c.text;
  }
}

TEST(LocalString, Escapes) {
  struct Case {
    const char* file;
    const char* entry;
  } cases[] = {
      {"\"two\\nlines\"", "two\nlines"},
      {"\"A\\tB\"", "A"},
      {"\"say \\\"hi\\\" now\"", "say "},  // an escaped quote does not close the entry
      {"\"end\\\\\"", "end"},
      {"\"\\n\"", "\n"},
  };
  for (const Case& c : cases) {
    Parse(c.file);
    // A count of 1 shows that an escaped quote did not split the entry, even where the text read
    // back stops at the backslash.
    ASSERT_EQ(g_localTextNum, 1) << c.file;
    EXPECT_STREQ(GetLocalStringEntry(0), c.entry) << c.file;
  }
}

TEST(LocalString, EscapedQuoteEndsTheEntryAtTheNextQuote) {
  Parse("\"a\\\"b\" \"c\"");
  // Entry 0 runs from the first quote to the plain quote after b.
  ASSERT_EQ(g_localTextNum, 2);
  EXPECT_STREQ(GetLocalStringEntry(0), "a");
  // If the escaped quote closed entry 0, the count would still be 2, but this entry would be the
  // space between the two quoted parts.
  EXPECT_STREQ(GetLocalStringEntry(1), "c");
}

TEST(LocalString, UnclosedEntryIsNotKept) {
  Parse("\"Yes\" \"Oui\" \"Maybe");
  EXPECT_EQ(g_localTextNum, 2);
  // Reading at the count gives an empty string, not the partial "Maybe".
  EXPECT_STREQ(GetLocalStringEntry(2), "");
}

TEST(LocalString, Utf8BytesAreCopiedUnchanged) {
  Parse("\"Start\" = \"\xEC\x8B\x9C\xEC\x9E\x91\";");
  EXPECT_STREQ(GetLocalString("Start"), "\xEC\x8B\x9C\xEC\x9E\x91");
}

TEST(LocalString, LongEntryIsCutAtItsBufferAndLoggedOnce) {
  // One byte of each buffer is kept for the terminating zero.
  const size_t keep = kMaxLocalStringBytes - 1;  // 5119 bytes fit
  const std::string full(keep, 'x');
  const std::string hangul = "\xEC\x8B\x9C";   // one three-byte character
  // The cut never splits a character. In the third case 5118 bytes plus a three-byte character
  // make 5121, and cutting at 5119 would leave a lone lead byte, so the whole character goes. In
  // the fourth the character ends exactly at 5119 and just the z is lost.
  struct Case {
    const char* what;
    std::string entry;
    std::string expected;
  } cases[] = {
      {"exactly full", full, full},
      {"three bytes over", full + "yyy", full},
      {"a character across the limit", std::string(keep - 1, 'x') + hangul, std::string(keep - 1, 'x')},
      {"a character ending at the limit", std::string(keep - 3, 'x') + hangul + "z",
       std::string(keep - 3, 'x') + hangul},
  };
  Eng_SetLogSink(CaptureLog);
  for (const Case& c : cases) {
    ClearCapturedLog();
    // The same long text serves as key and as translation, so two entries are cut in one parse,
    // yet one log line is expected.
    Parse("\"" + c.entry + "\" \"" + c.entry + "\" \"next\"");
    ASSERT_EQ(g_localTextNum, 3) << c.what;
    EXPECT_EQ(std::string(GetLocalStringEntry(0)), c.expected) << c.what;
    EXPECT_EQ(std::string(GetLocalStringEntry(1)), c.expected) << c.what;
    EXPECT_STREQ(GetLocalStringEntry(2), "next") << c.what << ": the next entry is whole";
    size_t cuts = 0;
    for (const std::string& line : CapturedLog()) cuts += line.find("is cut") != std::string::npos ? 1 : 0;
    EXPECT_EQ(cuts, c.entry.size() > keep ? 1u : 0u) << c.what;
  }
  Eng_SetLogSink(nullptr);
}

TEST(LocalString, ReparseReplacesEveryEntry) {
  Parse("\"Yes\" = \"Oui\"; \"No\" = \"Non\";");
  Parse("\"Yes\"");
  EXPECT_EQ(g_localTextNum, 1);
  // The second parse leaves a key at entry 0 and nothing at entry 1, where "Oui" stood before; a
  // parser that reset just the count would still return it.
  EXPECT_STREQ(GetLocalString("Yes"), "") << "old translation must not leak into the odd last key";
  EXPECT_STREQ(GetLocalString("No"), "No");
}

using LocalStringFile = Sandbox;

TEST_F(LocalStringFile, ExtraEntriesBeyondTheTableAreIgnoredWithOneLogLine) {
  std::string file;
  // Ten pairs more than fit: 522 pairs make 1044 entries for 1024 places. Pair 511 fills the last
  // two, 1022 and 1023, so k512 is the first key dropped.
  for (int i = 0; i < kMaxLocalStrings / 2 + 10; ++i) file += "\"k" + std::to_string(i) + "\" = \"v" + std::to_string(i) + "\";\n";
  Parse(file);
  EXPECT_EQ(g_localTextNum, kMaxLocalStrings);
  EXPECT_STREQ(GetLocalString("k511"), "v511");
  EXPECT_STREQ(GetLocalString("k512"), "k512");
  EXPECT_EQ(LogLinesWith("entries"), 1);
}

TEST_F(LocalStringFile, OpenReadsThePackagedFileAndLogsTheCount) {
  const std::string text = "\"Yes\" = \"Oui\";\n\"No\" = \"Non\";\n";
  WriteData("Localizable_english.txt", Bytes(text.begin(), text.end()));
  EXPECT_EQ(M_OpenLocalString("Localizable_english.txt"), 1);
  EXPECT_TRUE(g_isLocalText);
  EXPECT_STREQ(GetLocalString("No"), "Non");
  // The logged number counts keys and translations alike, so two pairs give 4.
  EXPECT_EQ(LogLinesWith("M_OpenLocalString (4)"), 1);
}

TEST_F(LocalStringFile, MissingFileLeavesNoEntries) {
  Parse("\"Yes\" = \"Oui\";");
  // A missing file still returns 1 and empties the table, so earlier translations do not survive
  // it; an empty name returns 0.
  EXPECT_EQ(M_OpenLocalString("Localizable_japan.txt"), 1);
  EXPECT_EQ(g_localTextNum, 0);
  EXPECT_STREQ(GetLocalString("Yes"), "Yes");
  EXPECT_EQ(LogLinesWith("Localizable_japan.txt"), 1);
  EXPECT_EQ(LogLinesWith("M_OpenLocalString (0)"), 1);
  EXPECT_EQ(M_OpenLocalString(""), 0);
}

}  // namespace
