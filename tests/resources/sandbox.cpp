// sandbox.cpp — see sandbox.h.
#include "resources/sandbox.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "render/render.h"
#include "resources/files.h"
#include "shell/engine/engine.h"
#include "support/test_log.h"

namespace {

// Sets up an engine with a data and a save directory for the resource tests, and builds the binary
// files they put there. The builders nest: MakeMotWithSets packs each set with MakeMix, packs the
// results into a directory, and makes that resource 2 of an outer container. SetUp has to open the
// engine first because the paths used by WriteData, WriteSave, ReadSave and SaveExists come from
// it.
void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Low byte first: 0x0102 is stored as 02 01.
void PutU16(Bytes* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v & 0xFF));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

// Low byte first again: 0x01020304 becomes 04 03 02 01.
void PutU32(Bytes* out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out->push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

// Writes the count and the index just as given, without comparing them to each other or to the
// data, so that tests can build containers that contradict themselves.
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
    // The offset is the data size before the resource is added: lengths 3, 0 and 2 give offsets 0,
    // 3 and 3.
    index.emplace_back(static_cast<uint32_t>(data.size()), static_cast<uint32_t>(r.size()));
    data.insert(data.end(), r.begin(), r.end());
  }
  return MakeMixRaw(static_cast<int16_t>(resources.size()), index, data);
}

Bytes LongEntry(uint16_t x, uint16_t y, uint8_t w, uint8_t h, int8_t px, int8_t py, uint8_t form) {
  // The form goes in byte 2, where the loader looks for it; the two bytes before it are filler.
  Bytes e = {0xEE, 0xEE, form};
  PutU16(&e, x);
  PutU16(&e, y);
  e.push_back(w);
  e.push_back(h);
  // Keeps the bit pattern of a negative pivot: -4 is stored as 0xFC.
  e.push_back(static_cast<uint8_t>(px));
  e.push_back(static_cast<uint8_t>(py));
  return e;
}

// Has no x and y, so it is 7 bytes long against 11 for the long form.
Bytes ShortEntry(uint8_t w, uint8_t h, int8_t px, int8_t py, uint8_t form) {
  return {0xEE, 0xEE, form, w, h, static_cast<uint8_t>(px), static_cast<uint8_t>(py)};
}

Bytes MakeMotWithSets(const std::vector<std::vector<Bytes>>& sets) {
  std::vector<Bytes> directory;
  for (const auto& set : sets) directory.push_back(MakeMix(set));
  return MakeMix({Bytes{1}, Bytes{2}, MakeMix(directory), Bytes{3}, Bytes{4, 4}});
}

void Sandbox::SetUp() {
  // A fatal failure here makes the test framework skip the test body, so no test runs without its
  // directories.
  ASSERT_TRUE(engine_.Open(
      {.tag = "resources", .pixelW = 960, .pixelH = 640, .designW = 0, .designH = 0, .log = TestLogSink::Capture}));
  dataDir = engine_.DataDir();
  saveDir = engine_.SaveDir();
}

void Sandbox::TearDown() {
  // Comes before the engine is closed, so files a test left open are closed and the next test
  // starts with an empty handle table.
  FreeWipi();
  engine_.Close();
}

void Sandbox::WriteData(const std::string& name, const Bytes& bytes) const { WriteBytes(dataDir + "/" + name, bytes); }
void Sandbox::WriteSave(const std::string& name, const Bytes& bytes) const { WriteBytes(saveDir + "/" + name, bytes); }

Bytes Sandbox::ReadSave(const std::string& name) const {
  std::ifstream in(saveDir + "/" + name, std::ios::binary);
  // A missing file also gives an empty result; SaveExists tells the two apart.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Sandbox::SaveExists(const std::string& name) const { return std::filesystem::exists(saveDir + "/" + name); }

const std::vector<std::string>& Sandbox::Log() { return CapturedLog(); }
void Sandbox::ClearLog() { ClearCapturedLog(); }

int Sandbox::LogLinesWith(const std::string& text) { return CapturedLinesWith(text); }
