// translation_file.h — loads a packaged translation file through the game's
// own parser and keeps its entries as key/translation pairs for the checks.
#pragma once

#include <string>
#include <vector>

struct TranslationPair {
  std::string key;
  std::string text;
};

struct TranslationFile {
  std::string name;
  std::string raw;                     // the file's bytes as packaged
  int entryCount = 0;                  // entries the game's parser kept
  std::vector<std::string> entries;    // in file order
  std::vector<TranslationPair> pairs;  // entry 2k and 2k + 1
};

// Reads the file from the build's data directory. Returns false when the file
// is missing.
bool LoadTranslationFile(const char* name, TranslationFile* out);

// The translation the game would show for key in file, or nullptr when the
// file has no entry for it (first match wins, as in the game).
const std::string* FindTranslation(const TranslationFile& file, const std::string& key);

constexpr const char* kEnglishFile = "Localizable_english.txt";
constexpr const char* kKoreanFile = "Localizable_korean_google.txt";
constexpr const char* kJapaneseFile = "Localizable_japan.txt";
