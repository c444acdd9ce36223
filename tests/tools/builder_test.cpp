// builder_test.cpp — zuruza-assets build on small sources: bad sources are
// refused with a message naming the file and the entry; a good one packs
// its pictures without overlap and paints them where its sets say.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/image.h"
#include "resources/resources.h"
#include "tools/tools_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the zuruza-assets program as a child process on JSON sources written to a temporary
// directory, and judges it by exit code, stderr text and the files it leaves. The refusal tests
// each feed it small sources and look for the message and for a missing motion file. The atlas
// tests build one good source first and only then start the headless engine over the same
// directory, so the game's loader supplies the rectangles and cairo supplies the texels to
// compare.
struct RunResult {
  int exitCode;
  std::string errors;
};

// Runs the builder without a shell and collects what it says on stderr.
RunResult RunBuilder(const std::string& source, const std::string& outDir, const std::vector<std::string>& extra = {}) {
  const std::string program = std::string(ZURUZA_BIN_DIR) + "/zuruza-assets";
  // The child's stderr lands in outDir itself, so that directory must exist before the call; each
  // run overwrites the text of the one before.
  const std::string errFile = outDir + "/stderr.txt";
  const std::string build = "build";
  // execv takes non-const char pointers, hence the casts. The array only borrows from the strings,
  // so program, build and the caller's arguments must stay alive until the exec.
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(build.c_str())};
  argv.push_back(const_cast<char*>(source.c_str()));
  argv.push_back(const_cast<char*>(outDir.c_str()));
  for (const std::string& e : extra) argv.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // Done after the fork, so only the child's stderr is redirected and the test's own messages
    // still reach the console.
    if (!std::freopen(errFile.c_str(), "w", stderr)) _exit(127);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
    // test process, and 127 cannot be mistaken for the 0 or 1 the tests expect.
    _exit(127);
  }
  int status = 0;
  // The message file is read only after the child has ended, otherwise its text could be cut
  // short.
  waitpid(pid, &status, 0);
  std::ifstream in(errFile);
  std::stringstream text;
  text << in.rdbuf();
  // A child killed by a signal has no exit code; -1 makes such a crash fail the comparison with
  // either 0 or 1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

class BuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's files. Tests
    // within one process reuse the same name, which is why TearDown removes the whole directory.
    dir_ = fs::temp_directory_path() / ("zuruza_builder_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string WriteSource(const std::string& name, const std::string& json) {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the builder opens it. An existing file of that name is replaced.
    std::ofstream(path) << json;
    return path;
  }

  fs::path dir_;
};

TEST_F(BuilderTest, RefusesBadSourcesNamingFileAndEntry) {
  struct Case {
    const char* what;
    const char* images;
    const char* expected;   // must appear in the message
  };
  // The sizes probe limits: 256 is refused here while the built fixture further down uses 255.
  // Pivot center-right of a 200 x 8 picture is (200, 4), and 200 is beyond 127, the top of a
  // signed byte and the value the fixture uses.
  const Case cases[] = {
      {"unknown painter", R"({"index": 3, "size": [8, 8], "paint": "no_such_painter"})", "set 0 image 3: unknown painter"},
      {"too wide", R"({"index": 1, "size": [256, 8], "paint": "solid"})", "set 0 image 1: size 256 x 8"},
      {"pivot past a byte", R"({"index": 2, "size": [200, 8], "pivot": "center-right", "paint": "solid"})",
       "set 0 image 2: pivot (200, 4)"},
      {"duplicate index", R"({"index": 4, "size": [8, 8], "paint": "solid"}, {"index": 4, "size": [8, 8], "paint": "solid"})",
       "set 0 image 4: duplicate index"},
  };
  for (const Case& c : cases) {
    // The name bad.json has to match bad.mot, since a mismatch is refused on its own account and
    // would hide the error under test.
    const std::string source =
        WriteSource("bad.json", std::string(R"({"file": "bad.mot", "sets": [{"set": 0, "images": [)") + c.images + "]}]}");
    const RunResult r = RunBuilder(source, dir_.string());
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_NE(r.errors.find(source), std::string::npos) << c.what << ": " << r.errors;
    EXPECT_NE(r.errors.find(c.expected), std::string::npos) << c.what << ": " << r.errors;
    // A refused source must leave no motion file. The cases share one directory, so a file left by
    // one would fail the later ones too.
    EXPECT_FALSE(fs::exists(dir_ / "bad.mot")) << c.what;
  }
}

// The source is sound apart from its name, so the refusal can only come from the mismatch; the
// message must give the name expected for fine.mot.
TEST_F(BuilderTest, RefusesASourceNamedUnlikeItsFile) {
  const std::string source = WriteSource(
      "other.json", R"({"file": "fine.mot", "sets": [{"set": 0, "images": [{"index": 0, "size": [8, 8], "paint": "solid"}]}]})");
  const RunResult r = RunBuilder(source, dir_.string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errors.find("fine.json"), std::string::npos) << r.errors;
}

// The enemy portraits take family, rank and tint from the enemy table
// given with --enemies; a table that lacks a kind, or a row whose look
// columns are wrong, fails the build with the row and field named.
TEST_F(BuilderTest, PortraitsReadTheirLooksFromTheEnemyTable) {
  const std::string source = WriteSource(
      "icons.json",
      R"({"file": "icons.mot", "sets": [{"set": 0, "images": [
          {"index": 0, "size": [40, 40], "paint": "screens_enemy_icon", "params": {"kind": 1}}]}]})");
  // Rank 2 is accepted here and rank 3 refused below, which pins the upper end of the range.
  const std::string goodRow = R"({"kind": 1, "family": "wolf", "rank": 2, "tint": "#bf1f14"})";
  struct Case {
    const char* what;
    std::string row1;        // the table's second row; empty: no --enemies at all
    int exitCode;
    const char* expected;    // must appear in the message
  };
  // Each bad row spoils one field. The table always opens with a sound soldier row, so the row
  // under test is number 1 counting from zero, as the messages say.
  const Case cases[] = {
      {"a good table", goodRow, 0, ""},
      {"no table", "", 1, "set 0 image 0: enemy kind 1 has no row in the enemy table"},
      {"unknown family", R"({"kind": 1, "family": "dragon", "rank": 0, "tint": "#bf1f14"})", 1,
       "row 1: \"family\""},
      {"rank out of range", R"({"kind": 1, "family": "wolf", "rank": 3, "tint": "#bf1f14"})", 1, "row 1: \"rank\""},
      {"tint not hex", R"({"kind": 1, "family": "wolf", "rank": 0, "tint": "#bf1f1"})", 1, "row 1: \"tint\""},
      {"tint missing", R"({"kind": 1, "family": "wolf", "rank": 0})", 1, "row 1: \"tint\""},
  };
  for (const Case& c : cases) {
    // The good table runs first and leaves icons.mot behind; without this the failing cases would
    // find that file and seem to have built it.
    fs::remove(dir_ / "icons.mot");
    std::vector<std::string> extra;
    if (!c.row1.empty()) {
      const std::string table = WriteSource(
          "enemies.json", R"({"rows": [{"kind": 0, "family": "soldier", "rank": 0, "tint": "#cc40ff"}, )" + c.row1 + "]}");
      extra = {"--enemies", table};
    }
    const RunResult r = RunBuilder(source, dir_.string(), extra);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what << ": " << r.errors;
    EXPECT_NE(r.errors.find(c.expected), std::string::npos) << c.what << ": " << r.errors;
    // Checks both directions: success must write the motion file and failure must not.
    EXPECT_EQ(fs::exists(dir_ / "icons.mot"), c.exitCode == 0) << c.what;
  }
}

// Loads the built fixture through the game and reads its atlas back.
class BuiltFixtureTest : public HeadlessEngineTest {
 protected:
  // The base SetUp asks for this directory while starting the engine, so dir_ must be set before
  // that call.
  std::string DataDir() const override { return dir_.string(); }
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zuruza_built_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const std::string source = (dir_ / "fixture.json").string();
    std::ofstream(source) << R"({
      "file": "fixture.mot",
      "canvases": [{"name": "band", "size": [300, 10], "paint": "solid", "params": {"color": "#0000ff"}},
                   {"name": "scene", "size": [240, 160], "paint": "screens_title_backdrop",
                    "params": {"part": [0, 0]}}],
      "sets": [
        {"set": 0, "images": [
          {"index": 0, "size": [100, 100], "paint": "solid", "params": {"color": "#ff0000"}},
          {"index": 2, "size": [40, 30], "pivot": "center", "paint": "solid", "params": {"color": "#00ff00"}}
        ]},
        {"set": 2, "images": [
          {"index": 0, "size": [150, 10], "canvas": "band", "at": [150, 0]},
          {"index": 1, "size": [255, 255], "pivot": [-10, 127], "paint": "solid", "params": {"color": "#ffffff"}}
        ]},
        {"set": 3, "images": [
          {"index": 0, "size": [100, 80], "canvas": "scene", "at": [50, 40]},
          {"index": 1, "size": [60, 60], "canvas": "scene", "at": [150, 90]},
          {"index": 2, "size": [1, 1], "canvas": "scene", "at": [120, 60]}
        ]}
      ]})";
    const RunResult r = RunBuilder(source, dir_.string());
    // A fatal failure returns from SetUp before the engine starts, and gtest then skips the test
    // body, so no test reads a half-built atlas.
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    HeadlessEngineTest::SetUp();
  }
  void TearDown() override {
    // The engine goes down before the directory it was reading is removed.
    HeadlessEngineTest::TearDown();
    fs::remove_all(dir_);
  }

  fs::path dir_;
};

// One atlas texel as 0xAARRGGBB.
uint32_t ArgbAt(cairo_surface_t* atlas, int x, int y) {
  // Rows are stepped by the stride in bytes, which cairo may make longer than four bytes per texel
  // times the width.
  const uint8_t* row = cairo_image_surface_get_data(atlas) + y * cairo_image_surface_get_stride(atlas);
  uint32_t argb;
  // Cairo keeps an ARGB32 texel as one 32-bit word in native byte order, so copying the word gives
  // 0xAARRGGBB on any machine, free of alignment concerns.
  std::memcpy(&argb, row + 4 * x, 4);
  return argb;
}

// The colour of one atlas texel as 0xRRGGBB (alpha ignored).
uint32_t TexelAt(cairo_surface_t* atlas, int x, int y) { return ArgbAt(atlas, x, y) & 0xFFFFFF; }

TEST_F(BuiltFixtureTest, PacksEveryPictureApartAndWhereItsEntrySays) {
  // Zeroed first, so an index the source does not list keeps texture 0, which reads as no picture.
  _IMAGE set0[kImageSetCap] = {}, set2[kImageSetCap] = {};
  M_LoadImageAllFromMotFile("fixture.mot", 0, set0, kImageSetCap);
  M_LoadImageAllFromMotFile("fixture.mot", 2, set2, kImageSetCap);

  EXPECT_EQ(set0[1].tex, 0) << "index 1 is a gap";
  EXPECT_FLOAT_EQ(set0[2].ax, 0.5f);
  EXPECT_FLOAT_EQ(set0[2].ay, 0.5f);
  // Anchors are fractions of the size, with y counted from the bottom: pivot (-10, 127) on 255 x
  // 255 gives -10/255 and 1 - 127/255. The centred 40 x 30 picture gives one half on both axes.
  EXPECT_FLOAT_EQ(set2[1].ax, -10.0f / 255);
  EXPECT_FLOAT_EQ(set2[1].ay, 1.0f - 127.0f / 255);

  cairo_surface_t* atlas = cairo_image_surface_create_from_png((dir_ / "fixture.png").c_str());
  ASSERT_EQ(cairo_surface_status(atlas), CAIRO_STATUS_SUCCESS);
  const int atlasW = cairo_image_surface_get_width(atlas), atlasH = cairo_image_surface_get_height(atlas);
  EXPECT_LE(atlasW, 2048);

  struct Expect {
    const _IMAGE* img;
    uint32_t color;
  };
  // The third picture is blue because it is cut from the right half of the 300-wide band canvas,
  // not painted by itself.
  const Expect pictures[] = {{&set0[0], 0xFF0000}, {&set0[2], 0x00FF00}, {&set2[0], 0x0000FF}, {&set2[1], 0xFFFFFF}};
  for (const Expect& a : pictures) {
    ASSERT_NE(a.img->tex, 0);
    ASSERT_LE(a.img->x + a.img->w, atlasW);
    ASSERT_LE(a.img->y + a.img->h, atlasH);
    // Corners and centre carry the picture's own colour.
    const int xs[] = {a.img->x, a.img->x + a.img->w - 1, a.img->x + a.img->w / 2};
    const int ys[] = {a.img->y, a.img->y + a.img->h - 1, a.img->y + a.img->h / 2};
    for (int x : xs)
      for (int y : ys) EXPECT_EQ(TexelAt(atlas, x, y), a.color) << "at " << x << "," << y;

    // At least one empty texel between any two pictures.
    for (const Expect& b : pictures) {
      if (&a == &b) continue;
      // The strict comparison demands the gap: a picture at x 1 with width 100 ends before 101, so
      // a neighbour at 101 touches and fails while one at 102 passes.
      const bool apart = a.img->x + a.img->w < b.img->x || b.img->x + b.img->w < a.img->x ||
                         a.img->y + a.img->h < b.img->y || b.img->y + b.img->h < a.img->y;
      EXPECT_TRUE(apart) << "pictures overlap or touch";
    }
  }
  cairo_surface_destroy(atlas);
}

// Linear filtering samples half a texel past a picture's rectangle: the
// ring of texels around each picture repeats its own edge (corners from the
// corner texels), so pieces drawn edge to edge join without a seam. The
// pictures cut from a painted scene have edges that change texel by texel.
TEST_F(BuiltFixtureTest, RingsEveryPictureWithItsOwnEdgeTexels) {
  cairo_surface_t* atlas = cairo_image_surface_create_from_png((dir_ / "fixture.png").c_str());
  ASSERT_EQ(cairo_surface_status(atlas), CAIRO_STATUS_SUCCESS);
  // Counts ring texels that differ from their picture's top-left texel, to prove the check below
  // met edges that really change.
  int edgeColours = 0;
  for (int set : {0, 2, 3}) {
    _IMAGE images[kImageSetCap] = {};
    M_LoadImageAllFromMotFile("fixture.mot", set, images, kImageSetCap);
    for (const _IMAGE& img : images) {
      if (img.tex == 0) continue;
      // The ring starts one texel left of and above the picture, so a picture at 0 would send the
      // reads outside the atlas.
      ASSERT_GE(img.x, 1);
      ASSERT_GE(img.y, 1);
      uint32_t first = ArgbAt(atlas, img.x, img.y);
      for (int y = img.y - 1; y <= img.y + img.h; ++y) {
        for (int x = img.x - 1; x <= img.x + img.w; ++x) {
          const bool ring = x < img.x || x >= img.x + img.w || y < img.y || y >= img.y + img.h;
          if (!ring) continue;
          // Clamping finds the nearest texel inside the picture. For a 40 x 30 picture at (10,
          // 10), ring texel (9, 9) maps to the corner (10, 10) and (50, 20) maps to (49, 20).
          const int ex = std::clamp(x, img.x, img.x + img.w - 1), ey = std::clamp(y, img.y, img.y + img.h - 1);
          ASSERT_EQ(ArgbAt(atlas, x, y), ArgbAt(atlas, ex, ey))
              << "set " << set << ": ring texel " << x << "," << y << " of the picture at " << img.x << "," << img.y;
          if (ArgbAt(atlas, ex, ey) != first) ++edgeColours;
        }
      }
    }
  }
  // The solid pictures and the 1 x 1 cut add nothing here. The two larger scene cuts have rings of
  // 364 and 244 texels, so 100 is well within their reach.
  EXPECT_GT(edgeColours, 100) << "the cut pictures should have edges that vary";
  cairo_surface_destroy(atlas);
}

}  // namespace
