// table_source.h — the readable sources of the unit tables and their rows
// as the game reads them.
//
// A source is a JSON object with "rows": a list of objects, one per kind in
// kind order, each naming its "kind" (which must equal its place in the
// list) and its fields by name. Unknown field names and missing required
// fields are errors, so a typing slip cannot quietly write a zero. An enemy
// row may name its "family" and "rank", written into the row's spare fields
// (offsets 60 and 100).
#pragma once

#include <string>
#include <vector>

#include "assetlib.h"

enum class TableKind { Heroes, Enemies };

constexpr size_t kHeroRowSize = 168;
constexpr size_t kEnemyRowSize = 112;
constexpr int kMaxRows = 64;

size_t TableRowSize(TableKind kind);

// Reads a source and writes its rows; false with a message on any fault.
bool ReadTable(TableKind kind, const std::string& path, std::vector<Bytes>* rows, std::string* error);
