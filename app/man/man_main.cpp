// man_main.cpp — writes the manual page zuruza(6) from the program's own
// option table, so the page and --help never tell different stories.
#include "app/app.h"

int main() {
  PrintManPage(ZURUZA_VERSION);
  return 0;
}
