// popup_test.cpp — the confirmation popup: its answers, what it swallows,
// questions that lead to questions, and its two buttons.
#include <cstring>
#include <string>

#include "menus/menus.h"
#include "menus_fixture.h"
#include "render/render.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {

// Drives the confirmation popup with actions that count their calls and remember the answer. Press
// puts a key in swKey and hands it to KeySelect, which runs the yes or no action stored by
// OpenSelect; the action then closes the popup or asks something else. The counters are globals,
// so SetUp zeroes them before a case begins.
int g_yesCalls, g_noCalls, g_lastAnswer;

void CountYes(int answer) {
  ++g_yesCalls;
  g_lastAnswer = answer;
  // The action closes the popup itself; KeySelect leaves it open when no action does so.
  CloseSelect(answer);
}
void CountNo(int answer) {
  ++g_noCalls;
  g_lastAnswer = answer;
  CloseSelect(answer);
}
// Yes that turns into a second question, as "not enough gold" does.
void AskAgain(int) { OpenSelect("Insufficient war funds. I should get more funds.", CountYes, CountNo); }

class PopupTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    InitSelect();
    g_yesCalls = g_noCalls = 0;
    // Neither answer is -1, so a stale value cannot pass for a call.
    g_lastAnswer = -1;
  }
  static int Press(int key) {
    InitPlayFXFrame();
    swKey = key;
    return KeySelect();
  }
};

TEST_F(PopupTest, AnswersCallTheirActionsAndClose) {
  struct Case {
    int key;
    int yes, no, answer;
  };
  // Key 6 is yes and passes answer 1; key 5 is no and passes 0.
  const Case cases[] = {{6, 1, 0, 1}, {5, 0, 1, 0}};
  for (const Case& c : cases) {
    // Run again by hand for each row, so that counters and recorded effects start empty for the
    // second answer too.
    SetUp();
    OpenSelect("Get Fortune!!\nValue 50 Gold.", CountYes, CountNo);
    EXPECT_EQ(Press(c.key), 1) << c.key;
    EXPECT_EQ(g_yesCalls, c.yes) << c.key;
    EXPECT_EQ(g_noCalls, c.no) << c.key;
    EXPECT_EQ(g_lastAnswer, c.answer) << c.key;
    EXPECT_EQ(IsSelect(), 0) << c.key;
    EXPECT_EQ(SelMenu.yesAction, nullptr);
    EXPECT_EQ(SelMenu.text[0], '\0');
    EXPECT_FALSE(Effects().empty()) << "the answer clicks";
    EXPECT_EQ(Effects().back(), "32.ogg");
  }
}

TEST_F(PopupTest, OtherKeysAreSwallowedWhileOpenAndPassedWhenClosed) {
  EXPECT_EQ(Press(26), 0) << "a closed popup takes no key";
  OpenSelect("Restart?", CountYes, CountNo);
  for (int key : {3, 4, 7, 26, 34, 59}) {
    EXPECT_EQ(Press(key), 1) << key;
  }
  EXPECT_EQ(g_yesCalls + g_noCalls, 0);
  EXPECT_EQ(IsSelect(), 1);
}

TEST_F(PopupTest, AYesThatAsksAgainLeavesTheSecondQuestionShowing) {
  OpenSelect("Get Fortune!!\nValue 50 Gold.", AskAgain, CountNo);
  // The action opens the second question while the key is still being handled, so nothing may
  // close the popup after the action returns.
  Press(6);
  ASSERT_EQ(IsSelect(), 1);
  EXPECT_STREQ(SelMenu.text, "Insufficient war funds. I should get more funds.");
  Press(5);
  EXPECT_EQ(g_noCalls, 1);
  EXPECT_EQ(IsSelect(), 0);
}

TEST_F(PopupTest, ANewQuestionReplacesTheOpenOne) {
  OpenSelect("first", CountYes, CountYes);
  // Both answers of the second question count as no, so pressing yes shows whose actions were
  // kept.
  OpenSelect("second", CountNo, CountNo);
  EXPECT_STREQ(SelMenu.text, "second");
  Press(6);
  EXPECT_EQ(g_noCalls, 1);
  EXPECT_EQ(g_yesCalls, 0);
}

TEST_F(PopupTest, LongQuestionsAreCutToTheRecord) {
  const std::string longText(400, 'a');
  OpenSelect(longText.c_str(), CountYes, CountNo);
  // The 400 characters are longer than the record holds, and the text must still end with its
  // terminator at the limit.
  EXPECT_EQ(std::strlen(SelMenu.text), static_cast<size_t>(kSelectTextMax));
}

TEST_F(PopupTest, MissingActionsStillTakeTheKey) {
  OpenSelect("Exit?", nullptr, nullptr);
  EXPECT_EQ(Press(6), 1);
  EXPECT_EQ(IsSelect(), 1) << "nothing closed it";
  InitSelect();
  EXPECT_EQ(IsSelect(), 0);
}

TEST_F(PopupTest, CloseIsHeardInitIsSilent) {
  OpenSelect("q", CountYes, CountNo);
  // Resetting closes the popup without the click, whereas CloseSelect below plays it.
  InitSelect();
  EXPECT_TRUE(Effects().empty());
  OpenSelect("q", CountYes, CountNo);
  CloseSelect(0);
  EXPECT_EQ(Effects(), std::vector<std::string>{"32.ogg"});
}

const MBtnEntry* FindButton(int key) {
  for (const MBtnEntry& b : MBtn) {
    if (b.used && b.key == key) return &b;
  }
  return nullptr;
}

TEST_F(PopupTest, DrawsTheGuideAndTwoButtonsOnlyWhileOpen) {
  DrawSelect();
  EXPECT_EQ(Eng_DisplayCount(), 0);
  EXPECT_EQ(FindButton(5), nullptr);

  OpenSelect("Instant resurrection costs 200 Gold. Resurrect?", CountYes, CountNo);
  // Layer values set on purpose, so the checks below can tell that DrawSelect puts them back.
  g_ImageLayer = 3;
  g_TextLayer = 4;
  DrawSelect();
  const MBtnEntry* no = FindButton(5);
  const MBtnEntry* yes = FindButton(6);
  ASSERT_NE(no, nullptr);
  ASSERT_NE(yes, nullptr);
  EXPECT_EQ((std::vector<int>{no->x, no->y, no->w, no->h}), (std::vector<int>{172, 135, 40, 30}));
  EXPECT_EQ((std::vector<int>{yes->x, yes->y, yes->w, yes->h}), (std::vector<int>{268, 135, 44, 30}));
  EXPECT_EQ(g_ImageLayer, 3);
  EXPECT_EQ(g_TextLayer, 4);

  bool question = false;
  for (const EngDisplayItem& l : Labels()) {
    if (std::strcmp(l.label.text, SelMenu.text) == 0) question = true;
  }
  EXPECT_TRUE(question);
  for (const EngDisplayItem& s : Sprites()) EXPECT_GE(s.z, 99) << "the popup covers the screen";
}

TEST_F(PopupTest, ATapOnYesReachesTheYesAction) {
  OpenSelect("Restart?", CountYes, CountNo);
  DrawSelect();
  const MBtnEntry* yes = FindButton(6);
  ASSERT_NE(yes, nullptr);
  // The middle of the button: 268 + 44 / 2 = 290 across and 135 + 30 / 2 = 150 down.
  const int x = yes->x + yes->w / 2, y = yes->y + yes->h / 2;
  CheckMBtn(x, y, 1);
  // A tap takes two calls at the same point, phase 1 and then phase 3; the key is read from the
  // second.
  const int key = CheckMBtn(x, y, 3);
  EXPECT_EQ(key, 6);
  Press(key);
  EXPECT_EQ(g_yesCalls, 1);
}

}  // namespace
