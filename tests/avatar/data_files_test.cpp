// data_files_test.cpp — every avatar motion file the game ships loads, and
// every action the shared behaviour plays exists and hands over to an
// action that exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "avatar/motion_tables.h"
#include "avatar_fixture.h"

namespace {

constexpr int kBehaviourActions[] = {0, 1, 3, 6, 7, 8, 9, 10, 11, 13, 17, 18, 19, 20, 24, 25, 27};

std::vector<int> ShippedMotions() {
  std::vector<int> ids;
  const std::regex name("avt_([0-9]+)\\.mot");
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ZURUZA_TEST_DATA_DIR, ec)) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, m, name)) ids.push_back(std::stoi(m[1]));
  }
  return ids;
}

// The shipped files are copied into the test's data directory, so they load
// through the same file layer as the game's.
class DataFilesTest : public AvatarTest {
 protected:
  static void CopyShipped(int id) {
    const std::string name = "avt_" + std::to_string(id) + ".mot";
    std::error_code ec;
    std::filesystem::copy_file(std::string(ZURUZA_TEST_DATA_DIR) + "/" + name, DataDir() + "/" + name,
                               std::filesystem::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << name;
  }
  static void RemoveCopy(int id) {
    std::error_code ec;
    std::filesystem::remove(DataDir() + "/avt_" + std::to_string(id) + ".mot", ec);
  }
};

TEST_F(DataFilesTest, EveryAvatarFileHasTheBehavioursActionsAndTheyPlayOn) {
  const std::vector<int> ids = ShippedMotions();
  if (ids.empty()) GTEST_SKIP() << "no avatar motion files in " << ZURUZA_TEST_DATA_DIR;

  for (int id : ids) {
    ResetAvtMotDB();
    CopyShipped(id);
    _AVTMOT* rec = LoadAvMot(id);
    RemoveCopy(id);
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->inUse) << "avt_" << id << ".mot";
    for (int action : kBehaviourActions) {
      MotActionView v;
      ASSERT_TRUE(GetMotActionView(&rec->mot, action, &v)) << "avt_" << id << " action " << action;
      EXPECT_GT(v.frameCount, 0) << "avt_" << id << " action " << action;
      for (int f = 0; f < v.frameCount; ++f) {
        MotSpriteView s;
        EXPECT_TRUE(GetMotSpriteView(&rec->mot, GetMotFrame(v, f).sprite, &s))
            << "avt_" << id << " action " << action << " frame " << f;
      }

      // Play it to the end: it must hand over to an action that exists.
      _AVATAR a{};
      a.avtMot = rec;
      SetAction(&a, action);
      for (int f = 0; f < v.frameCount; ++f) UpdateAvtAni(&a);
      EXPECT_EQ(a.frame, 0);
      MotActionView next;
      EXPECT_TRUE(GetMotActionView(&rec->mot, a.action, &next))
          << "avt_" << id << " action " << action << " hands over to " << static_cast<int>(a.action);
    }
  }
}

}  // namespace
