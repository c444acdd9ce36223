// parse_args.h — the program's options parsed from a list of words, as main
// gets them, with the program's name put first.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"

namespace apptest {

inline bool ParseArgs(std::vector<std::string> args, AppOptions* o, std::string* error) {
  std::vector<char*> argv;
  static char program[] = "zuruza";
  argv.push_back(program);
  for (std::string& a : args) argv.push_back(a.data());
  return ParseAppOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

}  // namespace apptest
