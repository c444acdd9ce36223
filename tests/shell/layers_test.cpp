// layers_test.cpp — the include check: no file of the game includes a header
// of a layer above its own, every folder of src/ belongs to a layer, and no
// folders include each other in a loop, not even two folders of one layer.
// The table is the one the build makes the layered libraries from.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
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

// The folder of a path under src/ ("units/roster.cpp" -> "units"), or
// "" for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

using FolderGraph = std::map<std::string, std::set<std::string>>;

// Which folder includes a header of which other folder; folders outside the
// layer table (the generated pictures) are left out.
FolderGraph FolderIncludes(const std::vector<Include>& includes, const std::map<std::string, int>& layers) {
  FolderGraph graph;
  for (const Include& inc : includes) {
    const std::string from = FolderOf(inc.file);
    const std::string to = FolderOf(inc.header);
    if (from != to && layers.count(from) != 0 && layers.count(to) != 0) graph[from].insert(to);
  }
  return graph;
}

// A loop of folders as "a -> b -> a", or "" when the folders include each
// other in none. A depth-first walk: a folder met again while its own walk
// is still open closes a loop.
std::string FindFolderLoop(const FolderGraph& graph) {
  std::map<std::string, int> state;   // absent: not seen, 1: walk open, 2: done
  std::vector<std::string> path;
  std::string loop;
  auto walk = [&](auto&& self, const std::string& folder) -> bool {
    state[folder] = 1;
    path.push_back(folder);
    const auto next = graph.find(folder);
    if (next != graph.end()) {
      for (const std::string& to : next->second) {
        if (state[to] == 1) {
          for (auto it = std::find(path.begin(), path.end(), to); it != path.end(); ++it) loop += *it + " -> ";
          loop += to;
          return true;
        }
        if (state[to] == 0 && self(self, to)) return true;
      }
    }
    path.pop_back();
    state[folder] = 2;
    return false;
  };
  for (const auto& [folder, targets] : graph) {
    if (state[folder] == 0 && walk(walk, folder)) return loop;
  }
  return "";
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

TEST(Layers, TheLoopFinderNamesALoop) {
  const auto layers = ReadLayerTable("base:render|battle:battle player units|shell:shell");
  struct Case {
    const char* name;
    std::vector<Include> includes;
    std::string loop;
  };
  const Case cases[] = {
      {"downward only",
       {{"battle/hud.cpp", "player/flags.h"}, {"player/flags.cpp", "units/units.h"}, {"battle/clock.cpp", "units/units.h"}},
       ""},
      {"own folder and generated headers",
       {{"player/flags.cpp", "player/flags.h"}, {"player/flags.cpp", "art/pictures.h"}, {"render/draw.cpp", "art/x.h"}},
       ""},
      {"two folders of one layer",
       {{"battle/hud.cpp", "player/flags.h"}, {"player/gates.cpp", "battle/battle.h"}},
       "battle -> player -> battle"},
      {"three folders",
       {{"battle/hud.cpp", "player/flags.h"}, {"player/flags.cpp", "units/units.h"}, {"units/step.cpp", "battle/b.h"}},
       "battle -> player -> units -> battle"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindFolderLoop(FolderIncludes(c.includes, layers)), c.loop) << c.name;
  }
}

TEST(Layers, NoFoldersIncludeEachOther) {
  const auto layers = ReadLayerTable(ZURUZA_LAYERS_TABLE);
  const std::string loop = FindFolderLoop(FolderIncludes(IncludesUnder(kSrc), layers));
  EXPECT_EQ(loop, "") << "these folders include each other: " << loop;
}

}  // namespace
