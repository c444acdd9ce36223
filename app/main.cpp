// main.cpp — the desktop program. (Replaced by the real command line.)
#include <cstdio>

int main() {
  std::puts("zuruza");
  return 0;
}
