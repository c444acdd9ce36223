// Translation files: entries between quotes, the two escapes, the lookup
// rules, the entry length wrap and the table bound.
#include "resources/resources.h"
#include "resources/sandbox.h"

#include <string>

namespace {

void Parse(const std::string& text) {
  M_ParseLocalString(reinterpret_cast<const uint8_t*>(text.data()), static_cast<long>(text.size()));
}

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
    ASSERT_EQ(g_localTextNum, 1) << c.file;
    EXPECT_STREQ(GetLocalStringEntry(0), c.entry) << c.file;
  }
}

TEST(LocalString, EscapedQuoteEndsTheEntryAtTheNextQuote) {
  Parse("\"a\\\"b\" \"c\"");
  // Entry 0 runs from the first quote to the plain quote after b.
  ASSERT_EQ(g_localTextNum, 2);
  EXPECT_STREQ(GetLocalStringEntry(0), "a");
  EXPECT_STREQ(GetLocalStringEntry(1), "c");
}

TEST(LocalString, UnclosedEntryIsNotKept) {
  Parse("\"Yes\" \"Oui\" \"Maybe");
  EXPECT_EQ(g_localTextNum, 2);
  EXPECT_STREQ(GetLocalStringEntry(2), "");
}

TEST(LocalString, Utf8BytesAreCopiedUnchanged) {
  Parse("\"Start\" = \"\xEC\x8B\x9C\xEC\x9E\x91\";");
  EXPECT_STREQ(GetLocalString("Start"), "\xEC\x8B\x9C\xEC\x9E\x91");
}

TEST(LocalString, LongEntryWrapsToItsStart) {
  const int keep = kMaxLocalStringBytes - 1;  // 5119 bytes fit
  struct Case {
    int length;
    std::string expected;
  } cases[] = {
      {keep, std::string(keep, 'x')},
      {keep + 3, "yyy"},  // the last three bytes overwrite the start
  };
  for (const Case& c : cases) {
    std::string entry(static_cast<size_t>(keep), 'x');
    entry.resize(static_cast<size_t>(c.length), 'y');
    Parse("\"" + entry + "\"");
    ASSERT_EQ(g_localTextNum, 1);
    EXPECT_EQ(std::string(GetLocalStringEntry(0)), c.expected) << c.length;
  }
}

TEST(LocalString, ReparseReplacesEveryEntry) {
  Parse("\"Yes\" = \"Oui\"; \"No\" = \"Non\";");
  Parse("\"Yes\"");
  EXPECT_EQ(g_localTextNum, 1);
  EXPECT_STREQ(GetLocalString("Yes"), "") << "old translation must not leak into the odd last key";
  EXPECT_STREQ(GetLocalString("No"), "No");
}

using LocalStringFile = Sandbox;

TEST_F(LocalStringFile, ExtraEntriesBeyondTheTableAreIgnoredWithOneLogLine) {
  std::string file;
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
  EXPECT_EQ(LogLinesWith("M_OpenLocalString (4)"), 1);
}

TEST_F(LocalStringFile, MissingFileLeavesNoEntries) {
  Parse("\"Yes\" = \"Oui\";");
  EXPECT_EQ(M_OpenLocalString("Localizable_japan.txt"), 1);
  EXPECT_EQ(g_localTextNum, 0);
  EXPECT_STREQ(GetLocalString("Yes"), "Yes");
  EXPECT_EQ(LogLinesWith("Localizable_japan.txt"), 1);
  EXPECT_EQ(LogLinesWith("M_OpenLocalString (0)"), 1);
  EXPECT_EQ(M_OpenLocalString(""), 0);
}

}  // namespace
