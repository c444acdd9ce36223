// map_source.cpp — reading and checking a battle map source.
#include "map_source.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// Every battle map covers 960 x 720 pixels in 16-pixel cells.
constexpr int kColumns = 60;
constexpr int kRows = 45;
constexpr int kMaxDepthCells = 63;   // six bits of a cell byte

// Keeps the path and the error target of one load together. Fail returns false on every call, so
// "return r.Fail(...)" both writes the message and ends the calling check. The path is held by
// reference and must outlive the Reader.
struct Reader {
  const std::string& path;
  std::string* error;
  bool Fail(const std::string& where, const std::string& what) const {
    *error = path + ": " + where + ": " + what;
    return false;
  }
};

// Writes the outputs only for an array of exactly two integers; 2.0 is a float to the parser and
// is refused. The array and size tests come first so that j[0] and j[1] exist when they are read.
bool ReadPair(const nlohmann::json& j, int* a, int* b) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) return false;
  *a = j[0].get<int>();
  *b = j[1].get<int>();
  return true;
}

// Turns the legend into a lookup table, then appends one byte per character to layout->tiles, row
// after row. ReadLayout must have set columns and rows before the call, because both are checked
// against here; a good 60 x 45 layer yields 2700 bytes.
bool ReadTiles(const Reader& r, const std::string& where, const nlohmann::json& j, MapLayout* layout) {
  // A missing legend becomes an empty object, so the first tile character then fails as not in the
  // legend.
  const nlohmann::json legend = j.value("legend", nlohmann::json::object());
  if (!legend.is_object()) return r.Fail(where, "\"legend\" must map characters to tile numbers");
  std::map<char, uint8_t> tileOf;
  for (const auto& [key, value] : legend.items()) {
    // The key size counts bytes, so a non-ASCII character, which takes two or more bytes in UTF-8,
    // is refused. Tile rows are measured in bytes too, which keeps one byte equal to one cell.
    if (key.size() != 1 || !value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 255)
      return r.Fail(where, "legend entry \"" + key + "\" must be one character naming a tile 0..255");
    tileOf[key[0]] = static_cast<uint8_t>(value.get<int>());
  }

  if (!j.contains("tiles") || !j["tiles"].is_array() || j["tiles"].size() != static_cast<size_t>(layout->rows))
    return r.Fail(where, "\"tiles\" must hold " + std::to_string(layout->rows) + " rows");
  for (size_t row = 0; row < j["tiles"].size(); row++) {
    const nlohmann::json& line = j["tiles"][row];
    if (!line.is_string() || line.get<std::string>().size() != static_cast<size_t>(layout->columns))
      return r.Fail(where, "tile row " + std::to_string(row) + " must be " + std::to_string(layout->columns) +
                               " characters");
    for (const char c : line.get<std::string>()) {
      const auto it = tileOf.find(c);
      if (it == tileOf.end())
        return r.Fail(where, "tile row " + std::to_string(row) + ": '" + std::string(1, c) + "' is not in the legend");
      layout->tiles.push_back(it->second);
    }
  }
  return true;
}

bool ReadRecord(const Reader& r, const std::string& where, const nlohmann::json& j, ScriptRecord* rec) {
  static const std::map<std::string, int> kKinds = {{"settings", 0}, {"floor", 1}, {"hole", 2}, {"wall", 3}};
  if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string() || !kKinds.count(j["kind"].get<std::string>()))
    return r.Fail(where, "\"kind\" must be settings, floor, hole or wall");
  rec->kind = kKinds.at(j["kind"].get<std::string>());

  // Settings return before the rectangle checks, so their column, row and size stay 0 and are
  // written to the container that way.
  if (rec->kind == 0) {
    if (!j.contains("type") || !j["type"].is_number_integer() || j["type"].get<int>() < 0 || j["type"].get<int>() > 255)
      return r.Fail(where, "settings need a map \"type\" 0..255");
    rec->args = {static_cast<uint8_t>(j["type"].get<int>())};
    return true;
  }

  if (!j.contains("at") || !ReadPair(j["at"], &rec->col, &rec->row) || !j.contains("size") ||
      !ReadPair(j["size"], &rec->w, &rec->h))
    return r.Fail(where, "a rectangle needs \"at\": [column, row] and \"size\": [columns, rows]");
  // The sums are exclusive ends: column 50 with width 10 reaches 60 and fits, width 11 does not.
  if (rec->col < 0 || rec->row < 0 || rec->w < 1 || rec->h < 1 || rec->col + rec->w > kColumns ||
      rec->row + rec->h > kRows)
    return r.Fail(where, "the rectangle leaves the 60 x 45 grid");
  if (!j.contains("depth") || !j["depth"].is_number_integer())
    return r.Fail(where, "a rectangle needs the \"depth\" of its top row in cells");
  const int depth = j["depth"].get<int>();
  // The bottom row is the deepest, at depth + h - 1. Depth 19 over 45 rows ends at 63 and passes;
  // depth 20 ends at 64 and is refused.
  if (depth < 0 || depth + rec->h - 1 > kMaxDepthCells)
    return r.Fail(where, "depths " + std::to_string(depth) + ".." + std::to_string(depth + rec->h - 1) +
                             " do not fit a cell (0.." + std::to_string(kMaxDepthCells) + ")");
  rec->args = {static_cast<uint8_t>(depth)};
  return true;
}

// Reads the name first because the later messages quote it. A failure can leave the layout half
// filled, so the caller passes a local one and drops it.
bool ReadLayout(const Reader& r, const nlohmann::json& j, MapLayout* layout) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return r.Fail("layouts", "a layout needs a \"name\"");
  layout->name = j["name"].get<std::string>();
  const std::string where = "layout \"" + layout->name + "\"";
  if (!j.contains("size") || !ReadPair(j["size"], &layout->columns, &layout->rows) || layout->columns != kColumns ||
      layout->rows != kRows)
    return r.Fail(where, "\"size\" must be [60, 45]: every battle map is 960 x 720 pixels in 16-pixel cells");
  if (!ReadTiles(r, where, j, layout)) return false;

  if (!j.contains("script") || !j["script"].is_array()) return r.Fail(where, "no \"script\" array");
  // The writer stores the record count in a single byte, where 256 would wrap to 0.
  if (j["script"].size() > 255) return r.Fail(where, "a script holds at most 255 records");
  for (size_t i = 0; i < j["script"].size(); i++) {
    ScriptRecord rec;
    if (!ReadRecord(r, where + " script record " + std::to_string(i), j["script"][i], &rec)) return false;
    layout->script.push_back(std::move(rec));
  }
  return true;
}

}  // namespace

// Collects everything in a local MapSource and moves it to *out as the last step, so a failed load
// leaves *out as it was. Layouts are read before maps because each map entry is resolved by layout
// name through baseOf.
bool LoadMapSource(const std::string& path, MapSource* out, std::string* error) {
  Reader r{path, error};
  std::ifstream in(path);
  if (!in) return r.Fail("file", "cannot open");
  // With exceptions switched off, a syntax error gives a discarded value, which the next check
  // turns into a message.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return r.Fail("file", "not a JSON object");

  MapSource src;
  src.path = path;
  if (!root.contains("file") || !root["file"].is_string()) return r.Fail("file", "no \"file\" name");
  src.file = root["file"].get<std::string>();
  // Five characters is the shortest name with something before the extension: "a.mix" passes,
  // ".mix" does not. Testing the length first also keeps size() - 4 from wrapping around on a
  // short name.
  if (src.file.size() < 5 || src.file.substr(src.file.size() - 4) != ".mix" ||
      src.file.find('/') != std::string::npos)
    return r.Fail("file", "\"file\" must be a plain name ending in .mix");

  if (!root.contains("layouts") || !root["layouts"].is_array() || root["layouts"].empty())
    return r.Fail("layouts", "\"layouts\" must be a non-empty array");
  std::map<std::string, int> baseOf;
  for (const nlohmann::json& jl : root["layouts"]) {
    MapLayout layout;
    if (!ReadLayout(r, jl, &layout)) return false;
    // The number is taken before the push_back, so it equals the layout's index in src.layouts.
    // emplace does not replace an existing name, and its false result reveals the duplicate.
    if (!baseOf.emplace(layout.name, static_cast<int>(src.layouts.size())).second)
      return r.Fail("layout \"" + layout.name + "\"", "duplicate name");
    src.layouts.push_back(std::move(layout));
  }
  // One index entry plus two per layout: 127 layouts make 255 entries, 128 would make 257.
  if (2 * src.layouts.size() + 1 > 255) return r.Fail("layouts", "a container holds at most 127 layouts");

  if (!root.contains("maps") || !root["maps"].is_array() || root["maps"].empty())
    return r.Fail("maps", "\"maps\" must be a non-empty array");
  for (size_t i = 0; i < root["maps"].size(); i++) {
    const nlohmann::json& jm = root["maps"][i];
    const std::string where = "maps entry " + std::to_string(i);
    // Requiring the number to equal the position rules out gaps and repeats, so bases[i] is the
    // base of map i.
    if (!jm.is_object() || !jm.contains("map") || !jm["map"].is_number_integer() ||
        jm["map"].get<int>() != static_cast<int>(i))
      return r.Fail(where, "maps must be listed in order as \"map\": 0, 1, 2 ...");
    if (!jm.contains("layout") || !jm["layout"].is_string() || !baseOf.count(jm["layout"].get<std::string>()))
      return r.Fail(where, "\"layout\" must name one of the layouts");
    src.bases.push_back(baseOf.at(jm["layout"].get<std::string>()));
  }
  // The game reads the base of map 1 for any map number past the count.
  if (src.bases.size() < 2) return r.Fail("maps", "list at least maps 0 and 1");

  *out = std::move(src);
  return true;
}
