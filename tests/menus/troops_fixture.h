// troops_fixture.h — the troops page over the build's data: a fresh game with
// the troop table, the page's pictures and the motions of its bodies, and
// helpers to press its buttons and to draw its frames.
#pragma once

#include "menus_fixture.h"

class TroopsTest : public MenusTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Gold set to exactly this amount.
  static void SetGold(int amount);
  // A key released on the page, as the screen state's key function gets it.
  static void Press(int key);
  // One frame of screen state 12 with a fresh button registry.
  static void Frame();
  // 1 when the last drawn frame registered a button with this key.
  static bool HasButton(int key);
};
