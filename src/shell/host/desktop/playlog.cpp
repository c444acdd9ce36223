// playlog.cpp — the host's play log on the desktop: one JSON object a line
// in "playlog.jsonl" in the writable directory, so the log can be read by
// any tool line by line.
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/engine/engine.h"
#include "shell/host/host.h"
#include "shell/host/host_common.h"

namespace {
constexpr char kPlayLogName[] = "playlog.jsonl";
constexpr char kReplacement[] = "\\ufffd";   // for bytes that are not UTF-8

/*
==============
AppendJsonString

The text as a JSON string: quotes, backslashes and control characters
escaped, well-formed UTF-8 kept as it is, any other byte replaced.
==============
*/
void AppendJsonString(std::string* out, const char* text) {
  out->push_back('"');
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text ? text : "");
  while (*s) {
    const unsigned char c = *s;
    if (c == '"' || c == '\\') {
      out->push_back('\\');
      out->push_back(static_cast<char>(c));
      ++s;
    } else if (c < 0x20 || c == 0x7F) {
      char esc[8];
      std::snprintf(esc, sizeof(esc), "\\u%04x", c);
      out->append(esc);
      ++s;
    } else if (c < 0x80) {
      out->push_back(static_cast<char>(c));
      ++s;
    } else if (const int n = Utf8SequenceLength(s); n > 0) {
      out->append(reinterpret_cast<const char*>(s), static_cast<size_t>(n));
      s += n;
    } else {
      out->append(kReplacement);
      ++s;
    }
  }
  out->push_back('"');
}
}  // namespace

void UploadGS(int, int i1, int i2, int i3, int, int, int, int, const char* label, int n,
              const char* text) {
  const std::string message = PlayLogText(n, text);

  std::string line = "{\"time\":" + std::to_string(GetCurrentTime1970());
  line += ",\"values\":[0," + std::to_string(i1) + "," + std::to_string(i2) + "," +
          std::to_string(i3) + "],\"label\":";
  AppendJsonString(&line, label);
  line += ",\"text\":";
  AppendJsonString(&line, message.c_str());
  line += "}\n";

  const std::string path = std::string(Eng_WritablePath()) + kPlayLogName;
  FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) {
    Eng_Log("play log: cannot open %s", path.c_str());
    return;
  }
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
  Eng_LogDebug("play log: %s", label ? label : "");
}
