// fonts_test.cpp — the packaged fonts: each is in the data directory with its
// licence text, and each can draw every character of the texts shown with it
// (the Latin face for English, the Korean and Japanese faces for theirs).
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

#include "translation_file.h"

namespace {

constexpr const char* kLatinFont = "fonts/GFSNeohellenicBold.otf";
constexpr const char* kKoreanFont = "fonts/NanumGothic.ttf";
constexpr const char* kJapaneseFont = "fonts/VL-PGothic-Regular.ttf";

std::string DataPath(const char* name) { return std::string(ZURUZA_TEST_DATA_DIR) + "/" + name; }

// Decodes UTF-8; a malformed sequence comes out as U+FFFD so it fails the
// coverage check instead of passing silently.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 2;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(valid ? cp : 0xFFFD);
    i += length;
  }
  return out;
}

class PackagedFont {
 public:
  explicit PackagedFont(const char* name) {
    if (FT_Init_FreeType(&library_) != 0) return;
    if (FT_New_Face(library_, DataPath(name).c_str(), 0, &face_) != 0) face_ = nullptr;
  }
  ~PackagedFont() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  PackagedFont(const PackagedFont&) = delete;
  PackagedFont& operator=(const PackagedFont&) = delete;

  bool IsOpen() const { return face_ != nullptr; }
  bool HasGlyph(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }

  // The characters of text the font cannot draw, as UTF-8 for the message.
  std::string Missing(const std::string& text) const {
    std::string missing;
    for (char32_t cp : CodePoints(text)) {
      if (cp == '\n' || HasGlyph(cp)) continue;
      char hex[16];
      std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(cp));
      missing += hex;
    }
    return missing;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST(PackagedFonts, EachFontShipsWithItsLicence) {
  for (const char* font : {kLatinFont, kKoreanFont, kJapaneseFont}) {
    SCOPED_TRACE(font);
    EXPECT_TRUE(PackagedFont(font).IsOpen());

    std::string licence = DataPath(font);
    licence = licence.substr(0, licence.rfind('.')) + ".copyright.txt";
    FILE* file = std::fopen(licence.c_str(), "rb");
    EXPECT_NE(file, nullptr) << licence;
    if (file) std::fclose(file);
  }
}

TEST(PackagedFonts, EveryShownCharacterHasAGlyph) {
  TranslationFile english, korean, japanese;
  ASSERT_TRUE(LoadTranslationFile(kEnglishFile, &english));
  ASSERT_TRUE(LoadTranslationFile(kKoreanFile, &korean));
  ASSERT_TRUE(LoadTranslationFile(kJapaneseFile, &japanese));

  const PackagedFont latin(kLatinFont), hangul(kKoreanFont), kana(kJapaneseFont);
  ASSERT_TRUE(latin.IsOpen() && hangul.IsOpen() && kana.IsOpen());

  // In English the game shows its own texts (the keys of the translated
  // files) or the English file's wording for them.
  for (const TranslationPair& pair : korean.pairs) EXPECT_EQ(latin.Missing(pair.key), "") << pair.key;
  for (const TranslationPair& pair : english.pairs) EXPECT_EQ(latin.Missing(pair.text), "") << pair.text;

  for (const TranslationPair& pair : korean.pairs) EXPECT_EQ(hangul.Missing(pair.text), "") << pair.text;
  for (const TranslationPair& pair : japanese.pairs) EXPECT_EQ(kana.Missing(pair.text), "") << pair.text;
}

}  // namespace
