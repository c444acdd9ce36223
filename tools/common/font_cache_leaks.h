// font_cache_leaks.h — under the debug build's leak checker: fontconfig and
// cairo keep their caches until exit on purpose; only our own leaks should
// count. Include this from the one file of a tool that holds its main().
#pragma once

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\nleak:libpixman-1.so\nleak:libfreetype.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
