// dialogs.cpp — the desktop's yes/no question. The headless runner has no
// one to ask, so it logs the question and answers no.
#include <SDL.h>

#include "shell/engine/engine_internal.h"

int Eng_AskYesNo(const char* title, const char* message) {
  const eng::Backend& b = eng::g_backend;
  if (b.headless || !b.window) {
    Eng_LogDebug("question \"%s\": \"%s\" (answered no)", title ? title : "", message ? message : "");
    return 0;
  }
  const SDL_MessageBoxButtonData buttons[2] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
  };
  SDL_MessageBoxData data = {};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
  data.window = b.window;
  data.title = title ? title : "";
  data.message = message ? message : "";
  data.numbuttons = 2;
  data.buttons = buttons;
  int answer = 0;
  if (SDL_ShowMessageBox(&data, &answer) != 0) {
    Eng_Log("cannot ask \"%s\": %s", data.message, SDL_GetError());
    return 0;
  }
  return answer == 1 ? 1 : 0;
}
