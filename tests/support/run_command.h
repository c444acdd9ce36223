// run_command.h — running a program of the build (or a tool of the machine)
// from a test: its exit code and everything it printed.
#pragma once

#include <string>

struct CommandRun {
  int exitCode = -1;     // -1 when it could not run or did not exit
  std::string output;    // stdout and stderr together
};

// Runs a shell command line with stderr joined to stdout.
CommandRun RunCommand(const std::string& command);
// True when the shell finds the named program.
bool HaveCommand(const char* name);
// A word quoted for the shell, whatever it holds.
std::string ShellQuote(const std::string& word);
