// registry.cpp — the table of painters by name, filled by the painter
// files' static registrations before main runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "painter.h"

namespace {

constexpr int kMaxPainters = 256;

struct PainterEntry {
  const char* name;
  PainterFn fn;
};

// A function-local table, so registrations from any file's static
// initialisers find it ready whatever the link order. A duplicate name or
// a full table stops the program at once: both are mistakes in the code.
PainterEntry* Table(int** count) {
  static PainterEntry table[kMaxPainters];
  static int used = 0;
  *count = &used;
  return table;
}

std::string& Failure() {
  static std::string failure;
  return failure;
}

}  // namespace

void RegisterPainter(const char* name, PainterFn fn) {
  int* count;
  PainterEntry* table = Table(&count);
  for (int i = 0; i < *count; i++) {
    if (std::strcmp(table[i].name, name) == 0) {
      // Two painters under one name would make the art depend on link order.
      std::fprintf(stderr, "zuruza-assets: painter \"%s\" registered twice\n", name);
      std::abort();
    }
  }
  if (*count >= kMaxPainters) {
    std::fprintf(stderr, "zuruza-assets: more than %d painters\n", kMaxPainters);
    std::abort();
  }
  table[(*count)++] = {name, fn};
}

PainterFn FindPainter(const char* name) {
  int* count;
  PainterEntry* table = Table(&count);
  for (int i = 0; i < *count; i++) {
    if (std::strcmp(table[i].name, name) == 0) return table[i].fn;
  }
  return nullptr;
}

void PaintFail(const std::string& why) {
  if (Failure().empty()) Failure() = why.empty() ? "painter failed" : why;
}

bool TakePaintFailure(std::string* why) {
  if (Failure().empty()) return false;
  *why = Failure();
  Failure().clear();
  return true;
}
