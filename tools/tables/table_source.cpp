// table_source.cpp — reading a unit table source and laying each row out
// at the offsets the game reads.
#include "table_source.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct Field {
  const char* name;
  size_t offset;
  bool required;
};

// The champion/troop row: 1-byte enabled flag, 95-byte name key, then
// 32-bit little-endian values.
const Field kHeroFields[] = {
    {"motion", 96, true},     {"pictureShift", 100, false}, {"class", 104, true},  {"hpBase", 112, true},
    {"hpPerLevel", 116, true}, {"attBase", 120, true},      {"attGrowth", 124, true}, {"defBase", 128, true},
    {"range", 132, true},     {"attSpd", 136, true},        {"speed", 140, true},  {"gold", 144, true},
    {"mp", 148, true},        {"delay", 152, true},         {"skillBase", 156, true}, {"extra", 160, false},
};

// The enemy row: 1-byte enabled flag, then 32-bit values from offset 52.
// "formation" is how the kind's waves enter (0 a rank of four, 1 a single
// body, 2 and more four bodies spread over the depth divided by it).
const Field kEnemyFields[] = {
    {"motion", 52, true},  {"pictureShift", 56, false}, {"goldDrop", 64, true},   {"class", 68, true},
    {"hp", 72, true},      {"range", 76, true},         {"att", 80, true},        {"attSpd", 84, true},
    {"speed", 88, true},   {"skillBase", 92, true},     {"formation", 96, false}, {"deathSound", 104, true},
    {"hurtSound", 108, true},
};

constexpr size_t kNameKeyOffset = 1;
constexpr size_t kNameKeySize = 95;

// "family" and "rank" describe the kind for the painters; the row layout has no place for them.
bool IsDescriptive(const std::string& key) {
  return key == "kind" || key == "about" || key == "enabled" || key == "name" || key == "family" || key == "rank";
}

bool WriteRow(TableKind kind, const json& src, Bytes* rec, std::string* error) {
  const Field* fields = kind == TableKind::Heroes ? kHeroFields : kEnemyFields;
  const size_t count = kind == TableKind::Heroes ? std::size(kHeroFields) : std::size(kEnemyFields);

  std::set<std::string> known;
  for (size_t i = 0; i < count; ++i) known.insert(fields[i].name);
  if (kind == TableKind::Heroes) known.insert("nameKey");
  for (auto it = src.begin(); it != src.end(); ++it) {
    if (!IsDescriptive(it.key()) && known.count(it.key()) == 0) {
      *error = "unknown field \"" + it.key() + "\"";
      return false;
    }
  }

  rec->assign(TableRowSize(kind), 0);
  const bool enabled = src.value("enabled", true);
  PutU8(rec, 0, enabled ? 1 : 0);
  if (kind == TableKind::Heroes) {
    const std::string key = src.value("nameKey", std::string());
    if (!PutStr(rec, kNameKeyOffset, kNameKeySize, key)) {
      *error = "name key too long";
      return false;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    const Field& f = fields[i];
    if (!src.contains(f.name)) {
      if (f.required && enabled) {
        *error = std::string("missing field \"") + f.name + "\"";
        return false;
      }
      continue;
    }
    const json& v = src[f.name];
    if (!v.is_number_integer()) {
      *error = std::string("field \"") + f.name + "\" is not a whole number";
      return false;
    }
    if (std::string(f.name) == "formation" && v.get<int32_t>() < 0) {
      *error = "field \"formation\" is 0 or more";
      return false;
    }
    PutI32(rec, f.offset, v.get<int32_t>());
  }
  return true;
}

}  // namespace

size_t TableRowSize(TableKind kind) { return kind == TableKind::Heroes ? kHeroRowSize : kEnemyRowSize; }

bool ReadTable(TableKind kind, const std::string& path, std::vector<Bytes>* rows, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  json doc = json::parse(in, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array()) {
    *error = path + ": not a table source (an object with a \"rows\" list)";
    return false;
  }
  const json& list = doc["rows"];
  if (list.empty() || list.size() > static_cast<size_t>(kMaxRows)) {
    *error = path + ": a table holds 1 to 64 rows";
    return false;
  }
  rows->clear();
  for (size_t i = 0; i < list.size(); ++i) {
    const json& src = list[i];
    if (!src.is_object() || !src.contains("kind") || src["kind"] != static_cast<int>(i)) {
      *error = path + ": row " + std::to_string(i) + " must name \"kind\": " + std::to_string(i);
      return false;
    }
    Bytes rec;
    std::string why;
    if (!WriteRow(kind, src, &rec, &why)) {
      *error = path + ": row " + std::to_string(i) + ": " + why;
      return false;
    }
    rows->push_back(rec);
  }
  return true;
}
