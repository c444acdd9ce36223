// user_dir.cpp — where the desktop keeps the player's files: SDL's per-user
// directory for the game.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {
char g_userDir[kPathCap] = {};
}  // namespace

// A desktop disk needs nothing beyond the rename and the directory sync.
void Files_Replaced() {}

}  // namespace eng

const char* Eng_DefaultUserDir() {
  if (!eng::g_userDir[0]) {
    char* pref = SDL_GetPrefPath("zuruza", "zuruza");
    if (!pref) Eng_Log("no per-user directory (%s); using the current directory", SDL_GetError());
    // A path cut to fit would name another directory.
    if (pref && std::strlen(pref) > static_cast<size_t>(kEngMaxDirLength)) {
      Eng_Log("per-user directory path of %zu bytes is too long; using the current directory", std::strlen(pref));
      SDL_free(pref);
      pref = nullptr;
    }
    if (pref) {
      std::snprintf(eng::g_userDir, sizeof(eng::g_userDir), "%s", pref);
      SDL_free(pref);
    } else {
      std::snprintf(eng::g_userDir, sizeof(eng::g_userDir), "./");
    }
  }
  return eng::g_userDir;
}

