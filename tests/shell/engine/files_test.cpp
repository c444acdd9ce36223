// Packaged files and the writable directory: whole-file reads, missing
// files, names that would leave the data directory.
#include <fstream>

#include "engine_fixture.h"

namespace {

using Files = enginetest::HeadlessEngine;

TEST_F(Files, ReadsAPackagedFileWhole) {
  std::filesystem::create_directories(dir_ / "data" / "maps");
  std::ofstream(dir_ / "data" / "maps" / "m.bin", std::ios::binary) << std::string("ab\0cd", 5);
  long size = -1;
  unsigned char* data = Eng_ReadFile("maps/m.bin", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 5), std::string("ab\0cd", 5));
  Eng_FreeFile(data);

  char path[512];
  const int len = Eng_FullPath("maps/m.bin", path, sizeof(path));
  EXPECT_EQ(std::string(path, static_cast<size_t>(len)), (dir_ / "data" / "maps" / "m.bin").string());
  EXPECT_EQ(Eng_FullPath("maps/m.bin", path, 8), 0) << "too small a buffer";
}

TEST_F(Files, MissingFileReadsAsNothing) {
  long size = 7;
  EXPECT_EQ(Eng_ReadFile("nope.txt", &size), nullptr);
  EXPECT_EQ(size, 0);
}

TEST_F(Files, NamesLeavingTheDataDirectoryAreRefused) {
  std::ofstream(dir_ / "secret.txt") << "outside";
  const char* names[] = {"../secret.txt", "/etc/passwd", "maps/../../secret.txt", "..", "a\\..\\..\\secret.txt",
                         "C:/windows", ""};
  for (const char* name : names) {
    enginetest::LogLines().clear();
    long size = 7;
    EXPECT_EQ(Eng_ReadFile(name, &size), nullptr) << name;
    EXPECT_EQ(size, 0);
    char path[512];
    EXPECT_EQ(Eng_FullPath(name, path, sizeof(path)), 0) << name;
    EXPECT_TRUE(enginetest::LogMentions("refused")) << name;
  }
  // Dots inside a name are fine.
  std::ofstream(dir_ / "data" / "a..b.txt") << "x";
  long size = 0;
  unsigned char* data = Eng_ReadFile("a..b.txt", &size);
  EXPECT_NE(data, nullptr);
  Eng_FreeFile(data);
}

TEST_F(Files, WritablePathIsCreatedAndEndsWithASeparator) {
  const std::string w = Eng_WritablePath();
  EXPECT_EQ(w, saveDir_ + "/");
  EXPECT_TRUE(std::filesystem::is_directory(saveDir_));
  const std::string user = Eng_DefaultUserDir();
  ASSERT_FALSE(user.empty());
  EXPECT_EQ(user.back(), '/');
}

}  // namespace
