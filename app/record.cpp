// record.cpp — the recorder: every input event the game receives, as the
// input script line that replays it at the same frame, so a run can be sent
// and watched again. Events a handler made from another event (the tap a
// desktop key stands for) are left out: replaying the first makes them again.
#include <cstdio>
#include <string>

#include "app/app.h"

namespace {
FILE* g_file = nullptr;
bool g_buffered = false;   // a temporary file, saved by F9

std::string Number(float v) {
  char text[32];
  // Nine significant digits bring a float back exactly.
  std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(v));
  return text;
}

void Observe(long frame, const EngInputEvent& e) {
  if (g_file == nullptr || e.derived) return;
  const std::string line = Recorder_FormatEvent(frame, e);
  if (!line.empty()) std::fprintf(g_file, "%s\n", line.c_str());
}

bool Begin(FILE* f, long seed) {
  g_file = f;
  std::fprintf(g_file, "# zuruza input script: replay with zuruza --input FILE\nseed %ld\n", seed);
  Eng_SetInputObserver(Observe);
  return true;
}
}  // namespace

std::string Recorder_FormatEvent(long frame, const EngInputEvent& e) {
  std::string head = std::to_string(frame) + " ";
  switch (e.kind) {
    case kEngTouchBegan:
    case kEngTouchMoved:
    case kEngTouchEnded: {
      if (e.n <= 0 || e.touches == nullptr) return "";
      const char* name = e.kind == kEngTouchBegan ? "touch-down" : e.kind == kEngTouchMoved ? "touch-move" : "touch-up";
      std::string line = head + name;
      const int fingers = e.n >= 2 ? 2 : 1;
      for (int i = 0; i < fingers; ++i) {
        line += ' ';
        line += Number(e.touches[i].x);
        line += ' ';
        line += Number(e.touches[i].y);
      }
      return line;
    }
    case kEngInputKey:
      if (e.key == kEngKeySpace) return head + "key space";
      if (e.key == kEngKeyChar && e.ch > ' ' && e.ch < 0x7F && e.ch != '#') return head + "key " + std::string(1, e.ch);
      return "";
    case kEngInputBack: return head + "key back";
    case kEngInputFocusLost: return head + "focus lost";
    case kEngInputFocusGained: return head + "focus gained";
    case kEngInputMinimised: return head + "window minimised";
    case kEngInputRestored: return head + "window restored";
    default: return "";
  }
}

bool Recorder_Start(const std::string& path, long seed, std::string* error) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) {
    *error = "cannot write the recording " + path;
    return false;
  }
  g_buffered = false;
  return Begin(f, seed);
}

bool Recorder_StartBuffer(long seed) {
  FILE* f = std::tmpfile();
  if (f == nullptr) return false;
  g_buffered = true;
  return Begin(f, seed);
}

bool Recorder_SaveTo(const std::string& path) {
  if (g_file == nullptr) return false;
  std::fflush(g_file);
  const long end = std::ftell(g_file);
  FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr || end < 0) {
    if (out != nullptr) std::fclose(out);
    return false;
  }
  std::rewind(g_file);
  char buffer[8192];
  long left = end;
  bool ok = true;
  while (left > 0 && ok) {
    const size_t want = left < static_cast<long>(sizeof(buffer)) ? static_cast<size_t>(left) : sizeof(buffer);
    const size_t got = std::fread(buffer, 1, want, g_file);
    ok = got == want && std::fwrite(buffer, 1, got, out) == got;
    left -= static_cast<long>(got);
  }
  std::fseek(g_file, end, SEEK_SET);
  std::fprintf(out, "# saved at frame %ld\n", Eng_FrameCount());
  ok = std::fclose(out) == 0 && ok;
  return ok;
}

void Recorder_Finish(long framesRun) {
  if (g_file == nullptr) return;
  Eng_SetInputObserver(nullptr);
  if (!g_buffered) std::fprintf(g_file, "# the run ended after %ld frames\n", framesRun);
  if (std::fclose(g_file) != 0 && !g_buffered) Eng_Log("the recording could not be completed");
  g_file = nullptr;
}
