// host_common.cpp — the part of the host that is the same whoever hosts the
// game: the build constants, the game's own record of whether the news
// banner shows, the exit handler the shell registers and the play-log text.
#include <cstdio>

#include "shell/host/host.h"
#include "shell/host/host_common.h"

bool isNoticeShown = false;

namespace {
HostExitHandler g_exitHandler = nullptr;
}  // namespace

void Host_SetExitHandler(HostExitHandler handler) { g_exitHandler = handler; }
HostExitHandler Host_ExitHandler() { return g_exitHandler; }

// The game answers whether the banner shows from its own flag, without
// asking the host.
int Notice_IsShow() { return isNoticeShown ? 1 : 0; }

std::string PlayLogText(int n, const char* text) {
  char prefix[16];
  std::snprintf(prefix, sizeof(prefix), "[%d]", n);
  std::string message = prefix;
  message += text ? text : "";
  return message;
}

int Utf8SequenceLength(const unsigned char* s) {
  const unsigned char c = s[0];
  int n = 0;
  unsigned int min = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  unsigned int code = c & (0x3F >> (n - 1));
  for (int i = 1; i < n; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (s[i] & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

const char* GetVersion() { return "V1.0.1"; }
int GetFlatform() { return 0; }
int GetMarket() { return 0; }
// One identity for every host, so a save moves between them.
const char* GetUDID() { return "DESKTOP1"; }
int IsConnectToNetwork() { return 0; }
