// art_source.cpp — reads an art source and rejects what cannot be built:
// unknown painters, sizes over the entry limit, pivots outside a signed
// byte, duplicate sets or indices, cuts that leave their canvas.
#include "art_source.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "painters/painter.h"

// ---------------------------------------------------------------------------
// Internal helpers
// ---------------------------------------------------------------------------

namespace {

// Every check below reports through this pair: the source path that opens a message and the
// caller's string that receives it. LoadArtSource hands it to ReadCanvas and ReadImage, which
// share ReadPair and ReadPainter, and the first failure ends the load. Canvases are read before
// sets because a cut is checked against its canvas's size. Both members refer to LoadArtSource's
// arguments, so a Reader must not outlive that call.
struct Reader {
  const std::string& path;
  std::string* error;

  // Returns false so a check can report and leave in one statement. A message reads like
  // "art/menu.json: set 3 image 7: duplicate index".
  bool Fail(const std::string& where, const std::string& what) {
    *error = path + ": " + where + ": " + what;
    return false;
  }
};

bool ReadPair(const nlohmann::json& v, int* a, int* b) {
  // Exactly two integers pass; 3.0 is a float to the JSON library and is refused. Both are tested
  // before either output is written.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
    return false;
  *a = v[0].get<int>();
  *b = v[1].get<int>();
  return true;
}

// A pivot is [x, y] or a named point of the picture.
bool ReadPivot(const nlohmann::json& v, int w, int h, int* px, int* py) {
  if (!v.is_string()) return ReadPair(v, px, py);
  // Each pair counts halves of the width and height, so 1 is the middle and 2 the far edge. The
  // division drops the remainder: "center" on a 15 x 10 picture gives (7, 5).
  static const std::map<std::string, std::pair<int, int>> kNamed = {
      {"top-left", {0, 0}},      {"top-center", {1, 0}},  {"top-right", {2, 0}},
      {"center-left", {0, 1}},   {"center", {1, 1}},      {"center-right", {2, 1}},
      {"bottom-left", {0, 2}},   {"bottom-center", {1, 2}}, {"bottom-right", {2, 2}},
  };
  const auto it = kNamed.find(v.get<std::string>());
  if (it == kNamed.end()) return false;
  *px = it->second.first * w / 2;
  *py = it->second.second * h / 2;
  return true;
}

bool ReadPainter(Reader& r, const std::string& where, const nlohmann::json& j, std::string* paint,
                 nlohmann::json* params) {
  if (!j.contains("paint") || !j["paint"].is_string()) return r.Fail(where, "no \"paint\" painter name");
  *paint = j["paint"].get<std::string>();
  // Paint calls what FindPainter returns without testing it, so an unknown name has to stop here.
  if (!FindPainter(paint->c_str())) return r.Fail(where, "unknown painter \"" + *paint + "\"");
  *params = j.value("params", nlohmann::json::object());
  if (!params->is_object()) return r.Fail(where, "\"params\" must be an object");
  return true;
}

bool ReadCanvas(Reader& r, const nlohmann::json& j, ArtCanvas* c) {
  std::string where = "canvas";
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    return r.Fail(where, "a canvas needs a \"name\"");
  c->name = j["name"].get<std::string>();
  where = "canvas \"" + c->name + "\"";
  if (!j.contains("size") || !ReadPair(j["size"], &c->w, &c->h))
    return r.Fail(where, "\"size\" must be [width, height]");
  if (c->w < 1 || c->h < 1 || c->w > kMaxCanvasSide || c->h > kMaxCanvasSide)
    return r.Fail(where, "size out of 1.." + std::to_string(kMaxCanvasSide));
  return ReadPainter(r, where, j, &c->paint, &c->params);
}

bool ReadImage(Reader& r, int set, const nlohmann::json& j,
               const std::map<std::string, const ArtCanvas*>& canvases, ArtImage* img) {
  std::string where = "set " + std::to_string(set);
  if (!j.is_object() || !j.contains("index") || !j["index"].is_number_integer())
    return r.Fail(where, "an image needs an integer \"index\"");
  img->index = j["index"].get<int>();
  where += " image " + std::to_string(img->index);
  // WriteSets makes a slot for every index up to the highest, so index 254 already needs 255
  // slots, the most a mix container takes.
  if (img->index < 0 || img->index >= kMaxSetImages)
    return r.Fail(where, "index out of 0.." + std::to_string(kMaxSetImages - 1));
  img->role = j.value("role", "");

  if (!j.contains("size") || !ReadPair(j["size"], &img->w, &img->h))
    return r.Fail(where, "\"size\" must be [width, height]");
  if (img->w < 1 || img->h < 1 || img->w > kMaxPictureSide || img->h > kMaxPictureSide)
    return r.Fail(where, "size " + std::to_string(img->w) + " x " + std::to_string(img->h) +
                             " out of 1.." + std::to_string(kMaxPictureSide));

  // Comes after the size check because named points are worked out from w and h.
  if (!ReadPivot(j.value("pivot", nlohmann::json("top-left")), img->w, img->h, &img->pivotX,
                 &img->pivotY))
    return r.Fail(where, "\"pivot\" must be [x, y] or a named point such as \"center\"");
  // Named points are held to this range too: "center" on a 255-wide picture gives x = 127 and
  // passes, while "top-right" gives 255 and fails.
  if (img->pivotX < -128 || img->pivotX > 127 || img->pivotY < -128 || img->pivotY > 127)
    return r.Fail(where, "pivot (" + std::to_string(img->pivotX) + ", " + std::to_string(img->pivotY) +
                             ") outside -128..127");

  // A cut takes its pixels from the canvas, so this branch returns without reading "paint" or
  // "params", even if they are present.
  if (j.contains("canvas")) {
    img->canvas = j["canvas"].is_string() ? j["canvas"].get<std::string>() : "";
    const auto it = canvases.find(img->canvas);
    if (it == canvases.end()) return r.Fail(where, "unknown canvas \"" + img->canvas + "\"");
    if (!j.contains("at") || !ReadPair(j["at"], &img->atX, &img->atY))
      return r.Fail(where, "a canvas cut needs \"at\": [x, y]");
    const ArtCanvas& c = *it->second;
    // The far edge may touch the canvas border: on a 512-wide canvas a 255-wide cut fits at x =
    // 257 (257 + 255 = 512) but not at 258.
    if (img->atX < 0 || img->atY < 0 || img->atX + img->w > c.w || img->atY + img->h > c.h)
      return r.Fail(where, "the cut leaves canvas \"" + img->canvas + "\"");
    return true;
  }
  return ReadPainter(r, where, j, &img->paint, &img->params);
}

}  // namespace

// ---------------------------------------------------------------------------
// LoadArtSource
// ---------------------------------------------------------------------------

bool LoadArtSource(const std::string& path, ArtSource* out, std::string* error) {
  Reader r{path, error};
  std::ifstream in(path);
  if (!in) return r.Fail("file", "cannot open");
  nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded()) return r.Fail("file", "not valid JSON");
  if (!root.is_object()) return r.Fail("file", "the source must be a JSON object");

  // Filled locally and moved to *out at the very end, so a failed load leaves the caller's record
  // as it was.
  ArtSource src;
  src.path = path;
  if (!root.contains("file") || !root["file"].is_string()) return r.Fail("file", "no \"file\" name");
  src.file = root["file"].get<std::string>();
  // The length test must come first, since substr would throw on a name under four characters. At
  // least one character must precede .mot, and 47 in all is the longest that passes.
  if (src.file.size() < 5 || src.file.substr(src.file.size() - 4) != ".mot" ||
      src.file.find('/') != std::string::npos || src.file.size() >= 48)
    return r.Fail("file", "\"file\" must be a plain name ending in .mot, shorter than 48 characters");
  // The build names its outputs after the source, so the two must agree.
  const std::string stem = path.substr(path.rfind('/') + 1);
  // stem still holds the extension: "art/menu.json" gives "menu.json", which agrees with
  // "menu.mot". Without a slash, rfind returns npos, and npos + 1 wraps to 0, so the whole path is
  // taken.
  if (stem != src.file.substr(0, src.file.size() - 4) + ".json")
    return r.Fail("file", "\"file\" is \"" + src.file + "\" but the source must then be named " +
                              src.file.substr(0, src.file.size() - 4) + ".json");

  std::map<std::string, const ArtCanvas*> canvasByName;
  const nlohmann::json canvases = root.value("canvases", nlohmann::json::array());
  // Sized once up front because canvasByName keeps pointers into this vector; growing it in the
  // loop could move the canvases and leave those pointers dangling.
  src.canvases.resize(canvases.size());
  for (size_t i = 0; i < canvases.size(); i++) {
    if (!ReadCanvas(r, canvases[i], &src.canvases[i])) return false;
    if (!canvasByName.emplace(src.canvases[i].name, &src.canvases[i]).second)
      return r.Fail("canvas \"" + src.canvases[i].name + "\"", "duplicate canvas name");
  }

  if (!root.contains("sets") || !root["sets"].is_array() || root["sets"].empty())
    return r.Fail("file", "\"sets\" must be a non-empty array");
  std::set<int> seenSets;
  for (const nlohmann::json& js : root["sets"]) {
    ArtSet set;
    if (!js.is_object() || !js.contains("set") || !js["set"].is_number_integer())
      return r.Fail("sets", "a set needs an integer \"set\"");
    set.set = js["set"].get<int>();
    const std::string where = "set " + std::to_string(set.set);
    if (set.set < 0 || set.set >= kMaxSets) return r.Fail(where, "set number out of 0..254");
    if (!seenSets.insert(set.set).second) return r.Fail(where, "duplicate set");
    if (!js.contains("images") || !js["images"].is_array() || js["images"].empty())
      return r.Fail(where, "\"images\" must be a non-empty array");

    // Starts empty for each set, so two sets may both have an image 0.
    std::set<int> seenIndices;
    for (const nlohmann::json& ji : js["images"]) {
      ArtImage img;
      if (!ReadImage(r, set.set, ji, canvasByName, &img)) return false;
      if (!seenIndices.insert(img.index).second)
        return r.Fail(where + " image " + std::to_string(img.index), "duplicate index");
      set.images.push_back(std::move(img));
    }
    src.sets.push_back(std::move(set));
  }
  // WriteSets takes the last set's number plus one as the directory size, so the highest must be
  // last: sets 5, 0, 2 become 0, 2, 5 and give six places. Images keep their source order.
  std::sort(src.sets.begin(), src.sets.end(), [](const ArtSet& a, const ArtSet& b) { return a.set < b.set; });

  *out = std::move(src);
  return true;
}
