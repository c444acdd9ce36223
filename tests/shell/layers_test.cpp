// layers_test.cpp — the include check: no file of the game includes a header
// of a layer above its own, and every folder of src/ belongs to a layer.
// The table is the one the build makes the layered libraries from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folder under src/ -> layer number, bottom 0.
std::map<std::string, int> ReadLayerTable(const std::string& table) {
  std::map<std::string, int> layers;
  std::stringstream entries(table);
  std::string entry;
  int index = 0;
  while (std::getline(entries, entry, '|')) {
    const size_t colon = entry.find(':');
    std::stringstream folders(entry.substr(colon + 1));
    std::string folder;
    while (folders >> folder) layers[folder] = index;
    ++index;
  }
  return layers;
}

// The layer of a path under src/ ("units/roster.cpp"): its longest folder
// in the table, or -1.
int LayerOf(const std::map<std::string, int>& layers, const std::string& path) {
  int layer = -1;
  size_t best = 0;
  for (const auto& [folder, index] : layers) {
    const std::string prefix = folder + "/";
    if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > best &&
        path.find('/', prefix.size()) == std::string::npos) {
      best = prefix.size();
      layer = index;
    }
  }
  return layer;
}

struct Include {
  std::string file;
  std::string header;
};

std::vector<Include> IncludesUnder(const fs::path& src) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, kInclude)) found.push_back({file, m[1]});
    }
  }
  return found;
}

const fs::path kSrc = fs::path(ZURUZA_SOURCE_DIR) / "src";

TEST(Layers, TheTableReadsBottomFirst) {
  const auto layers = ReadLayerTable("engine:shell/engine|base:resources render|shell:shell");
  EXPECT_EQ(LayerOf(layers, "shell/engine/files.cpp"), 0);
  EXPECT_EQ(LayerOf(layers, "render/draw.cpp"), 1);
  EXPECT_EQ(LayerOf(layers, "shell/frame.cpp"), 2);
  EXPECT_EQ(LayerOf(layers, "battle/clock.cpp"), -1);
}

TEST(Layers, EveryFileBelongsToALayer) {
  const auto layers = ReadLayerTable(ZURUZA_LAYERS_TABLE);
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    if (!entry.is_regular_file() || entry.path().filename() == "CMakeLists.txt") continue;
    const std::string file = fs::relative(entry.path(), kSrc).generic_string();
    EXPECT_GE(LayerOf(layers, file), 0) << file << " is in no layer of src/CMakeLists.txt";
  }
}

TEST(Layers, NoFileIncludesAHigherLayer) {
  const auto layers = ReadLayerTable(ZURUZA_LAYERS_TABLE);
  for (const Include& inc : IncludesUnder(kSrc)) {
    const int from = LayerOf(layers, inc.file);
    const int to = LayerOf(layers, inc.header);
    if (to < 0) continue;   // a generated header or one of the file's own folder
    EXPECT_LE(to, from) << inc.file << " includes " << inc.header << ", a header of a higher layer";
  }
}

}  // namespace
