// test_log.cpp — see test_log.h.
#include "support/test_log.h"

namespace {
// Keeps the captured lines in one function-local list that the functions below share, built on
// first use so that it is ready even during static initialisation.
std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

void QuietLog(const char*) {}

void CaptureLog(const char* line) { Lines().emplace_back(line); }

std::vector<std::string>& CapturedLog() { return Lines(); }

void ClearCapturedLog() { Lines().clear(); }

// Counts lines, not occurrences: a line holding the text twice adds one.
int CapturedLinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : Lines()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

bool CapturedLogHas(const std::string& text) { return CapturedLinesWith(text) > 0; }
