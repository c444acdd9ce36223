// test_log.h — sinks for the engine's log lines in tests: one that drops
// them (fixture files that are missing on purpose) and one that keeps them
// for the assertions that look for a line.
#pragma once

#include <string>
#include <vector>

// Drops every line.
void QuietLog(const char* line);
// Appends every line to the captured log.
void CaptureLog(const char* line);

// Lines captured since the last clear.
std::vector<std::string>& CapturedLog();
void ClearCapturedLog();
// Captured lines that contain the text.
int CapturedLinesWith(const std::string& text);
bool CapturedLogHas(const std::string& text);
