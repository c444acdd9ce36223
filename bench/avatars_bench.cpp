// avatars_bench.cpp — 300 bodies animating, moving and depth-sorted on one
// field: per frame, every body's MoveAvt and UpdateAvtAni, then the depth
// sort and the draw pass (DrawAvt and the buff icons through the world
// objects' draw callbacks) into the headless display list. The registry
// holds 256 objects, so 256 of the 300 bodies are sorted and drawn. Read
// the median of BM_AvatarFrame: the cost of one frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "assetlib.h"
#include "avatar/avatar.h"
#include "battle/battle.h"
#include "render/render.h"
#include "shell/engine/engine.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

constexpr int kBodies = 300;
constexpr int kMotion = 1;

std::string g_dataDir;
// Sized once by StartOnce and never resized after it, so the index given to SetObj as a body's
// owner keeps naming the same body in DrawBody.
std::vector<_AVATAR> g_bodies;

// Keeps only the low byte of each value, so a negative number is stored in two's complement: -10
// becomes 0xF6.
void Append(Bytes* out, std::initializer_list<int> values) {
  for (int v : values) out->push_back(static_cast<uint8_t>(v));
}

// Lays out one byte left at zero, a 16-bit offset per record, then the records back to back.
// Offsets count from the start of the table and are taken just before their record is appended:
// with eight records the header is 17 bytes, so the first offset is 17 and, after a 45-byte
// record, the second is 62.
Bytes Table(const std::vector<Bytes>& records) {
  Bytes out(1 + 2 * records.size(), 0);
  for (size_t i = 0; i < records.size(); ++i) {
    PutU16(&out, 1 + 2 * i, static_cast<uint16_t>(out.size()));
    out.insert(out.end(), records[i].begin(), records[i].end());
  }
  return out;
}

// A body of six pieces over eight sprites, a walk with frame steps, a stand
// and an attack with an attack box.
Bytes BodyMotion() {
  std::vector<Bytes> sprites;
  for (int s = 0; s < 8; ++s) {
    Bytes rec;
    Append(&rec, {1, -10, -50, 20, 50, -4, 8});
    // This byte tells whether a six-byte box follows. Only sprite 7 carries one, which makes its
    // record 51 bytes long against 45 for the others.
    Append(&rec, {s == 7 ? 1 : 0});
    if (s == 7) Append(&rec, {0, -30, 20, 10, -2, 4});
    Append(&rec, {6});
    for (int p = 0; p < 6; ++p) Append(&rec, {2 + p, s % 2, p * 3 - 8, -8 * p, p % 2 ? 4 : 1, p == 5 ? 0x11 : 0});
    sprites.push_back(rec);
  }
  std::vector<Bytes> actions;
  // A record is a three-byte header, led by the frame count, and then the frames. Their size goes
  // with the second byte: two bytes each for 0, three for 1, five for 2, so the walk takes 3 + 4 *
  // 5 = 23 bytes. A count or size that disagrees with the bytes would break the record.
  for (int a = 0; a < 28; ++a) {
    Bytes rec;
    if (a == 3) {
      Append(&rec, {4, 2, 3});
      for (int f = 0; f < 4; ++f) Append(&rec, {2 + f, 0, 3 * f, 0, 0});
    } else if (a == 27) {
      Append(&rec, {3, 1, 0, 6, 0, 0, 7, 0, 0x1b, 6, 1, 0});
    } else {
      Append(&rec, {2, 0, a, 0, 0, 1, 0});
    }
    actions.push_back(rec);
  }
  std::vector<Bytes> sets;
  for (int part = 0; part < 8; ++part) {
    std::vector<ImageSlot> slots(2);
    for (int k = 0; k < 2; ++k) {
      slots[k].present = true;
      // Two 16-pixel cells across and eight down; the last ends at (32, 128), just inside the 128
      // x 128 picture StartOnce writes.
      slots[k].entry = ImageEntry{16 * k, 16 * part, 16, 16, 8, 8};
    }
    Bytes set;
    WriteImageSet(slots, &set);
    sets.push_back(set);
  }
  MotContents mot;
  mot.anim0 = Table(sprites);
  mot.anim1 = Table(actions);
  WriteImageDir(sets, &mot.imageDir);
  mot.info = Bytes{0};
  Bytes out;
  WriteMotFile(mot, &out);
  return out;
}

void DrawBody(int32_t owner) {
  _AVATAR& a = g_bodies[static_cast<size_t>(owner)];
  DrawAvt(&a, a.sprite, a.obj.flip, a.scale, a.scale);
  DrawAvtBuff(&a);
}

// A filled g_dataDir marks the set-up as done. The library may call the benchmark function many
// times, and later calls go on with the bodies as the earlier ones left them.
void StartOnce() {
  if (!g_dataDir.empty()) return;
  char pattern[] = "/tmp/zuruza-avatars-bench-XXXXXX";
  g_dataDir = mkdtemp(pattern);
  // Both files must be on disk before LoadAvMot below asks for motion kMotion, whose number is in
  // their names.
  WriteFileBytes(g_dataDir + "/avt_1.mot", BodyMotion());
  std::vector<uint32_t> pixels(128 * 128, 0xA07050FFu);
  Eng_WriteTestPNG((g_dataDir + "/avt_1.png").c_str(), 128, 128, pixels.data());

  EngineConfig config;
  config.headless = true;
  config.pixelW = 960;
  config.pixelH = 640;
  config.dataDir = g_dataDir.c_str();
  config.saveDir = g_dataDir.c_str();
  Eng_Init(config);
  RegisterBattleHooks();
  Eng_SetLogSink([](const char*) {});
  Eng_SetDesignResolution(480, 320);
  mg.screenW = 480;
  mg.screenH = 320;
  mg.zoom = 1;
  mg.opacity = 255;
  InitGraphic();
  InitCam();
  InitAvtMotDB();
  InitObjPtr();

  swTY = 266;
  swTH = 240;
  swMapW = 4000;
  stBattle.fieldDepth = 240;
  stBattle.frontier = 3000;

  // A fixed seed gives every run the same starting places and depth speeds, so timings can be
  // compared.
  srand48(11);
  g_bodies.assign(kBodies, _AVATAR{});
  for (int i = 0; i < kBodies; ++i) {
    _AVATAR& a = g_bodies[static_cast<size_t>(i)];
    a.motId = kMotion;
    a.avtMot = LoadAvMot(kMotion);
    a.team = i % 2;
    a.hp = a.maxHp = 100.0f;
    a.range = 40.0f;
    a.scale = a.team == 0 ? 0.8f : 1.0f;
    // Depth falls between 8 and 227, inside the field depth of 240, and i becomes the owner
    // number.
    SetObj(&a.obj, static_cast<int>(drand48() * 3000), swTY, 8 + static_cast<int>(drand48() * 220), i, DrawBody);
    a.obj.dir = a.team == 0 ? 2.0f : -2.0f;
    a.obj.flip = a.team == 0 ? 1 : 0;
    a.obj.vx = a.obj.dir * 0.5f;
    a.obj.vz = static_cast<float>(drand48() - 0.5);
    SetAction(&a, i % 3 == 0 ? 3 : (i % 3 == 1 ? 27 : 0));
    a.frame = static_cast<int8_t>(i % 3);
    if (i % 4 == 0) SetAvtBuff(&a, 29, 2, 1000);
    a.flashFrames = static_cast<int8_t>(i % 5);
  }
}

void RunFrame(int frame) {
  // Fifteen frames make a second and three make a tick: frame 45 gives tick 15 and second 3.
  stBattle.ticks = frame / 3;
  stBattle.seconds = frame / 15;
  Eng_RemoveAllChildren();
  for (_AVATAR& a : g_bodies) {
    MoveAvt(&a);
    UpdateAvtAni(&a);
    // Keeps standing bodies from staying idle: every seventh frame they change action, to 3 on
    // frame 7, to 27 on frame 14, and so on by turns.
    if (a.action == 0 && frame % 7 == 0) SetAction(&a, (frame / 7) % 2 ? 3 : 27);
    if (a.obj.x < 50.0f || a.obj.x > 3900.0f) a.obj.vx = -a.obj.vx;
  }
  DarwObjPtr();
}

void BM_AvatarFrame(benchmark::State& state) {
  StartOnce();
  int frame = 0;
  for (auto _ : state) RunFrame(++frame);
  state.counters["bodies"] = kBodies;
  state.counters["sprites"] = Eng_DisplayCount();
}
BENCHMARK(BM_AvatarFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
