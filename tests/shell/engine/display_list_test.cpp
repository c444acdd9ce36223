// The layer's children: z order then insertion order, copied label texts,
// and one frame's children gone with the next.
#include <cstring>

#include "engine_fixture.h"

namespace {

using DisplayList = enginetest::HeadlessEngine;

TEST_F(DisplayList, DrawsByZThenInsertion) {
  const int zs[] = {2, 0, 1, 0, 2, -1};
  for (int i = 0; i < 6; ++i) {
    EngSprite s;
    s.srcX = i;  // tells the children apart
    Eng_AddSprite(s, zs[i]);
  }
  // Values are insertion indices by draw position. Item 5 has z -1 and comes first, items 1 and 3
  // share z 0 and keep their order, then item 2 at z 1, and items 0 and 4 at z 2.
  const int expected[] = {5, 1, 3, 2, 0, 4};
  ASSERT_EQ(Eng_DisplayCount(), 6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Eng_DisplayDrawIndex(k), expected[k]) << "draw position " << k;
  EXPECT_EQ(Eng_DisplayItem(0)->sprite.srcX, 0) << "items stay in insertion order";
  EXPECT_EQ(Eng_DisplayDrawIndex(6), -1);
}

TEST_F(DisplayList, LabelTextsAreCopied) {
  char text[16];
  std::strcpy(text, "Gate");
  char font[16];
  std::strcpy(font, "Serif");
  EngLabel l;
  l.text = text;
  l.font = font;
  Eng_AddLabel(l, 1);
  // Overwriting both buffers after the add shows that the list holds its own copies; a kept
  // pointer would now read XXXX and YYYY.
  std::strcpy(text, "XXXX");
  std::strcpy(font, "YYYY");
  ASSERT_EQ(Eng_DisplayCount(), 1);
  const EngDisplayItem* item = Eng_DisplayItem(0);
  EXPECT_TRUE(item->isLabel);
  EXPECT_STREQ(item->label.text, "Gate");
  EXPECT_STREQ(item->label.font, "Serif");
}

TEST_F(DisplayList, SpritesAndLabelsKeepTheirKindAndOrder) {
  EngSprite s;
  s.srcX = 7;
  Eng_AddSprite(s, 3);
  // This pointer is held across the two adds below, which must not move or change the child it
  // refers to.
  const EngDisplayItem* first = Eng_DisplayItem(0);
  ASSERT_NE(first, nullptr);
  EngLabel l;
  l.text = "Wave 2";
  Eng_AddLabel(l, 1);
  s.srcX = 9;
  Eng_AddSprite(s, 0);
  EXPECT_EQ(first->sprite.srcX, 7) << "a child read before more were added stays as it was";
  EXPECT_FALSE(first->isLabel);
  EXPECT_EQ(first->z, 3);
  const EngDisplayItem* label = Eng_DisplayItem(1);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isLabel);
  EXPECT_STREQ(label->label.text, "Wave 2");
  EXPECT_EQ(Eng_DisplayItem(2)->sprite.srcX, 9);
  // The typed accessors return null when the index holds the other kind, so a caller can test the
  // result instead of isLabel.
  EXPECT_EQ(Eng_DisplaySprite(1), nullptr);
  EXPECT_EQ(Eng_DisplayLabel(0), nullptr);
  ASSERT_NE(Eng_DisplayLabel(1), nullptr);
  EXPECT_STREQ(Eng_DisplayLabel(1)->text, "Wave 2");
  ASSERT_NE(Eng_DisplaySprite(2), nullptr);
  EXPECT_EQ(Eng_DisplaySprite(2)->srcX, 9);
  // The z values are 3, 1 and 0 in insertion order, so drawing runs backwards: item 2, item 1,
  // item 0.
  EXPECT_EQ(Eng_DisplayDrawIndex(0), 2) << "z order across both kinds";
  EXPECT_EQ(Eng_DisplayDrawIndex(1), 1);
  Eng_RemoveAllChildren();
  // Index 0 held a sprite in the frame before; putting a label there would expose a child
  // remembered from that frame.
  Eng_AddLabel(l, 0);
  EXPECT_TRUE(Eng_DisplayItem(0)->isLabel) << "a new frame's children are read afresh";
}

TEST_F(DisplayList, RemoveAllChildrenEmptiesTheFrame) {
  EngSprite s;
  for (int i = 0; i < 10; ++i) Eng_AddSprite(s, 0);
  Eng_RemoveAllChildren();
  EXPECT_EQ(Eng_DisplayCount(), 0);
  EXPECT_EQ(Eng_DisplayItem(0), nullptr);
}

TEST_F(DisplayList, AFullListDropsTheRestWithOneLogLine) {
  EngSprite s;
  // Far more than the list takes. The checks just bound the capacity between 2000 and 20000, so it
  // can be changed within that range, and the thousands of refused sprites must share one log
  // line.
  for (int i = 0; i < 20000; ++i) Eng_AddSprite(s, 0);
  EXPECT_LT(Eng_DisplayCount(), 20000);
  EXPECT_GT(Eng_DisplayCount(), 2000);
  int lines = 0;
  for (const std::string& line : enginetest::LogLines()) lines += line.find("display list full") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
