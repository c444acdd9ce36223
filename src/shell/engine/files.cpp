// files.cpp — packaged files under the data directory and the writable
// directory. Packaged names are the game's own relative names: an absolute
// name or one that climbs out with ".." is refused, so no name can reach a
// file outside the data the game ships with.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

char g_writable[kPathCap + 2];  // the save directory and its separator

bool IsSafeRelativeName(const char* name) {
  if (!name || !name[0]) return false;
  if (name[0] == '/' || name[0] == '\\') return false;
  if (std::strchr(name, ':')) return false;  // drive letters and URLs
  // Refuse ".." as a whole path component, with either separator.
  const char* p = name;
  while (*p) {
    const char* end = p;
    while (*end && *end != '/' && *end != '\\') ++end;
    if (end - p == 2 && p[0] == '.' && p[1] == '.') return false;
    p = *end ? end + 1 : end;
  }
  return true;
}

// mkdir -p, for the writable directory.
void MakeDirs(const char* path) {
  char buf[kPathCap];
  std::snprintf(buf, sizeof(buf), "%s", path);
  for (char* p = buf + 1; *p; ++p) {
    if (*p != '/') continue;
    *p = '\0';
    mkdir(buf, 0755);
    *p = '/';
  }
  mkdir(buf, 0755);
}

}  // namespace

bool ResolveDataPath(const char* name, char* out, int cap) {
  if (!IsSafeRelativeName(name)) {
    Eng_Log("refused file name outside the data directory: \"%s\"", name ? name : "(null)");
    return false;
  }
  const char* dir = g_backend.dataDir[0] ? g_backend.dataDir : ".";
  const size_t dirLen = std::strlen(dir);
  const bool slash = dirLen > 0 && dir[dirLen - 1] == '/';
  const int n = std::snprintf(out, static_cast<size_t>(cap), "%s%s%s", dir, slash ? "" : "/", name);
  if (n <= 0 || n >= cap) {
    Eng_Log("path of the packaged file \"%s\" is too long", name);
    return false;
  }
  return true;
}

bool DataFileExists(const char* name) {
  char path[kPathCap];
  if (!ResolveDataPath(name, path, sizeof(path))) return false;
  struct stat st {};
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace eng

int Eng_FullPath(const char* name, char* out, int cap) {
  if (!out || cap <= 0) return 0;
  char path[eng::kPathCap];
  if (!eng::ResolveDataPath(name, path, sizeof(path))) {
    out[0] = '\0';
    return 0;
  }
  const int len = static_cast<int>(std::strlen(path));
  if (len >= cap) {
    out[0] = '\0';
    return 0;
  }
  std::memcpy(out, path, static_cast<size_t>(len) + 1);
  return len;
}

unsigned char* Eng_ReadFile(const char* name, long* size) {
  if (size) *size = 0;
  char path[eng::kPathCap];
  if (!eng::ResolveDataPath(name, path, sizeof(path))) return nullptr;
  FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  unsigned char* data = nullptr;
  long length = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
  if (length >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
    data = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (data && std::fread(data, 1, static_cast<size_t>(length), f) != static_cast<size_t>(length)) {
      std::free(data);
      data = nullptr;
    }
  }
  std::fclose(f);
  if (!data) {
    Eng_Log("cannot read \"%s\"", path);
    return nullptr;
  }
  data[length] = 0;  // text readers may treat the buffer as a C string
  if (size) *size = length;
  return data;
}

void Eng_FreeFile(unsigned char* data) { std::free(data); }

const char* Eng_WritablePath() {
  const char* dir = eng::g_backend.saveDir;
  if (!dir[0]) return Eng_DefaultUserDir();
  const size_t len = std::strlen(dir);
  const bool slash = dir[len - 1] == '/';
  std::snprintf(eng::g_writable, sizeof(eng::g_writable), "%s%s", dir, slash ? "" : "/");
  eng::MakeDirs(dir);
  return eng::g_writable;
}

// ---------------------------------------------------------------------------
// Crash-safe replacement in the writable directory
// ---------------------------------------------------------------------------

namespace eng {
namespace {

bool IsPlainWritableName(const char* name) {
  if (!name || !name[0]) return false;
  return !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..");
}

bool WritablePath(const char* name, char* out, size_t cap) {
  if (!IsPlainWritableName(name)) {
    Eng_Log("refused writable file name \"%s\"", name ? name : "(null)");
    return false;
  }
  const int n = std::snprintf(out, cap, "%s%s", Eng_WritablePath(), name);
  return n > 0 && static_cast<size_t>(n) < cap;
}

// A rename is on the disk only once the directory holding it is.
void SyncWritableDir() {
  const int fd = open(Eng_WritablePath(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The old file becomes `keep` while staying where it is: a link under a
// scratch name, renamed over `keep` in one step.
bool LinkAside(const char* toPath, const char* keepPath) {
  char scratch[kPathCap];
  const int n = std::snprintf(scratch, sizeof(scratch), "%s.link", keepPath);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof(scratch)) return false;
  unlink(scratch);
  if (link(toPath, scratch) != 0) return false;
  if (std::rename(scratch, keepPath) != 0) {
    unlink(scratch);
    return false;
  }
  return true;
}

}  // namespace
}  // namespace eng

int Eng_SyncFile(FILE* stream) {
  if (!stream) return -1;
  if (std::fflush(stream) != 0) return -1;
  return fsync(fileno(stream)) == 0 ? 0 : -1;
}

int Eng_ReplaceWritableFile(const char* from, const char* to, const char* keep) {
  char fromPath[eng::kPathCap], toPath[eng::kPathCap], keepPath[eng::kPathCap];
  if (!eng::WritablePath(from, fromPath, sizeof(fromPath)) || !eng::WritablePath(to, toPath, sizeof(toPath))) return -1;
  if (keep && eng::WritablePath(keep, keepPath, sizeof(keepPath))) {
    struct stat st {};
    if (stat(toPath, &st) == 0 && !eng::LinkAside(toPath, keepPath)) std::rename(toPath, keepPath);
  }
  if (std::rename(fromPath, toPath) != 0) {
    Eng_Log("cannot move \"%s\" to \"%s\": %s", from, to, std::strerror(errno));
    return -1;
  }
  eng::SyncWritableDir();
  eng::Files_Replaced();
  return 0;
}

int Eng_RenameWritableFile(const char* from, const char* to) {
  char fromPath[eng::kPathCap], toPath[eng::kPathCap];
  if (!eng::WritablePath(from, fromPath, sizeof(fromPath)) || !eng::WritablePath(to, toPath, sizeof(toPath))) return -1;
  return std::rename(fromPath, toPath) == 0 ? 0 : -1;
}
