// manifest_test.cpp — every set and index the game draws, as listed in the
// art manifests, is present in the built motion files: loaded through the
// game's own loader, with a picture inside its atlas.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "render/render.h"
#include "resources/image.h"
#include "resources/resources.h"
#include "shell/engine/engine.h"
#include "tools/tools_fixture.h"

namespace {

// Holds the built motion files to the JSON manifests that list what the game draws. LoadManifests
// parses every .json file in the manifest directory, and both tests walk the result. The first
// test checks the manifests' own shape; the second loads each listed set through the game's loader
// and compares texture, size, pivot and atlas bounds. An unparsable manifest is reported by the
// first test and skipped by the second.
struct ManifestFile {
  std::string path;
  nlohmann::json json;
};

std::vector<ManifestFile> LoadManifests() {
  std::vector<ManifestFile> out;
  for (const auto& entry : std::filesystem::directory_iterator(ZURUZA_ART_MANIFEST_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions off, a syntax error yields a discarded value instead of a throw, so the path
    // survives for the failure message.
    out.push_back({entry.path().string(), nlohmann::json::parse(in, nullptr, false)});
  }
  return out;
}

class ManifestTest : public HeadlessEngineTest {};

TEST_F(ManifestTest, ManifestsAreWellFormed) {
  const std::vector<ManifestFile> manifests = LoadManifests();
  ASSERT_FALSE(manifests.empty()) << "no manifests in " << ZURUZA_ART_MANIFEST_DIR;
  for (const ManifestFile& m : manifests) {
    ASSERT_FALSE(m.json.is_discarded()) << m.path << ": not valid JSON";
    // The contains check must come first: indexing a const JSON object with a missing key is
    // undefined. It is also false for a root that is not an object.
    ASSERT_TRUE(m.json.contains("file") && m.json["file"].is_string()) << m.path << ": no \"file\"";
    ASSERT_TRUE(m.json.contains("sets") && m.json["sets"].is_array()) << m.path << ": no \"sets\"";
    for (const auto& set : m.json["sets"]) {
      ASSERT_TRUE(set.contains("set") && set["set"].is_number_integer()) << m.path;
      ASSERT_TRUE(set.contains("images") && set["images"].is_array()) << m.path;
      // Fresh for each set, because the same index may well appear in different sets.
      std::set<int> seen;
      for (const auto& img : set["images"]) {
        ASSERT_TRUE(img.contains("index") && img["index"].is_number_integer()) << m.path;
        EXPECT_TRUE(img.contains("role") && img["role"].is_string() && !img["role"].get<std::string>().empty())
            << m.path << " set " << set["set"] << " image " << img["index"] << ": no role";
        // insert reports false in its second member when the index was already there, which is how
        // a double listing shows.
        EXPECT_TRUE(seen.insert(img["index"].get<int>()).second)
            << m.path << " set " << set["set"] << " lists image " << img["index"] << " twice";
      }
    }
  }
}

TEST_F(ManifestTest, EveryListedImageIsBuilt) {
  for (const ManifestFile& m : LoadManifests()) {
    if (m.json.is_discarded()) continue;
    const std::string file = m.json.value("file", "");
    ASSERT_TRUE(std::filesystem::exists(std::string(ZURUZA_TEST_DATA_DIR) + "/" + file))
        << m.path << ": " << file << " was not built";

    for (const auto& set : m.json["sets"]) {
      const int setNo = set.value("set", -1);
      static _IMAGE images[kImageSetCap];
      // The static array is reused for every set. Without clearing it, a picture left from the
      // previous set could stand in for one that is missing from this one.
      std::memset(images, 0, sizeof images);
      M_LoadImageAllFromMotFile(file.c_str(), setNo, images, kImageSetCap);

      for (const auto& entry : set["images"]) {
        const int i = entry.value("index", -1);
        const std::string where = file + " set " + std::to_string(setNo) + " image " + std::to_string(i) +
                                  " (" + entry.value("role", "") + ")";
        // An entry without an index becomes -1 and stops here, before it could be used to index
        // the array.
        ASSERT_TRUE(i >= 0 && i < kImageSetCap) << where;
        const _IMAGE& img = images[i];
        EXPECT_NE(img.tex, 0) << where << ": missing";
        // The atlas lookup below subtracts 1 from tex, so a missing picture must not get that far.
        if (img.tex == 0) continue;
        EXPECT_GT(img.w, 0) << where;
        EXPECT_GT(img.h, 0) << where;

        // Sizes and pivots the drawing code relies on are listed too.
        if (entry.contains("size")) {
          EXPECT_EQ(img.w, entry["size"][0].get<int>()) << where << ": width";
          EXPECT_EQ(img.h, entry["size"][1].get<int>()) << where << ": height";
        }
        if (entry.contains("pivot")) {
          // Turns the stored anchor back into manifest pixels, counted from the top left: a 40 x
          // 30 picture with anchors of one half gives (20, 15). The tolerance absorbs float
          // rounding.
          EXPECT_NEAR(img.ax * img.w, entry["pivot"][0].get<double>(), 0.01) << where << ": pivot x";
          EXPECT_NEAR((1.0f - img.ay) * img.h, entry["pivot"][1].get<double>(), 0.01) << where << ": pivot y";
        }

        // The picture lies inside its atlas.
        int texW = 0, texH = 0;
        // Texture numbers start at 1, with 0 meaning none, so the registry slot is one less.
        ASSERT_TRUE(Eng_TextureSize(g_Texture[img.tex - 1].texture, &texW, &texH)) << where << ": no atlas";
        // Equality is allowed, since x + w is one past the picture's last column.
        EXPECT_LE(img.x + img.w, texW) << where << ": past the atlas edge";
        EXPECT_LE(img.y + img.h, texH) << where << ": past the atlas edge";
      }
    }
  }
}

}  // namespace
