// enemy_looks.cpp — the enemy table's look columns, kept for the portrait
// painter.
#include "enemy_looks.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace screens {

namespace {

using nlohmann::json;

struct FamilyName {
  const char* name;
  Family family;
};

constexpr FamilyName kFamilyNames[] = {
    {"soldier", Family::Soldier}, {"axe", Family::Axe},         {"spear", Family::Spear},
    {"archer", Family::Archer},   {"shield", Family::Shield},   {"drummer", Family::Drummer},
    {"shaman", Family::Shaman},   {"bomber", Family::Bomber},   {"barricade", Family::Barricade},
    {"wolf", Family::Wolf},       {"under", Family::Under},     {"assassin", Family::Assassin},
    {"large", Family::Large},     {"giant", Family::Giant},
};
// The table and kFamilyCount have to grow together, or the build stops here.
static_assert(std::size(kFamilyNames) == kFamilyCount);

// A look's index is its enemy kind. Only the first count entries hold data that was read.
struct LookTable {
  EnemyLook looks[kMaxEnemyKinds];
  int count = 0;
};

// The one table that LoadEnemyLooks replaces and FindEnemyLook reads. It is built on the first
// call, with a count of 0.
LookTable& Looks() {
  static LookTable table;
  return table;
}

bool FamilyOfName(const std::string& name, Family* out) {
  for (const FamilyName& f : kFamilyNames) {
    if (name == f.name) {
      *out = f.family;
      return true;
    }
  }
  return false;
}

// One row's look; *why names the field that is wrong.
bool ReadLook(const json& row, EnemyLook* look, std::string* why) {
  // The order of the tests matters: the key must exist before it is indexed, and be a string
  // before get, which throws on another type.
  if (!row.contains("family") || !row["family"].is_string() ||
      !FamilyOfName(row["family"].get<std::string>(), &look->family)) {
    *why = "\"family\" is not one of the families";
    return false;
  }
  // A rank written as 1.0 is refused too, since JSON keeps it as a float and not an integer.
  if (!row.contains("rank") || !row["rank"].is_number_integer() || row["rank"].get<int>() < -1 ||
      row["rank"].get<int>() > 2) {
    *why = "\"rank\" is not -1, 0, 1 or 2";
    return false;
  }
  look->rank = row["rank"].get<int>();
  if (!row.contains("tint") || !row["tint"].is_string() || !ParseHexColour(row["tint"].get<std::string>(), &look->tint)) {
    *why = "\"tint\" is not \"#rrggbb\"";
    return false;
  }
  return true;
}

}  // namespace

bool LoadEnemyLooks(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot read";
    return false;
  }
  // The false turns off exceptions, so bad JSON comes back as a discarded value that the next test
  // catches; the true lets the table contain comments.
  const json doc = json::parse(in, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array()) {
    *error = path + ": not a table source (an object with a \"rows\" list)";
    return false;
  }
  const json& rows = doc["rows"];
  // The upper limit also keeps the loop below inside the fixed looks array.
  if (rows.empty() || rows.size() > static_cast<size_t>(kMaxEnemyKinds)) {
    *error = path + ": a table holds 1 to " + std::to_string(kMaxEnemyKinds) + " rows";
    return false;
  }
  // Rows go into a local table first, so an error in a late row cannot leave the shared one half
  // replaced.
  LookTable read;
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string why;
    // ReadLook sets why on each of its failures, so an empty why means the row was not an object.
    if (!rows[i].is_object() || !ReadLook(rows[i], &read.looks[i], &why)) {
      *error = path + ": row " + std::to_string(i) + ": " + (why.empty() ? "not an object" : why);
      return false;
    }
  }
  read.count = static_cast<int>(rows.size());
  // The copy overwrites the shared table in place: pointers handed out earlier by FindEnemyLook
  // stay valid but now show the new looks.
  Looks() = read;
  return true;
}

// The kind is the row's position in the "rows" list. Before a successful load count is 0, so every
// kind gives nullptr.
const EnemyLook* FindEnemyLook(int kind) {
  const LookTable& table = Looks();
  if (kind < 0 || kind >= table.count) return nullptr;
  return &table.looks[kind];
}

}  // namespace screens
