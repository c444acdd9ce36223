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

namespace {

// A directory path of exactly `length` bytes under `root`, made of
// components short enough for any file system.
std::string PathOfLength(const std::filesystem::path& root, size_t length) {
  std::string path = root.string();
  while (path.size() < length) {
    const size_t left = length - path.size() - 1;   // one byte for the separator
    path += "/" + std::string(std::min<size_t>(left == 0 ? 1 : left, 200), 'd');
  }
  path.resize(length);
  if (path.back() == '/') path.back() = 'e';
  return path;
}

// The longest directory the engine takes, with the longest file name, is
// read and written whole; one byte more and the engine refuses to start
// rather than cut the path to another directory.
TEST_F(Files, DirectoriesUpToTheLimitWorkAndLongerOnesAreRefused) {
  Eng_Shutdown();
  const std::string data = PathOfLength(dir_ / "long-data", static_cast<size_t>(kEngMaxDirLength));
  const std::string save = PathOfLength(dir_ / "long-save", static_cast<size_t>(kEngMaxDirLength));
  ASSERT_EQ(data.size(), static_cast<size_t>(kEngMaxDirLength));
  std::filesystem::create_directories(data);
  const std::string name(static_cast<size_t>(kEngMaxFileName), 'n');
  std::ofstream(data + "/" + name) << "whole";

  EngineConfig config;
  config.headless = true;
  config.mute = true;
  config.dataDir = data.c_str();
  config.saveDir = save.c_str();
  ASSERT_EQ(Eng_Init(config), 0);
  long size = 0;
  unsigned char* bytes = Eng_ReadFile(name.c_str(), &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)), "whole");
  Eng_FreeFile(bytes);
  EXPECT_EQ(std::string(Eng_WritablePath()), save + "/");
  EXPECT_TRUE(std::filesystem::is_directory(save));
  Eng_Shutdown();

  const std::string longer = data + "x";
  for (int which = 0; which < 2; ++which) {
    EngineConfig tooLong = config;
    (which == 0 ? tooLong.dataDir : tooLong.saveDir) = longer.c_str();
    enginetest::LogLines().clear();
    EXPECT_EQ(Eng_Init(tooLong), -1) << (which == 0 ? "data" : "save");
    EXPECT_TRUE(enginetest::LogMentions("refused")) << (which == 0 ? "data" : "save");
    Eng_Shutdown();
  }
}

}  // namespace
