// host_common.h — what every host implementation shares: the text of a
// play-log entry and the check for well-formed UTF-8 that both the desktop's
// JSON lines and the Java host's strings rely on.
#pragma once

#include <string>

#include "shell/host/host.h"

// The play-log text the host receives: "[n]text", an absent text counting
// as empty.
std::string PlayLogText(int n, const char* text);

// Length of the well-formed UTF-8 sequence of two to four bytes at s, 0 when
// there is none (an ASCII byte, a stray continuation byte, an overlong or
// surrogate form, or a sequence cut short by the end of the text).
int Utf8SequenceLength(const unsigned char* s);

// The handler registered with Host_SetExitHandler, or nullptr.
HostExitHandler Host_ExitHandler();
