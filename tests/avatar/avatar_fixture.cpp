// avatar_fixture.cpp — the shared set-up of the avatar tests.
#include "avatar_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "battle/battle.h"
#include "render/render.h"
#include "shell/shell.h"
#include "units/units.h"
#include "world/world.h"

namespace {

std::vector<std::string> g_log;
void CaptureLog(const char* line) { g_log.emplace_back(line); }

std::string g_dataDir;

class HeadlessEngine : public ::testing::Environment {
 public:
  void SetUp() override {
    char dataTemplate[] = "/tmp/zuruza-avatar-data-XXXXXX";
    char saveTemplate[] = "/tmp/zuruza-avatar-save-XXXXXX";
    g_dataDir = mkdtemp(dataTemplate);
    save_ = mkdtemp(saveTemplate);
    Eng_SetLogSink(CaptureLog);
    EngineConfig config;
    config.headless = true;
    config.pixelW = 480;
    config.pixelH = 320;
    config.dataDir = g_dataDir.c_str();
    config.saveDir = save_.c_str();
    ASSERT_EQ(Eng_Init(config), 0);
    Eng_SetDesignResolution(480, 320);
    InitGraphic();
  }
  void TearDown() override {
    Eng_Shutdown();
    Eng_SetLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(g_dataDir, ignored);
    std::filesystem::remove_all(save_, ignored);
  }

 private:
  std::string save_;
};

const ::testing::Environment* const g_engine = ::testing::AddGlobalTestEnvironment(new HeadlessEngine);

// Offsets of records after one unread byte and one 16-bit offset each.
Bytes BuildTable(const std::vector<Bytes>& records) {
  Bytes out(1 + 2 * records.size(), 0);
  for (size_t i = 0; i < records.size(); ++i) {
    PutU16(&out, 1 + 2 * i, static_cast<uint16_t>(out.size()));
    out.insert(out.end(), records[i].begin(), records[i].end());
  }
  return out;
}

void AppendBoxes(Bytes* rec, const std::vector<BoxDesc>& boxes) {
  rec->push_back(static_cast<uint8_t>(boxes.size()));
  for (const BoxDesc& b : boxes) {
    for (int v : {b.x, b.y, b.w, b.h, b.z, b.d}) rec->push_back(static_cast<uint8_t>(v));
  }
}

}  // namespace

Bytes BuildSpriteTable(const std::vector<SpriteDesc>& sprites) {
  std::vector<Bytes> records;
  for (const SpriteDesc& s : sprites) {
    Bytes rec;
    AppendBoxes(&rec, s.body);
    AppendBoxes(&rec, s.att);
    rec.push_back(static_cast<uint8_t>(s.pieces.size()));
    for (const PieceDesc& p : s.pieces) {
      for (int v : {p.part, p.picture, p.dx, p.dy, p.placement, p.effect}) rec.push_back(static_cast<uint8_t>(v));
    }
    records.push_back(rec);
  }
  return BuildTable(records);
}

Bytes BuildActionTable(const std::vector<ActionDesc>& actions) {
  std::vector<Bytes> records;
  for (const ActionDesc& a : actions) {
    Bytes rec{static_cast<uint8_t>(a.frames.size()), static_cast<uint8_t>(a.format), static_cast<uint8_t>(a.next)};
    for (const FrameDesc& f : a.frames) {
      rec.push_back(static_cast<uint8_t>(f.sprite));
      rec.push_back(static_cast<uint8_t>(f.mirror));
      if (a.format == 1) rec.push_back(static_cast<uint8_t>(f.fx));
      if (a.format == 2) {
        rec.push_back(static_cast<uint8_t>(f.x));
        rec.push_back(static_cast<uint8_t>(f.y));
        rec.push_back(static_cast<uint8_t>(f.fx));
      }
    }
    records.push_back(rec);
  }
  return BuildTable(records);
}

Bytes BuildMotion(const MotionDesc& desc) {
  std::vector<Bytes> sets;
  for (size_t p = 0; p < desc.partPictures.size(); ++p) {
    std::vector<ImageSlot> slots;
    for (int k = 0; k < desc.partPictures[p]; ++k) {
      ImageSlot slot;
      slot.present = true;
      slot.entry = ImageEntry{8 * k, 8 * static_cast<int>(p), 8, 8, 4, 4};
      slots.push_back(slot);
    }
    Bytes set;
    if (slots.empty()) {
      ImageSlot none;
      slots.push_back(none);
    }
    EXPECT_TRUE(WriteImageSet(slots, &set));
    sets.push_back(set);
  }
  MotContents mot;
  mot.anim0 = BuildSpriteTable(desc.sprites);
  mot.anim1 = BuildActionTable(desc.actions);
  if (!sets.empty()) EXPECT_TRUE(WriteImageDir(sets, &mot.imageDir));
  mot.info = Bytes{0};
  if (!desc.skills.empty()) EXPECT_TRUE(WriteRecordTable(desc.skills, kSkillRecordBytes, &mot.table));
  Bytes out;
  EXPECT_TRUE(WriteMotFile(mot, &out));
  return out;
}

Bytes BuildSkill(const SkillDesc& s) {
  Bytes rec(kSkillRecordBytes, 0);
  PutI32(&rec, 16, s.sound);
  PutI16(&rec, 24, static_cast<int16_t>(s.maxLevel));
  PutI16(&rec, 26, static_cast<int16_t>(s.skillKind));
  PutI16(&rec, 32, static_cast<int16_t>(s.action));
  PutI16(&rec, 34, static_cast<int16_t>(s.buffSec));
  PutI32(&rec, 36, s.order);
  PutI32(&rec, 40, s.base);
  PutI32(&rec, 44, s.perLevel);
  PutI32(&rec, 68, s.abnCode);
  PutI32(&rec, 72, s.abnSec);
  PutU8(&rec, 76, static_cast<uint8_t>(s.delay));
  PutU8(&rec, 77, static_cast<uint8_t>(s.magicType));
  PutI32(&rec, 84, s.count);
  return rec;
}

MotionDesc PlainMotion(int actions) {
  MotionDesc desc;
  desc.sprites.push_back(SpriteDesc{{{-10, -50, 20, 50, -4, 8}}, {}, {{2, 0, 0, 0, 0, 0}}});
  // Stances and walks loop; a hit reaction, a stop and an attack hand back
  // to standing.
  for (int a = 0; a < actions; ++a) {
    const bool once = a == 6 || a == 13 || a >= 27;
    desc.actions.push_back(ActionDesc{0, once ? 0 : a, {{0}}});
  }
  desc.partPictures = {0, 0, 1};
  return desc;
}

void AvatarTest::SetUp() {
  g_log.clear();
  ResetAvtMotDB();
  InitAvtMotDB();
  Eng_RemoveAllChildren();
  std::memset(&mg, 0, sizeof(mg));
  mg.screenW = 480.0f;
  mg.screenH = 320.0f;
  mg.opacity = 255;
  mg.zoom = 1.0f;
  mg.zoomMin = 0.5f;
  mg.zoomMax = 1.0f;
  swFrame = 0;
  g_ImageLayer = 0;
  InitCam();
  stBattle = BattleRecord{};
  stBattle.fieldDepth = 240;
  stBattle.frontier = 900;
  stBattle.baseZone = 128;
  stBattle.colWidth = 48;
  swTY = 266;
  swTH = 240;
  swMapW = 2000;
  SetChampionAvt(nullptr);
  SetImageAlpha(0);
  SetImageFX(0.0f);
  SetImageColor(0);
}

void AvatarTest::TearDown() {
  ResetAvtMotDB();
  SetChampionAvt(nullptr);
}

void AvatarTest::WriteData(const std::string& name, const Bytes& bytes) {
  ASSERT_TRUE(WriteFileBytes(g_dataDir + "/" + name, bytes));
}

void AvatarTest::WriteMotion(int id, const MotionDesc& desc) {
  WriteData("avt_" + std::to_string(id) + ".mot", BuildMotion(desc));
}

_AVATAR AvatarTest::MakeBody(int motId, int team) {
  _AVATAR a{};
  a.motId = motId;
  a.team = team;
  a.avtMot = LoadAvMot(motId);
  a.hp = a.maxHp = 100.0f;
  a.obj.x = 300.0f;
  a.obj.y = static_cast<float>(swTY);
  a.obj.z = 120.0f;
  a.obj.dir = team == 0 ? 2.0f : -2.0f;
  a.obj.flip = team == 0 ? 1 : 0;
  a.homeZ = 120;
  a.scale = 1.0f;
  return a;
}

const std::string& AvatarTest::DataDir() { return g_dataDir; }

std::vector<std::string>& AvatarTest::Log() { return g_log; }

int AvatarTest::LogLinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : g_log) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

std::vector<EngDisplayItem> AvatarTest::Sprites() {
  std::vector<EngDisplayItem> items;
  for (int i = 0; i < Eng_DisplayCount(); ++i) {
    const EngDisplayItem* item = Eng_DisplayItem(i);
    if (!item->isLabel) items.push_back(*item);
  }
  return items;
}
