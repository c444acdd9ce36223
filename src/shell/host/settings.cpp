// settings.cpp — the desktop settings file: "key = value" lines, '#'
// comments, written whole through a temporary file.
#include "shell/host/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "shell/engine/engine.h"

namespace {
// Far beyond any settings file this game writes: a bigger one is not ours.
constexpr long kMaxSettingsBytes = 64 * 1024;
// Both window limits are passed to Whole as its range, and both fit an int, so its cast from long
// loses nothing.
constexpr long kMaxWindowPixels = 16384;
constexpr long kMaxWindowOffset = 100000;

// Carriage returns count as blanks because std::getline removes only the line feed, so a file with
// CRLF line ends parses the same. Text made of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// Reads a whole decimal number with an optional minus and leaves *out alone on failure. A plus
// sign, a blank or any trailing character is refused.
bool Whole(const std::string& text, long min, long max, int* out) {
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  // An empty text fails here, and so does a lone "-", where i is already 1 and the size is 1.
  if (i >= text.size() || text.size() > 12) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // strtol clamps a number too big for long instead of wrapping it, so the range check below still
  // refuses it.
  const long v = std::strtol(text.c_str(), nullptr, 10);
  if (v < min || v > max) return false;
  *out = static_cast<int>(v);
  return true;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a number. The halves are not trimmed, so "1280 x 720" is refused too. Both are parsed
// into locals first, so *w and *h change together or not at all.
bool Size(const std::string& text, int* w, int* h) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int a = 0, b = 0;
  if (!Whole(text.substr(0, x), 1, kMaxWindowPixels, &a) || !Whole(text.substr(x + 1), 1, kMaxWindowPixels, &b)) {
    return false;
  }
  *w = a;
  *h = b;
  return true;
}

// The words are matched exactly, so "On" is refused.
bool Switch(const std::string& text, bool* out) {
  if (text == "on" || text == "yes" || text == "true" || text == "1") *out = true;
  else if (text == "off" || text == "no" || text == "false" || text == "0") *out = false;
  else return false;
  return true;
}

bool Language(const std::string& text, int* code) {
  if (text == "ko") *code = 0;
  else if (text == "en") *code = 1;
  else if (text == "ja") *code = 2;
  else return false;
  return true;
}

// The inverse of Language. The nullptr for any other code, such as -1, makes Settings_Format leave
// the line out.
const char* LanguageName(int code) {
  switch (code) {
    case 0: return "ko";
    case 1: return "en";
    case 2: return "ja";
    default: return nullptr;
  }
}

// One "key = value" line; false when the key is ours and the value is bad.
bool ApplyLine(const std::string& key, const std::string& value, DesktopSettings* s) {
  if (key == "window-size") return Size(value, &s->windowW, &s->windowH);
  if (key == "window-position") {
    const size_t comma = value.find(',');
    int x = 0, y = 0;
    // Unlike the size, each part is trimmed, so "10, 20" is accepted, and negative offsets pass.
    if (comma == std::string::npos || !Whole(Trim(value.substr(0, comma)), -kMaxWindowOffset, kMaxWindowOffset, &x) ||
        !Whole(Trim(value.substr(comma + 1)), -kMaxWindowOffset, kMaxWindowOffset, &y)) {
      return false;
    }
    // A flag is needed because 0,0 is a valid position and cannot mean "not kept".
    s->havePosition = true;
    s->windowX = x;
    s->windowY = y;
    return true;
  }
  if (key == "fullscreen") return Switch(value, &s->fullscreen);
  if (key == "sound") return Switch(value, &s->soundOn);
  if (key == "language") return Language(value, &s->languageCode);
  return true;   // a key of a later version: skipped
}
}  // namespace

std::string Settings_Path() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG directory is ignored, as desktops do: only absolute paths count.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zuruza/settings.ini";
  const char* home = std::getenv("HOME");
  // A relative HOME is passed over as well. With the empty path, Settings_Load gives the defaults
  // and Settings_Save returns -1.
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/zuruza/settings.ini";
  return "";
}

// Works on a local copy that starts from the defaults and replaces *out as a whole at the end.
// When a key is repeated, the last good line wins.
int Settings_Parse(const std::string& text, DesktopSettings* out) {
  DesktopSettings s;
  int refused = 0;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t hash = line.find('#');
    // The cut is made at the first '#' wherever it stands, so "sound = off # quiet" becomes "sound
    // = off", and no value can contain that character.
    if (hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    // Section headings are tolerated and do not count as refused.
    if (line.empty() || line[0] == '[') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      ++refused;
      continue;
    }
    // Putting the copy back keeps a refused line from leaving a half-applied setting, whatever
    // ApplyLine wrote before failing. A good value from an earlier line survives.
    DesktopSettings before = s;
    if (!ApplyLine(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), &s)) {
      s = before;
      ++refused;
    }
  }
  *out = s;
  return refused;
}

std::string Settings_Format(const DesktopSettings& s) {
  std::string text = "# zuruza settings, written by the game\n";
  char line[96];
  if (s.windowW > 0 && s.windowH > 0) {
    std::snprintf(line, sizeof(line), "window-size = %dx%d\n", s.windowW, s.windowH);
    text += line;
  }
  if (s.havePosition) {
    std::snprintf(line, sizeof(line), "window-position = %d,%d\n", s.windowX, s.windowY);
    text += line;
  }
  text += std::string("fullscreen = ") + (s.fullscreen ? "on" : "off") + "\n";
  text += std::string("sound = ") + (s.soundOn ? "on" : "off") + "\n";
  if (const char* lang = LanguageName(s.languageCode)) text += std::string("language = ") + lang + "\n";
  return text;
}

bool Settings_Load(const std::string& path, DesktopSettings* out) {
  *out = DesktopSettings{};
  if (path.empty()) return true;
  // O_NONBLOCK keeps the open from hanging when the path is a FIFO with no writer; the S_ISREG
  // check below then refuses it.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is the normal state before the first save, so it is no failure and is not
    // logged.
    if (errno == ENOENT) return true;
    Eng_Log("settings %s not read: %s; the defaults are used", path.c_str(), std::strerror(errno));
    return false;
  }
  struct stat st {};
  // Checking the descriptor rather than the path means the file examined is the very one that is
  // read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxSettingsBytes) {
    close(fd);
    Eng_Log("settings %s not read: not a settings file; the defaults are used", path.c_str());
    return false;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // The file may grow after fstat, so the limit is enforced again while reading.
    if (text.size() > static_cast<size_t>(kMaxSettingsBytes)) break;
  }
  close(fd);
  if (text.find('\0') != std::string::npos || text.size() > static_cast<size_t>(kMaxSettingsBytes)) {
    Eng_Log("settings %s not read: not a settings file; the defaults are used", path.c_str());
    return false;
  }
  const int refused = Settings_Parse(text, out);
  if (refused > 0) Eng_Log("settings %s: %d damaged line(s) skipped", path.c_str(), refused);
  // On false, *out still holds the settings from the good lines.
  return refused == 0;
}

namespace {
// Makes every missing directory of path's parent, mode 0700 as the config
// directory should be.
bool MakeParents(const std::string& path) {
  // Starting at 1 skips the root slash. For "/a/b/settings.ini" this makes "/a" and then "/a/b";
  // the file name has no slash after it and is left alone.
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] != '/') continue;
    const std::string dir = path.substr(0, i);
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}
}  // namespace

int Settings_Save(const std::string& path, const DesktopSettings& s) {
  if (path.empty()) return -1;
  if (!MakeParents(path)) {
    Eng_Log("settings not written: cannot make the directory of %s: %s", path.c_str(), std::strerror(errno));
    return -1;
  }
  // The temporary file sits in the same directory because rename can replace a file in one step
  // only within a file system.
  const std::string temp = path + ".new";
  FILE* f = std::fopen(temp.c_str(), "w");
  if (f == nullptr) {
    Eng_Log("settings not written: cannot create %s: %s", temp.c_str(), std::strerror(errno));
    return -1;
  }
  const std::string text = Settings_Format(s);
  const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Sync and close run even after a short write, so the stream is not leaked, and both come before
  // the rename so that their errors can still stop it.
  const bool synced = Eng_SyncFile(f) == 0;
  const bool closed = std::fclose(f) == 0;
  // The rename is tried only when every earlier step succeeded; otherwise the old settings file
  // stays untouched and the temporary one is removed.
  if (!wrote || !synced || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    Eng_Log("settings not written to %s: %s", path.c_str(), std::strerror(errno));
    std::remove(temp.c_str());
    return -1;
  }
  return 0;
}
