// input_script.cpp — input scripts: plain text, one event a line, replayed
// through the engine's input queue at the frames they name. Compound events
// (tap, drag, pinch) are spread over the frames they take.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "app/app.h"

namespace {
constexpr double kMaxCoordinate = 100000.0;
constexpr long kMaxFrame = 1000000000L;
constexpr long kMaxSpan = 100000L;

bool ParseNumber(const std::string& text, double* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return false;
  *out = v;
  return true;
}

ScriptEvent Touch(long frame, int phase, float x, float y) {
  ScriptEvent e;
  e.frame = frame;
  e.kind = ScriptEvent::kTouch;
  e.phase = phase;
  e.count = 1;
  e.touches[0] = {x, y};
  return e;
}

// Two fingers side by side, d apart, centred on (cx, cy).
ScriptEvent Pinch(long frame, int phase, float cx, float cy, float d) {
  ScriptEvent e = Touch(frame, phase, cx - d / 2, cy);
  e.count = 2;
  e.touches[1] = {cx + d / 2, cy};
  return e;
}

float Lerp(double a, double b, long k, long n) {
  return static_cast<float>(a + (b - a) * static_cast<double>(k) / static_cast<double>(n));
}

// The events one line makes: a drag or a pinch over n frames makes n + 2.
// The words are those of a line already known to hold a frame and a name.
long EventsOfLine(const std::vector<std::string>& w) {
  const std::string& name = w[1];
  if (name == "tap") return 2;
  if ((name == "drag" || name == "pinch") && w.size() == 7) {
    long n = 0;
    if (ParseWholeNumber(w[6], 1, kMaxSpan, &n)) return n + 2;
  }
  return 1;
}

// One line's words after the frame number, as events; false with *why set
// when the line is not an event.
bool ParseEvent(long f, const std::vector<std::string>& w, std::vector<ScriptEvent>* out,
                std::string* why) {
  const std::string& name = w[1];
  const size_t args = w.size() - 2;
  double v[5] = {};
  auto numbers = [&](size_t n) {
    if (args != n) {
      *why = "'" + name + "' takes " + std::to_string(n) + " values, not " + std::to_string(args);
      return false;
    }
    for (size_t i = 0; i < n; ++i) {
      if (!ParseNumber(w[2 + i], &v[i])) {
        *why = "bad number '" + w[2 + i] + "'";
        return false;
      }
    }
    return true;
  };
  auto span = [&](size_t i, long* frames) {
    if (!ParseWholeNumber(w[2 + i], 1, kMaxSpan, frames)) {
      *why = "bad frame count '" + w[2 + i] + "' (1 or more)";
      return false;
    }
    return true;
  };
  const auto x = [&](int i) { return static_cast<float>(v[i]); };

  if (name == "touch-down" || name == "touch-move" || name == "touch-up") {
    // One finger, or two: the first and the second in the order they went down.
    if (!numbers(args == 4 ? 4 : 2)) return false;
    const int phase = name == "touch-down" ? kEngTouchBegan : (name == "touch-move" ? kEngTouchMoved : kEngTouchEnded);
    ScriptEvent e = Touch(f, phase, x(0), x(1));
    if (args == 4) {
      e.count = 2;
      e.touches[1] = {x(2), x(3)};
    }
    out->push_back(e);
  } else if (name == "focus" || name == "window") {
    const std::string what = args == 1 ? w[2] : "";
    ScriptEvent e;
    e.frame = f;
    e.kind = ScriptEvent::kWindow;
    if (name == "focus" && what == "lost") e.window = kEngInputFocusLost;
    else if (name == "focus" && what == "gained") e.window = kEngInputFocusGained;
    else if (name == "window" && what == "minimised") e.window = kEngInputMinimised;
    else if (name == "window" && what == "restored") e.window = kEngInputRestored;
    else {
      *why = name == "focus" ? "'focus' takes lost or gained" : "'window' takes minimised or restored";
      return false;
    }
    out->push_back(e);
  } else if (name == "tap") {
    if (!numbers(2)) return false;
    out->push_back(Touch(f, kEngTouchBegan, x(0), x(1)));
    out->push_back(Touch(f + 1, kEngTouchEnded, x(0), x(1)));
  } else if (name == "drag") {
    long n = 0;
    if (!numbers(5) || !span(4, &n)) return false;
    out->push_back(Touch(f, kEngTouchBegan, x(0), x(1)));
    for (long k = 1; k <= n; ++k) out->push_back(Touch(f + k, kEngTouchMoved, Lerp(v[0], v[2], k, n), Lerp(v[1], v[3], k, n)));
    out->push_back(Touch(f + n, kEngTouchEnded, x(2), x(3)));
  } else if (name == "pinch") {
    long n = 0;
    if (!numbers(5) || !span(4, &n)) return false;
    if (v[2] < 0 || v[3] < 0) {
      *why = "finger distances cannot be negative";
      return false;
    }
    out->push_back(Pinch(f, kEngTouchBegan, x(0), x(1), x(2)));
    for (long k = 1; k <= n; ++k) out->push_back(Pinch(f + k, kEngTouchMoved, x(0), x(1), Lerp(v[2], v[3], k, n)));
    out->push_back(Pinch(f + n, kEngTouchEnded, x(0), x(1), x(3)));
  } else if (name == "key") {
    if (args != 1) {
      *why = "'key' takes one of back, space or a single character";
      return false;
    }
    ScriptEvent e;
    e.frame = f;
    e.kind = ScriptEvent::kKey;
    const std::string& k = w[2];
    if (k == "back") {
      e.kind = ScriptEvent::kBack;
    } else if (k == "space") {
      e.key = kEngKeySpace;
      e.ch = ' ';
    } else if (k.size() == 1 && k[0] > ' ' && k[0] < 0x7F) {
      e.key = kEngKeyChar;
      e.ch = k[0];
    } else {
      *why = "unknown key '" + k + "' (back, space or a single character)";
      return false;
    }
    out->push_back(e);
  } else {
    *why = "unknown event '" + name + "'";
    return false;
  }
  return true;
}
}  // namespace

bool ParseInputScript(const std::string& text, const std::string& name,
                      std::vector<ScriptEvent>* events, std::string* error, long* seed) {
  std::vector<ScriptEvent> parsed;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;

    std::string why;
    long frame = 0;
    if (w[0] == "seed") {
      // The random seed the recorded run started with.
      long value = 0;
      if (w.size() != 2 || !ParseWholeNumber(w[1], 0, kMaxRandomSeed, &value)) {
        why = "'seed' takes one whole number from 0 to " + std::to_string(kMaxRandomSeed);
      } else if (seed != nullptr) {
        *seed = value;
      }
    } else if (!ParseWholeNumber(w[0], 0, kMaxFrame, &frame)) {
      why = "bad frame number '" + w[0] + "'";
    } else if (w.size() < 2) {
      why = "missing event after the frame number";
    } else if (static_cast<long>(parsed.size()) + EventsOfLine(w) > kMaxScriptEvents) {
      why = "the script makes more than " + std::to_string(kMaxScriptEvents) + " events";
    } else {
      ParseEvent(frame, w, &parsed, &why);
    }
    if (!why.empty()) {
      *error = name + ":" + std::to_string(number) + ": " + why;
      return false;
    }
  }
  std::stable_sort(parsed.begin(), parsed.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  *events = std::move(parsed);
  return true;
}

bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>* events, std::string* error, long* seed) {
  // Opened without waiting, so a pipe with no writer is refused rather than
  // waited on; only a regular file is a script.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *error = path + ": cannot open the input script: " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    *error = path + ": the input script is not a regular file";
    return false;
  }
  // Read at most one byte past the limit: enough to tell the file is too
  // long, whatever size it claims.
  std::string text;
  char buffer[65536];
  bool failed = false;
  while (text.size() <= static_cast<size_t>(kMaxScriptBytes)) {
    const ssize_t n = read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  const int readErrno = errno;
  close(fd);
  if (failed) {
    *error = path + ": cannot read the input script: " + std::strerror(readErrno);
    return false;
  }
  if (text.size() > static_cast<size_t>(kMaxScriptBytes)) {
    *error = path + ": the input script is longer than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  return ParseInputScript(text, path, events, error, seed);
}

void SeedRandom(long seed) {
  unsigned short state[3] = {static_cast<unsigned short>(seed & 0xFFFF), static_cast<unsigned short>((seed >> 16) & 0xFFFF),
                             static_cast<unsigned short>((seed >> 32) & 0xFFFF)};
  seed48(state);
}

namespace {
std::vector<ScriptEvent> g_events;
size_t g_next = 0;

void Inject(const ScriptEvent& e) {
  switch (e.kind) {
    case ScriptEvent::kTouch: Eng_InjectTouches(e.phase, e.touches, e.count); break;
    case ScriptEvent::kKey: Eng_InjectKey(e.key, e.ch); break;
    case ScriptEvent::kBack: Eng_InjectBack(); break;
    case ScriptEvent::kWindow: Eng_InjectWindowEvent(e.window); break;
  }
}

// Queues every event due at or before the start of frame `frame`.
void InjectDue(long frame) {
  while (g_next < g_events.size() && g_events[g_next].frame <= frame) Inject(g_events[g_next++]);
}
}  // namespace

void ScriptPlayer_Start(std::vector<ScriptEvent> events) {
  g_events = std::move(events);
  g_next = 0;
  InjectDue(0);
}

// Called while frame `framesRun` runs: what is queued now arrives at the
// start of the next frame, after framesRun + 1 frames.
void ScriptPlayer_Frame(long framesRun) { InjectDue(framesRun + 1); }
