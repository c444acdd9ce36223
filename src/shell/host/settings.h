// settings.h — the desktop's small settings file: the window's size,
// position and full-screen state, the sound setting and the language, kept
// in the per-user config directory ($XDG_CONFIG_HOME/zuruza/settings.ini,
// else ~/.config/zuruza/settings.ini). Read at start, written on change.
// A damaged file never stops the game: what cannot be read is left at its
// default, with one log line.
#pragma once

#include <string>

struct DesktopSettings {
  int windowW = 0, windowH = 0;   // 0: not kept
  bool havePosition = false;
  int windowX = 0, windowY = 0;
  bool fullscreen = false;
  bool soundOn = true;
  int languageCode = -1;          // -1: not kept; 0 Korean, 1 English, 2 Japanese
};

// The settings file's path; "" when neither XDG_CONFIG_HOME nor HOME is set.
std::string Settings_Path();
// Parses the text of a settings file. Unknown keys are skipped; a bad value
// leaves its setting at the default. Returns the number of lines refused.
int Settings_Parse(const std::string& text, DesktopSettings* out);
std::string Settings_Format(const DesktopSettings& s);
// Reads the file at path into *out (defaults when missing or damaged).
// Returns false when the file exists but had to be refused in part or whole.
bool Settings_Load(const std::string& path, DesktopSettings* out);
// Writes through a temporary file and a rename, so a crash leaves the old
// file or the new one. Returns 0 on success, -1 (with a log line) on failure.
int Settings_Save(const std::string& path, const DesktopSettings& s);
