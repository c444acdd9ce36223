// strings.cpp — translated strings. The game's texts are written in English
// in the code; a translation file maps each English text to the language
// the host asked for. A text without a translation shows as written.
//
// The file is a run of double-quoted entries, key then translation; all
// bytes outside the quotes are ignored. Inside an entry a backslash and n
// is a line break, a backslash and any other character ends the entry's
// text there.
#include <cstring>

#include "resources/resources.h"
#include "shell/engine/engine.h"

namespace {

// One entry keeps up to this many bytes; a longer one is cut there.
constexpr int kEntryTextMax = kMaxLocalStringBytes - 1;

char g_localString[kMaxLocalStrings][kMaxLocalStringBytes];

// Collects one entry while the file is scanned.
struct EntryScan {
  int pos;
  bool stopped;   // a backslash escape ended the kept text
  bool escape;    // the previous byte was a backslash
  bool cut;       // the entry was longer than its buffer
};

void AppendEntryByte(char* entry, EntryScan* scan, char c) {
  if (scan->stopped) return;
  if (scan->pos == kEntryTextMax) {
    scan->cut = true;
    return;
  }
  entry[scan->pos++] = c;
}

// A cut entry ends on a whole character: a UTF-8 sequence the cut broke
// is dropped.
int WholeCharacters(const char* entry, int pos) {
  int start = pos;
  while (start > 0 && (static_cast<unsigned char>(entry[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return pos;
  const unsigned char lead = static_cast<unsigned char>(entry[start - 1]);
  if (lead < 0xC0) return pos;   // plain ASCII before the continuation bytes (or none)
  const int need = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : 2);
  return pos - (start - 1) >= need ? pos : start - 1;
}

// Scratch for the entry being read, so that entries past the table's end
// are still read through (and dropped) without touching the table.
char g_entryScratch[kMaxLocalStringBytes];

}  // namespace

int32_t g_localTextNum = 0;
bool g_isLocalText = false;

/*
==============
M_ParseLocalString

Replaces every entry with those of the translation text held in memory.
Entries beyond the table are dropped, with one log line. Returns the
number of entries kept.
==============
*/
int M_ParseLocalString(const uint8_t* bytes, long size) {
  for (auto& entry : g_localString) entry[0] = '\0';
  g_localTextNum = 0;
  g_isLocalText = true;
  if (bytes == nullptr) size = 0;

  bool inside = false;
  bool overflowLogged = false;
  bool cutLogged = false;
  EntryScan scan{};
  char* entry = g_entryScratch;

  for (long i = 0; i < size; ++i) {
    const char c = static_cast<char>(bytes[i]);

    if (!inside) {
      if (c != '"') continue;
      inside = true;
      scan = EntryScan{};
      entry = g_localTextNum < kMaxLocalStrings ? g_localString[g_localTextNum] : g_entryScratch;
      continue;
    }

    if (scan.escape) {
      scan.escape = false;
      if (c == 'n') {
        AppendEntryByte(entry, &scan, '\n');
      } else {
        scan.stopped = true;
      }
      continue;
    }
    if (c == '\\') {
      scan.escape = true;
      continue;
    }
    if (c != '"') {
      AppendEntryByte(entry, &scan, c);
      continue;
    }

    inside = false;
    if (scan.cut) {
      scan.pos = WholeCharacters(entry, scan.pos);
      if (!cutLogged) {
        Eng_Log("translation entry %d is longer than %d bytes; it is cut", g_localTextNum, kEntryTextMax);
        cutLogged = true;
      }
    }
    entry[scan.pos] = '\0';
    if (g_localTextNum < kMaxLocalStrings) {
      ++g_localTextNum;
    } else if (!overflowLogged) {
      Eng_Log("translation holds more than %d entries; the rest are ignored", kMaxLocalStrings);
      overflowLogged = true;
    }
  }

  // An entry still open at the end of the file is not kept.
  if (inside && entry != g_entryScratch) entry[0] = '\0';
  return g_localTextNum;
}

/*
==============
M_OpenLocalString

Reads a packaged translation file whole and replaces every entry. A missing
file reads as empty. Returns 1, or 0 for an empty name.
==============
*/
int M_OpenLocalString(const char* fileName) {
  if (fileName == nullptr || fileName[0] == '\0') return 0;

  long size = 0;
  unsigned char* bytes = Eng_ReadFile(fileName, &size);
  if (bytes == nullptr) Eng_Log("translation file missing: \"%s\"", fileName);

  M_ParseLocalString(bytes, size);
  Eng_FreeFile(bytes);
  Eng_LogDebug("M_OpenLocalString (%d)", g_localTextNum);
  return 1;
}

/*
==============
GetLocalString

The translation of the text, or the text itself. The first matching key
wins; a key in the last entry of an odd count maps to the empty text.
==============
*/
const char* GetLocalString(const char* text) {
  if (text == nullptr) return "";
  if (!g_isLocalText) return text;
  for (int k = 0; k < g_localTextNum; k += 2) {
    if (std::strcmp(g_localString[k], text) == 0) return k + 1 < kMaxLocalStrings ? g_localString[k + 1] : "";
  }
  return text;
}

/*
==============
GetLocalStringEntry

Entry i in file order; empty outside the entries read.
==============
*/
const char* GetLocalStringEntry(int i) {
  if (i < 0 || i >= g_localTextNum) return "";
  return g_localString[i];
}
