// translations_test.cpp — the packaged translation files: each parses into
// whole key/translation pairs through the game's own parser, fits the string
// table, and every text has its Korean and Japanese translation with the same
// printf arguments and line breaks as the English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "render/render.h"
#include "resources/resources.h"
#include "translation_file.h"

namespace {

// Loaded once: the parser fills one global table, so each file is copied out.
class TranslationFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    loaded_ = LoadTranslationFile(kEnglishFile, &english_) && LoadTranslationFile(kKoreanFile, &korean_) &&
              LoadTranslationFile(kJapaneseFile, &japanese_);
  }

  void SetUp() override { ASSERT_TRUE(loaded_) << "a translation file is missing from " << ZURUZA_TEST_DATA_DIR; }

  static std::vector<const TranslationFile*> AllFiles() { return {&english_, &korean_, &japanese_}; }
  static std::vector<const TranslationFile*> TranslatedFiles() { return {&korean_, &japanese_}; }

  // The English the game shows for a key: the English file's text for a
  // key-style text, else the key itself.
  static std::string EnglishFor(const std::string& key) {
    const std::string* english = FindTranslation(english_, key);
    return english ? *english : key;
  }

  static inline bool loaded_ = false;
  static inline TranslationFile english_, korean_, japanese_;
};

// The printf conversions of a text in order ("%d", "%s", "%%", ...).
std::vector<std::string> Conversions(const std::string& text) {
  std::vector<std::string> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    size_t j = i + 1;
    while (j < text.size() && std::string("-+ #0123456789.hlLzjt").find(text[j]) != std::string::npos) ++j;
    if (j < text.size()) found.push_back("%" + text.substr(j, 1));
    i = j;
  }
  return found;
}

int LineBreaks(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Byte ranges of the quoted entries in a file's raw text.
std::vector<std::string> RawEntries(const std::string& raw) {
  std::vector<std::string> entries;
  size_t open = std::string::npos;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '"') continue;
    if (open == std::string::npos) {
      open = i;
    } else {
      entries.push_back(raw.substr(open + 1, i - open - 1));
      open = std::string::npos;
    }
  }
  return entries;
}

TEST_F(TranslationFiles, EachFileParsesIntoWholePairsWithinTheTable) {
  for (const TranslationFile* file : AllFiles()) {
    SCOPED_TRACE(file->name);
    const std::vector<std::string> raw = RawEntries(file->raw);

    // Every quote opens or closes an entry: an odd count would swallow the
    // rest of the file into one entry.
    EXPECT_EQ(raw.size() * 2, static_cast<size_t>(std::count(file->raw.begin(), file->raw.end(), '"')));
    EXPECT_EQ(static_cast<int>(raw.size()), file->entryCount) << "entries lost past the table";
    EXPECT_LE(file->entryCount, kMaxLocalStrings);
    EXPECT_GT(file->entryCount, 0);
    EXPECT_EQ(file->entryCount % 2, 0) << "the last key has no translation";

    for (const std::string& entry : file->entries) {
      EXPECT_LT(entry.size(), static_cast<size_t>(kMaxLocalStringBytes - 1)) << entry;
      EXPECT_FALSE(entry.empty()) << "an empty entry shows as a blank text";
    }
  }
}

TEST_F(TranslationFiles, NoEntryIsCutByABackslash) {
  for (const TranslationFile* file : AllFiles()) {
    SCOPED_TRACE(file->name);
    for (const std::string& entry : RawEntries(file->raw)) {
      for (size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] != '\\') continue;
        EXPECT_TRUE(i + 1 < entry.size() && entry[i + 1] == 'n') << "backslash ends the text early in: " << entry;
        ++i;
      }
    }
  }
}

TEST_F(TranslationFiles, NoKeyIsListedTwice) {
  for (const TranslationFile* file : AllFiles()) {
    SCOPED_TRACE(file->name);
    std::set<std::string> seen;
    for (const TranslationPair& pair : file->pairs) {
      EXPECT_TRUE(seen.insert(pair.key).second) << "only the first translation is ever used: " << pair.key;
    }
  }
}

TEST_F(TranslationFiles, KoreanAndJapaneseTranslateEveryText) {
  std::set<std::string> korean, japanese;
  for (const TranslationPair& pair : korean_.pairs) korean.insert(pair.key);
  for (const TranslationPair& pair : japanese_.pairs) japanese.insert(pair.key);

  for (const std::string& key : korean) EXPECT_TRUE(japanese.count(key)) << "no Japanese for: " << key;
  for (const std::string& key : japanese) EXPECT_TRUE(korean.count(key)) << "no Korean for: " << key;

  // Every key-style text of the English file resolves through the game's
  // lookup in both languages.
  for (const TranslationFile* file : TranslatedFiles()) {
    SCOPED_TRACE(file->name);
    M_ParseLocalString(reinterpret_cast<const uint8_t*>(file->raw.data()), static_cast<long>(file->raw.size()));
    for (const TranslationPair& pair : english_.pairs) {
      const char* shown = GetLocalString(pair.key.c_str());
      EXPECT_NE(shown, pair.key.c_str()) << "untranslated: " << pair.key;
      EXPECT_STRNE(shown, "") << pair.key;
    }
  }
}

TEST_F(TranslationFiles, TranslationsKeepTheArgumentsAndLineBreaksOfTheEnglish) {
  // The English file may reword a text and break its lines anew, but the
  // code formats the result with the key's arguments.
  for (const TranslationPair& pair : english_.pairs) {
    EXPECT_EQ(Conversions(pair.key), Conversions(pair.text)) << pair.key << " -> " << pair.text;
  }

  for (const TranslationFile* file : TranslatedFiles()) {
    SCOPED_TRACE(file->name);
    for (const TranslationPair& pair : file->pairs) {
      const std::string english = EnglishFor(pair.key);
      EXPECT_EQ(Conversions(pair.key), Conversions(pair.text)) << pair.key << " -> " << pair.text;
      EXPECT_EQ(LineBreaks(english), LineBreaks(pair.text)) << pair.key << " -> " << pair.text;
    }
  }
}

// Texts the game formats and then copies into the alarm popup's record; a
// longer result would be cut off mid-word (or mid-character).
TEST_F(TranslationFiles, FormattedAlarmMessagesFitTheAlarmRecord) {
  const size_t limit = sizeof(Alarm.text) - 1;
  const char* const names[] = {
      // skill and troop names that can stand in "You must first upgrade %s"
      "Health", "Attack", "Spirit Power", "Troop Commander", "Sword Blast", "Throw Spear", "Shield Bash",
      "Shoes of Zephyrus", "Multiple Stab", "Heart Seeking Spear", "Stun", "Celestial Protection",
      "Slave Soldiers", "Spearmen", "Swordsmen", "Archers", "Peltasts", "Phalanx", "Heavy Bodyguard",
      "Elite Epibatai"};

  for (const TranslationFile* file : AllFiles()) {
    SCOPED_TRACE(file->name);
    auto shown = [&](const char* key) {
      const std::string* text = FindTranslation(*file, key);
      return text ? *text : std::string(key);
    };
    char message[512];

    std::snprintf(message, sizeof message, shown("I have earned %d Golds!!").c_str(), 199999999);
    EXPECT_LE(std::strlen(message), limit) << message;

    for (const char* name : names) {
      std::snprintf(message, sizeof message, shown("You must first upgrade %s to level %d.").c_str(),
                    shown(name).c_str(), 20);
      EXPECT_LE(std::strlen(message), limit) << message;
    }

    for (const char* key : {"The game has been initialized.\nEnjoy the new game.", "There is no saved data.",
                            "Disconnect Network.", "Defense Object", "Champion Object", "Attack Object",
                            "The enemy leader has been defeated! Don't let any escape! Kill 'em all!",
                            "Cannot use Eagle Eyes mode due to the fog of war."}) {
      EXPECT_LE(shown(key).size(), limit) << shown(key);
    }
  }
}

}  // namespace
