// motion_builder.cpp — see motion_builder.h.
#include "support/motion_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "avatar/avatar.h"
#include "magic/skill.h"
#include "resources/resources.h"

namespace {

// Serialises the readable descriptions into the byte layout of motion tables and files. Boxes,
// pieces and frames become runs of single bytes behind a count, each sprite or action becomes one
// record, and OffsetTable joins the records. BuildMotion combines those tables with image sets and
// skills into a file, while HoldMotionTables puts two tables straight into a record in memory.
// Values are cut to one byte, so -4 is stored as 0xFC and a count must stay within 255.
void AppendBoxes(Bytes* rec, const std::vector<BoxDesc>& boxes) {
  rec->push_back(static_cast<uint8_t>(boxes.size()));
  for (const BoxDesc& b : boxes) {
    for (int v : {b.x, b.y, b.w, b.h, b.z, b.d}) rec->push_back(static_cast<uint8_t>(v));
  }
}

// Overwrites the slot's pointer without looking at it, so the slot should own nothing beforehand.
void Hold(MotRecord* mot, int res, const Bytes& bytes) {
  mot->res[res] = static_cast<uint8_t*>(std::malloc(bytes.size()));
  std::memcpy(mot->res[res], bytes.data(), bytes.size());
  mot->resLen[res] = static_cast<int32_t>(bytes.size());
}

}  // namespace

Bytes OffsetTable(const std::vector<Bytes>& records) {
  Bytes out;
  EXPECT_TRUE(WriteOffsetTable(records, &out)) << "a test motion table too big for 16-bit offsets";
  return out;
}

Bytes BuildSpriteTable(const std::vector<SpriteDesc>& sprites) {
  std::vector<Bytes> records;
  for (const SpriteDesc& s : sprites) {
    Bytes rec;
    AppendBoxes(&rec, s.body);
    AppendBoxes(&rec, s.att);
    rec.push_back(static_cast<uint8_t>(s.pieces.size()));
    for (const PieceDesc& p : s.pieces) {
      // Six bytes a piece, as for a box: one body box, no attack box and two pieces make 1 + 6 + 1
      // + 1 + 12 = 21 bytes.
      for (int v : {p.part, p.picture, p.dx, p.dy, p.placement, p.effect}) rec.push_back(static_cast<uint8_t>(v));
    }
    records.push_back(rec);
  }
  return OffsetTable(records);
}

Bytes BuildActionTable(const std::vector<ActionDesc>& actions) {
  std::vector<Bytes> records;
  for (const ActionDesc& a : actions) {
    Bytes rec{static_cast<uint8_t>(a.frames.size()), static_cast<uint8_t>(a.format), static_cast<uint8_t>(a.next)};
    for (const FrameDesc& f : a.frames) {
      rec.push_back(static_cast<uint8_t>(f.sprite));
      rec.push_back(static_cast<uint8_t>(f.mirror));
      // The format sets the frame's size: 3 bytes in format 1, 5 in format 2 and 2 otherwise. Two
      // frames of format 2 after the 3-byte head make 13 bytes.
      if (a.format == 1) rec.push_back(static_cast<uint8_t>(f.fx));
      if (a.format == 2) {
        rec.push_back(static_cast<uint8_t>(f.x));
        rec.push_back(static_cast<uint8_t>(f.y));
        rec.push_back(static_cast<uint8_t>(f.fx));
      }
    }
    records.push_back(rec);
  }
  return OffsetTable(records);
}

Bytes BuildMotion(const MotionDesc& desc) {
  std::vector<Bytes> sets;
  for (size_t p = 0; p < desc.partPictures.size(); ++p) {
    std::vector<ImageSlot> slots;
    for (int k = 0; k < desc.partPictures[p]; ++k) {
      ImageSlot slot;
      slot.present = true;
      // Picture 3 of part 2 sits at x 24, y 16, with its pivot at the middle of the 8 x 8 square.
      slot.entry = ImageEntry{8 * k, 8 * static_cast<int>(p), 8, 8, 4, 4};
      slots.push_back(slot);
    }
    Bytes set;
    // A part without pictures still gets a set with one gap, so set numbers keep matching part
    // numbers.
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
  // With no parts the directory resource stays empty.
  if (!sets.empty()) EXPECT_TRUE(WriteImageDir(sets, &mot.imageDir));
  mot.info = Bytes{0};
  if (!desc.skills.empty()) EXPECT_TRUE(WriteRecordTable(desc.skills, kSkillRecordBytes, &mot.table));
  Bytes out;
  EXPECT_TRUE(WriteMotFile(mot, &out));
  return out;
}

void HoldMotionTables(MotRecord* mot, const Bytes& sprites, const Bytes& actions) {
  Hold(mot, kMotSpriteTable, sprites);
  Hold(mot, kMotActionTable, actions);
}
