// fonts.cpp — which shipped font draws each face the game asks for.
//
// The game names its faces by their old file names; we ship free fonts
// under fonts/ and map the names here. A label whose text the Latin face
// cannot show (Hangul, kana, kanji) falls back to a face of the player's
// language: Nanum Gothic has Hangul and kana, VL PGothic has kana and kanji.
#include "shell/fonts.h"

#include "shell/engine/engine.h"

namespace {
constexpr const char* kDisplayFont = "fonts/GFSNeohellenicBold.otf";
constexpr const char* kJapaneseFont = "fonts/VL-PGothic-Regular.ttf";
constexpr const char* kKoreanFont = "fonts/NanumGothic.ttf";
}  // namespace

void InitFonts(int language) {
  Eng_SetFontAlias("LithosPro-Regular", kDisplayFont);
  Eng_SetFontAlias("fonts/LithosPro-Regular.otf", kDisplayFont);
  Eng_SetFontAlias("fonts/DroidSansJapanese.ttf", kJapaneseFont);
  Eng_SetFallbackFont(language == 2 ? kJapaneseFont : kKoreanFont);
}
