// main.cpp — zuruza-tables heroes|enemies SOURCE.json OUT: writes a unit
// table's rows back to back, the table that becomes resource 4 of play.mot
// (heroes) or menu.mot (enemies).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "table_source.h"

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "heroes") != 0 && std::strcmp(argv[1], "enemies") != 0)) {
    std::fprintf(stderr, "usage: zuruza-tables heroes|enemies SOURCE.json OUT\n");
    return 2;
  }
  const TableKind kind = std::strcmp(argv[1], "heroes") == 0 ? TableKind::Heroes : TableKind::Enemies;
  std::vector<Bytes> rows;
  std::string error;
  if (!ReadTable(kind, argv[2], &rows, &error)) {
    std::fprintf(stderr, "zuruza-tables: %s\n", error.c_str());
    return 1;
  }
  Bytes table;
  if (!WriteRecordTable(rows, TableRowSize(kind), &table) || !WriteFileBytes(argv[3], table)) {
    std::fprintf(stderr, "zuruza-tables: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
