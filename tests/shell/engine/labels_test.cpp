// Labels: font names resolved under the data directory, the fallback face
// for texts the font cannot show, box layout, clipping, colour, and the cache
// that keeps unchanged labels from being rasterised every frame.
#include <string>

#include "engine_fixture.h"

namespace {

class Labels : public enginetest::HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    Eng_Shutdown();
    StartEngine(200, 200);
    if (!InstallFont(enginetest::kLatinFont, "fonts/Latin.otf") ||
        !InstallFont(enginetest::kHangulFont, "fonts/Hangul.ttf")) {
      GTEST_SKIP() << "system fonts missing";
    }
    Eng_SetFontAlias("LithosPro-Regular", "fonts/Latin.otf");
  }

  static EngLabel Label(const char* text, float x, float y) {
    EngLabel l;
    l.text = text;
    l.font = "LithosPro-Regular";
    l.size = 20;
    l.r = l.g = l.b = 255;
    l.x = x;
    l.y = y;
    return l;
  }

  // Renders one label alone and returns where its pixels are.
  Box Render(const EngLabel& l) {
    Eng_RemoveAllChildren();
    Eng_AddLabel(l, 0);
    EXPECT_EQ(Eng_RenderOffscreen(), 0);
    return LitBox(0, 0, 200, 200);
  }

  // A digest of the whole render, to compare two renders: lit pixels and a
  // position-weighted sum of their grey levels.
  static std::string Picture() {
    long lit = 0;
    unsigned long long sum = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        uint8_t c[4] = {};
        Eng_OffscreenPixel(x, y, c);
        lit += c[0] > 0;
        sum = sum * 31 + c[0] / 32;
      }
    }
    return std::to_string(lit) + ":" + std::to_string(sum);
  }
};

TEST_F(Labels, UnchangedLabelIsRasterisedOnce) {
  EngLabel l = Label("Gate", 100, 100);
  const long before = Eng_LabelRasterCount();
  for (int frame = 0; frame < 5; ++frame) Render(l);
  EXPECT_EQ(Eng_LabelRasterCount() - before, 1);

  l.r = 10;  // colour and opacity are applied when drawing, not baked in
  l.opacity = 100;
  l.x = 40;
  Render(l);
  EXPECT_EQ(Eng_LabelRasterCount() - before, 1);

  l.text = "Gates";
  Render(l);
  l.size = 30;
  Render(l);
  l.hAlign = 1;
  Render(l);
  EXPECT_EQ(Eng_LabelRasterCount() - before, 4);
}

TEST_F(Labels, CacheOffRasterisesEveryTimeAndIdleEntriesAreDropped) {
  EngLabel l = Label("Gate", 100, 100);
  Eng_SetLabelCacheEnabled(false);
  long before = Eng_LabelRasterCount();
  for (int frame = 0; frame < 3; ++frame) Render(l);
  EXPECT_EQ(Eng_LabelRasterCount() - before, 3);

  Eng_SetLabelCacheEnabled(true);
  before = Eng_LabelRasterCount();
  Render(l);
  EngLabel other = Label("Other", 100, 100);
  for (int frame = 0; frame < 20; ++frame) Render(other);
  Render(l);
  EXPECT_EQ(Eng_LabelRasterCount() - before, 3) << "a label unused for 20 frames is rasterised again";
}

TEST_F(Labels, FontNamesResolveUnderTheDataDirectory) {
  const Box byAlias = Render(Label("Gate", 100, 100));
  EXPECT_GT(byAlias.lit, 0);

  EngLabel byFile = Label("Gate", 100, 100);
  byFile.font = "fonts/Latin.otf";
  EXPECT_EQ(Render(byFile).lit, byAlias.lit) << "a file name is used as it stands";

  EngLabel unknown = Label("Gate", 100, 100);
  unknown.font = "fonts/NotShipped.otf";
  EXPECT_EQ(Render(unknown).lit, byAlias.lit) << "an unknown name falls back to the first alias";

  EngLabel face = Label("Gate", 100, 100);
  face.font = "Latin";  // a face name found in the fonts folder
  EXPECT_EQ(Render(face).lit, byAlias.lit);

  EngLabel escaping = Label("Gate", 100, 100);
  escaping.font = "../../etc/fonts/x.ttf";
  EXPECT_EQ(Render(escaping).lit, byAlias.lit);
}

TEST_F(Labels, FaceNameResolvesWithoutAnAlias) {
  Eng_Shutdown();
  StartEngine(200, 200);
  ASSERT_TRUE(InstallFont(enginetest::kLatinFont, "fonts/LithosPro-Regular.otf"));
  EXPECT_GT(Render(Label("Gate", 100, 100)).lit, 0);
}

TEST_F(Labels, NoFontAtAllLogsOnceAndDrawsNothing) {
  Eng_Shutdown();
  StartEngine(200, 200);
  EngLabel l = Label("Gate", 100, 100);
  EXPECT_EQ(Render(l).lit, 0);
  EXPECT_EQ(Render(l).lit, 0);
  int lines = 0;
  for (const std::string& line : enginetest::LogLines()) lines += line.find("LithosPro-Regular") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(Labels, TextTheFontLacksUsesTheFallbackFont) {
  const char* korean = "\xEC\x84\xB1\xEB\xAC\xB8";  // two Hangul syllables
  EngLabel direct = Label(korean, 100, 100);
  direct.font = "fonts/Hangul.ttf";
  Render(direct);
  const std::string wanted = Picture();

  EngLabel asked = Label(korean, 100, 100);  // the Latin face has no Hangul
  Render(asked);
  EXPECT_NE(Picture(), wanted) << "without a fallback the Latin face draws its own boxes";

  Eng_SetFallbackFont("fonts/Hangul.ttf");
  Render(asked);
  EXPECT_EQ(Picture(), wanted);

  // Latin text keeps its own face even with a fallback set.
  EngLabel latin = Label("Gate", 100, 100);
  Render(latin);
  const std::string withFallback = Picture();
  Eng_SetFallbackFont("");
  Render(latin);
  EXPECT_EQ(Picture(), withFallback);
}

struct AlignCase {
  int hAlign, vAlign;
  bool nearLeft, nearTop;
};

TEST_F(Labels, AlignmentPlacesTextInsideTheBox) {
  // Box 160 x 100 centred at (100, 100): pixels x 20..180, y 50..150.
  const AlignCase cases[] = {{0, 0, true, true}, {2, 2, false, false}, {0, 2, true, false}, {2, 0, false, true}};
  for (const AlignCase& c : cases) {
    EngLabel l = Label("Hi", 100, 100);
    l.boxW = 160;
    l.boxH = 100;
    l.hAlign = c.hAlign;
    l.vAlign = c.vAlign;
    const Box b = Render(l);
    ASSERT_GT(b.lit, 0);
    EXPECT_GE(b.x, 20);
    EXPECT_LE(b.x + b.w, 180);
    EXPECT_EQ(b.x < 60, c.nearLeft) << "h " << c.hAlign << " x " << b.x;
    EXPECT_EQ(b.y < 100, c.nearTop) << "v " << c.vAlign << " y " << b.y;
  }
  EngLabel centred = Label("Hi", 100, 100);
  centred.boxW = 160;
  centred.boxH = 100;
  centred.hAlign = 1;
  centred.vAlign = 1;
  const Box b = Render(centred);
  EXPECT_NEAR(b.x + b.w / 2, 100, 4);
  EXPECT_NEAR(b.y + b.h / 2, 100, 8);
}

TEST_F(Labels, BoxWidthWrapsAndBoxHeightCuts) {
  const char* text = "one two three four five six seven eight nine ten";
  EngLabel l = Label(text, 100, 100);
  l.boxW = 80;
  const Box wrapped = Render(l);
  EXPECT_LE(wrapped.w, 80);
  EXPECT_GT(wrapped.h, 60) << "several lines";

  l.boxH = 30;  // pixels y 85..115
  const Box cut = Render(l);
  EXPECT_GE(cut.y, 85);
  EXPECT_LE(cut.y + cut.h, 115);
}

TEST_F(Labels, ClipRectangleLimitsTheLabel) {
  EngLabel l = Label("Gate Gate Gate", 100, 100);
  const Box whole = Render(l);
  ASSERT_GT(whole.w, 40);
  l.clip = true;
  l.clipX = 0;
  l.clipY = 0;
  l.clipW = 100;  // the left half of the window, y up from the bottom
  l.clipH = 200;
  const Box left = Render(l);
  EXPECT_GT(left.lit, 0);
  EXPECT_LE(left.x + left.w, 100);
  EXPECT_LT(left.lit, whole.lit);
}

TEST_F(Labels, ColourAndDesignScale) {
  EngLabel l = Label("Gate", 100, 100);
  l.r = 255;
  l.g = 0;
  l.b = 0;
  Render(l);
  bool sawRed = false;
  for (int y = 80; y < 120; ++y) {
    for (int x = 60; x < 140; ++x) {
      uint8_t c[4];
      Eng_OffscreenPixel(x, y, c);
      EXPECT_EQ(c[1], 0);
      sawRed |= c[0] > 200;
    }
  }
  EXPECT_TRUE(sawRed);

  // Half the design size on the same surface: the text is drawn twice as big.
  l.r = l.g = l.b = 255;
  const Box small = Render(l);
  Eng_SetDesignResolution(100, 100);
  l.x = 50;
  l.y = 50;
  const Box big = Render(l);
  EXPECT_NEAR(big.w, 2 * small.w, 4);
}

}  // namespace
