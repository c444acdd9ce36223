// hero_menu_fixture.h — the champion menu over the built data: a new game's
// progress, the champion table and motions, every shared picture set
// loaded, and helpers that run the menu's frames and press its buttons.
#pragma once

#include <string>

#include "menus/menus_fixture.h"

class HeroMenuTest : public MenusTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One frame of state 11, drawn afresh (the button registry refilled).
  void Frame();
  // Frames until the page has slid in and the curtain is open.
  void Settle();
  // A release on a button of the last drawn frame.
  void Press(int key);
  // The gold set to exactly this amount.
  static void SetGold(int gold);
  // Whether the last drawn frame registered a button with this key.
  static bool HasButton(int key);
};
