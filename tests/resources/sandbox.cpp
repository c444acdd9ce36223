// sandbox.cpp — see sandbox.h.
#include "resources/sandbox.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "render/render.h"
#include "resources/files.h"
#include "shell/engine/engine.h"

namespace {

std::vector<std::string> g_log;

void CaptureLog(const char* line) { g_log.emplace_back(line); }

std::string MakeTempDir(const char* tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string("zuruza-") + tag + "-XXXXXX")).string();
  char* dir = mkdtemp(pattern.data());
  EXPECT_NE(dir, nullptr);
  return pattern;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void PutU16(Bytes* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v & 0xFF));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(Bytes* out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out->push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

Bytes MakeMixRaw(int16_t count, const std::vector<std::pair<uint32_t, uint32_t>>& index, const Bytes& data) {
  Bytes out;
  PutU16(&out, static_cast<uint16_t>(count));
  for (const auto& [offset, length] : index) {
    PutU32(&out, offset);
    PutU32(&out, length);
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

Bytes MakeMix(const std::vector<Bytes>& resources) {
  std::vector<std::pair<uint32_t, uint32_t>> index;
  Bytes data;
  for (const Bytes& r : resources) {
    index.emplace_back(static_cast<uint32_t>(data.size()), static_cast<uint32_t>(r.size()));
    data.insert(data.end(), r.begin(), r.end());
  }
  return MakeMixRaw(static_cast<int16_t>(resources.size()), index, data);
}

Bytes LongEntry(uint16_t x, uint16_t y, uint8_t w, uint8_t h, int8_t px, int8_t py, uint8_t form) {
  Bytes e = {0xEE, 0xEE, form};
  PutU16(&e, x);
  PutU16(&e, y);
  e.push_back(w);
  e.push_back(h);
  e.push_back(static_cast<uint8_t>(px));
  e.push_back(static_cast<uint8_t>(py));
  return e;
}

Bytes ShortEntry(uint8_t w, uint8_t h, int8_t px, int8_t py, uint8_t form) {
  return {0xEE, 0xEE, form, w, h, static_cast<uint8_t>(px), static_cast<uint8_t>(py)};
}

Bytes MakeMotWithSets(const std::vector<std::vector<Bytes>>& sets) {
  std::vector<Bytes> directory;
  for (const auto& set : sets) directory.push_back(MakeMix(set));
  return MakeMix({Bytes{1}, Bytes{2}, MakeMix(directory), Bytes{3}, Bytes{4, 4}});
}

void Sandbox::SetUp() {
  g_log.clear();
  dataDir = MakeTempDir("data");
  saveDir = MakeTempDir("save");
  EngineConfig config;
  config.headless = true;
  config.dataDir = dataDir.c_str();
  config.saveDir = saveDir.c_str();
  ASSERT_EQ(Eng_Init(config), 0);
  Eng_SetLogSink(CaptureLog);
  InitGraphic();
  g_log.clear();
}

void Sandbox::TearDown() {
  FreeWipi();
  Eng_SetLogSink(nullptr);
  Eng_Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
  std::filesystem::remove_all(saveDir, ignored);
}

void Sandbox::WriteData(const std::string& name, const Bytes& bytes) const { WriteBytes(dataDir + "/" + name, bytes); }
void Sandbox::WriteSave(const std::string& name, const Bytes& bytes) const { WriteBytes(saveDir + "/" + name, bytes); }

Bytes Sandbox::ReadSave(const std::string& name) const {
  std::ifstream in(saveDir + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Sandbox::SaveExists(const std::string& name) const { return std::filesystem::exists(saveDir + "/" + name); }

const std::vector<std::string>& Sandbox::Log() { return g_log; }
void Sandbox::ClearLog() { g_log.clear(); }

int Sandbox::LogLinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : g_log) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}
