// keys.cpp — desktop keys for the battle: the number keys press the skill
// slots, Q W E R T the troop slots, Z X C the item slots and Space the
// pause button. A key is a tap on the button it stands for, so it works
// exactly when and as that button does.
#include <cctype>

#include "app/app.h"
#include "render/button_keys.h"
#include "shell/shell.h"
#include "shell/touch.h"

namespace {

int IndexIn(const char* row, char ch) {
  for (int i = 0; row[i] != '\0'; ++i) {
    if (row[i] == ch) return i;
  }
  return -1;
}

}  // namespace

int DesktopKeyButton(EngKey key, char ch, int state) {
  if (key == kEngKeySpace) return state == GS_PLAY || state == GS_PAUSE ? KEY_PAUSE : 0;
  if (key != kEngKeyChar || state != GS_PLAY) return 0;
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  int i = IndexIn("12345", c);
  if (i >= 0) return KEY_SKILL_SLOT + i;
  i = IndexIn("qwert", c);
  if (i >= 0) return KEY_TROOP_SLOT + i;
  i = IndexIn("zxc", c);
  if (i >= 0) return KEY_ITEM_SLOT + i;
  return 0;
}

void DesktopKey(EngKey key, char ch) {
  const int button = DesktopKeyButton(key, ch, g.state);
  if (button == 0) return;
  for (const MBtnEntry& b : MBtn) {
    if (!b.used || b.key != button) continue;
    const EngTouch t{static_cast<float>(b.x) + static_cast<float>(b.w) / 2.0f,
                     static_cast<float>(b.y) + static_cast<float>(b.h) / 2.0f};
    Eng_InjectTouches(kEngTouchBegan, &t, 1);
    Eng_InjectTouches(kEngTouchEnded, &t, 1);
    return;
  }
}
