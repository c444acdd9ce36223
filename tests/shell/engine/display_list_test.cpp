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
  std::strcpy(text, "XXXX");
  std::strcpy(font, "YYYY");
  ASSERT_EQ(Eng_DisplayCount(), 1);
  const EngDisplayItem* item = Eng_DisplayItem(0);
  EXPECT_TRUE(item->isLabel);
  EXPECT_STREQ(item->label.text, "Gate");
  EXPECT_STREQ(item->label.font, "Serif");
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
  for (int i = 0; i < 20000; ++i) Eng_AddSprite(s, 0);
  EXPECT_LT(Eng_DisplayCount(), 20000);
  EXPECT_GT(Eng_DisplayCount(), 2000);
  int lines = 0;
  for (const std::string& line : enginetest::LogLines()) lines += line.find("display list full") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
