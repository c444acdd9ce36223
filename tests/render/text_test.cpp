// text_test.cpp — the three text calls: label boxes, alignments, fonts,
// translation, colour and the clipped description view.
#include <cstring>
#include <string>

#include "render/render.h"
#include "render_fixture.h"
#include "resources/resources.h"
#include "shell/host/host.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {

// Draws text with DrawText, DrawStr and DrawTextView and checks the label that lands on the
// display list, then checks the number texts of FormatLocalNumber. SetUp feeds a small translation
// table to the parser after the base set-up, and the tests look for its French values to see which
// calls translate. Label positions are centres of boxes, with y counted up from the bottom of the
// 320-high window, so most expected numbers differ from the arguments. Loops clear the display
// list before each draw because OnlyLabel expects exactly one label.
class TextTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The value of the third pair holds conversions that do not suit a number; the last test
    // expects it back unchanged.
    const char translations[] = "\"Yes\" = \"Oui\";\n\"Stage %d\" = \"Niveau %d !\";\n\"Odd %s\" = \"%s%n\";\n";
    // The length leaves out the terminating zero that sizeof counts.
    M_ParseLocalString(reinterpret_cast<const uint8_t*>(translations), sizeof(translations) - 1);
  }
  void TearDown() override {
    M_ParseLocalString(reinterpret_cast<const uint8_t*>(""), 0);
    RenderTest::TearDown();
  }

  // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
  // that returns one. With no label it hands back an empty one, and the test goes on to fail on
  // its fields.
  static EngLabel OnlyLabel() {
    const auto labels = Labels();
    EXPECT_EQ(labels.size(), 1u);
    return labels.empty() ? EngLabel{} : labels[0].label;
  }
};

TEST_F(TextTest, DrawTextAlignmentDigits) {
  struct Case {
    int alignment;
    int hAlign, vAlign;   // engine codes: 0 left / top, 1 centre, 2 right / bottom
  };
  // Units digit horizontal, tens digit vertical.
  const Case cases[] = {{21, 1, 2}, {22, 2, 2}, {0, 0, 1}, {12, 2, 0}, {11, 1, 0}, {1, 1, 1}, {35, 0, 1}};
  // Alignment 12 has units 2 for right and tens 1 for top. A digit other than 1 or 2 falls back to
  // left or to the vertical centre, so 35 gives the same as 0.
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    DrawText(10, 20, 200, 100, "Hello", 0, c.alignment);
    const EngLabel label = OnlyLabel();
    EXPECT_EQ(label.hAlign, c.hAlign) << "alignment " << c.alignment;
    EXPECT_EQ(label.vAlign, c.vAlign) << "alignment " << c.alignment;
  }
}

TEST_F(TextTest, DrawTextBoxHasItsTopLeftAtTheCall) {
  SetTextLayer(5);
  DrawText(10, 20, 200, 100, "Yes", 0, 0);
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  const EngLabel& label = labels[0].label;
  EXPECT_EQ(labels[0].z, 5);
  // The label is placed by the centre of its box: x is 10 + 200 / 2 = 110 and y is 320 - (20 + 100
  // / 2) = 250.
  EXPECT_FLOAT_EQ(label.x, 110);
  EXPECT_FLOAT_EQ(label.y, 250);
  EXPECT_FLOAT_EQ(label.boxW, 200);
  EXPECT_FLOAT_EQ(label.boxH, 100);
  EXPECT_FLOAT_EQ(label.size, 14);   // size 0 is the default
  EXPECT_STREQ(label.text, "Oui");
  EXPECT_STREQ(label.font, "fonts/LithosPro-Regular.otf");
}

TEST_F(TextTest, DrawTextAsksTheHostForTheLanguageEveryCall) {
  const struct {
    int language;
    const char* font;
  } cases[] = {{2, "fonts/DroidSansJapanese.ttf"}, {0, "fonts/LithosPro-Regular.otf"}, {1, "fonts/LithosPro-Regular.otf"}};
  for (const auto& c : cases) {
    // The language changes between draws with no other set-up in between, so a font remembered
    // from an earlier call would fail here.
    HostConfig config;
    config.languageCode = c.language;
    Host_Configure(config);
    Eng_RemoveAllChildren();
    DrawText(0, 0, 100, 20, "Yes", 13, 0);
    EXPECT_STREQ(OnlyLabel().font, c.font) << "language " << c.language;
    EXPECT_FLOAT_EQ(OnlyLabel().size, 13);
  }
  // The fixture's SetUp makes no Host_Configure call, so the language of the last case is replaced
  // here.
  Host_Configure(HostConfig{1, 0});
}

TEST_F(TextTest, DrawStrModes) {
  struct Case {
    int mode;
    const char* shown;
    int hAlign;
    float x;
    float boxW;
  };
  // Mode 0 shows the text untranslated in a box 200 wide; its centre is 150, so its left edge is
  // 150 - 100 = 50, the x of the call. The other modes translate and use a box of no width at x
  // itself, where the alignment alone decides to which side the text runs.
  const Case cases[] = {
      {0, "Yes", 0, 150, 200},    // plain: the text starts at x
      {16, "Yes", 0, 150, 200},   // only the low four bits count
      {1, "Oui", 1, 50, 0},
      {2, "Oui", 2, 50, 0},
      {3, "Oui", 0, 50, 0},
      {15, "Oui", 0, 50, 0},
  };
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    DrawStr(50, 40, "Yes", c.mode);
    const EngLabel label = OnlyLabel();
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    EXPECT_STREQ(label.text, c.shown);
    EXPECT_EQ(label.hAlign, c.hAlign);
    EXPECT_FLOAT_EQ(label.x, c.x);
    // The window height less the y of the call: 320 - 40.
    EXPECT_FLOAT_EQ(label.y, 280);
    EXPECT_FLOAT_EQ(label.boxW, c.boxW);
    EXPECT_FLOAT_EQ(label.boxH, 0);
    EXPECT_STREQ(label.font, "LithosPro-Regular");
    EXPECT_FLOAT_EQ(label.size, 14);
  }
}

TEST_F(TextTest, LabelColourIsTruncatedToBytes) {
  struct Case {
    float r, g, b;
    uint8_t er, eg, eb;
  };
  // Fractions are dropped, not rounded, so 12.9 gives 12. Values outside a byte stop at its ends:
  // 300 gives 255, where plain wrapping would give 44.
  const Case cases[] = {
      {255.0f, 255.0f, 255.0f, 255, 255, 255},
      {12.9f, 0.99f, 254.99f, 12, 0, 254},
      {-3.0f, 300.0f, 78.0f, 0, 255, 78},
  };
  for (const Case& c : cases) {
    Eng_RemoveAllChildren();
    SetFontColorRGB(c.r, c.g, c.b);
    DrawStr(0, 0, "x", 0);
    const EngLabel label = OnlyLabel();
    EXPECT_EQ(label.r, c.er);
    EXPECT_EQ(label.g, c.eg);
    EXPECT_EQ(label.b, c.eb);
  }
}

TEST_F(TextTest, TextViewIsClippedToItsBoxAndFollowsTheDrag) {
  DrawTextView(20, 100, 150, 60, "Yes", 12, 1);
  EngLabel label = OnlyLabel();
  EXPECT_STREQ(label.text, "Oui");
  EXPECT_STREQ(label.font, "LithosPro-Regular");
  EXPECT_FLOAT_EQ(label.boxW, 150);
  EXPECT_FLOAT_EQ(label.boxH, 120);   // twice the clip height
  EXPECT_EQ(label.hAlign, 1);
  EXPECT_EQ(label.vAlign, 0);
  // The middle of the box: 20 + 150 / 2.
  EXPECT_FLOAT_EQ(label.x, 95);
  EXPECT_FLOAT_EQ(label.y, 160);      // the box covers y 100..220, its top half shows
  EXPECT_TRUE(label.clip);
  EXPECT_FLOAT_EQ(label.clipX, 20);
  EXPECT_FLOAT_EQ(label.clipY, 160);  // 320 - 100 - 60, counted from the bottom
  EXPECT_FLOAT_EQ(label.clipW, 150);
  EXPECT_FLOAT_EQ(label.clipH, 60);

  Eng_RemoveAllChildren();
  mTouch.liveDragY = -30;             // finger dragged 30 up: the text moves up
  DrawTextView(20, 100, 150, 60, "Yes", 12, 1);
  label = OnlyLabel();
  // 160 + 30: label y counts upwards while the drag counts downwards, so the drag is subtracted.
  EXPECT_FLOAT_EQ(label.y, 190);
  EXPECT_FLOAT_EQ(label.clipY, 160);  // the window does not move
}

TEST_F(TextTest, TranslatedNumberTextIsNeverAFormat) {
  char out[64];
  FormatLocalNumber(out, sizeof(out), "Stage %d", 7);
  EXPECT_STREQ(out, "Niveau 7 !");
  // A translation holding other conversions is copied as it stands.
  FormatLocalNumber(out, sizeof(out), "Odd %s", 7);
  EXPECT_STREQ(out, "%s%n");
  // Text without a translation is used itself. Only the first %d takes the number, %% becomes a
  // single percent sign, and a second %d stays as text.
  FormatLocalNumber(out, sizeof(out), "Untranslated %d%% and %d", -12);
  EXPECT_STREQ(out, "Untranslated -12% and %d");
  // A short buffer is cut, never overrun.
  char tiny[6];
  // Filling the buffer first makes a missing terminator show: six bytes hold the five letters of
  // Nivea and the closing zero.
  std::memset(tiny, 'x', sizeof(tiny));
  FormatLocalNumber(tiny, sizeof(tiny), "Stage %d", 12345);
  EXPECT_STREQ(tiny, "Nivea");
}

}  // namespace
