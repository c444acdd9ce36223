// main.cpp — zuruza-fx: writes the effect file FX.mot and its atlas FX.png
// into the given directory.
//
// Picture n of the table becomes picture n mod 16 of part n / 16 (the game
// loads every part of the effect file); frames with the same pieces share
// one sprite. Missing action numbers are written as actions without frames,
// which end at their first drawing.
//
//   zuruza-fx OUTDIR
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "assetlib.h"
#include "atlas_pad.h"
#include "fx_table.h"
#include "shelf_pack.h"

namespace {

// Turns the effect table into a motion file and an atlas image. BuildFxTable fills an FxFile in
// memory, then WriteTables encodes its frames and actions and WriteAtlas packs and writes its
// pictures; both add their share to one MotContents, which main completes and writes last. The two
// halves agree on picture numbers only through the same split by kPartPictures, so it must stay
// the same in both. Any failure is reported on stderr and ends the run with a nonzero code.
constexpr int kPartPictures = 16;
constexpr int kMaxParts = 20;        // the game keeps 320 picture slots
constexpr int kMaxSprites = 256;     // a frame names its sprite in one byte
constexpr int kMaxFrames = 127;
constexpr int kBodyBox[6] = {-8, -8, 16, 16, -4, 8};

bool FitsI8(int v) { return v >= -128 && v <= 127; }

// Encodes one frame as the bytes that also serve as its identity when sprites are shared. `out` is
// assigned only on success; a box AppendMotBox refuses, too many pieces or an offset outside a
// signed byte gives false.
bool SpriteBytes(const FxFrame& f, Bytes* out) {
  Bytes b{1};
  if (!AppendMotBox(&b, kBodyBox)) return false;
  b.push_back(f.hit ? 1 : 0);
  if (f.hit && !AppendMotBox(&b, f.box)) return false;
  if (f.pieces.size() > 127) return false;
  b.push_back(uint8_t(f.pieces.size()));
  for (const FxPiece& p : f.pieces) {
    if (!FitsI8(p.x) || !FitsI8(p.y)) return false;
    // Picture 37 becomes part 2, picture 5.
    b.push_back(uint8_t(p.picture / kPartPictures));
    b.push_back(uint8_t(p.picture % kPartPictures));
    b.push_back(uint8_t(int8_t(p.x)));
    b.push_back(uint8_t(int8_t(p.y)));
    // Keeps the turn in 0..3, so 5 quarter turns are written as 1.
    b.push_back(uint8_t(p.turns & 3));
    b.push_back(uint8_t(p.effect));
  }
  *out = std::move(b);
  return true;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuruza-fx: %s\n", message.c_str());
  return 1;
}

// The sprite and action tables.
int WriteTables(const FxFile& file, MotContents* mot) {
  std::vector<Bytes> sprites;
  // Keyed by the encoded bytes, so two frames share a sprite exactly when everything written for
  // them is equal, attack box included.
  std::map<Bytes, int> spriteOf;
  int top = 0;
  for (const FxAction& a : file.actions) top = std::max(top, a.number);
  // Indexed by action number, so the highest number sets the length: 91 gives 92 entries. Numbers
  // no action claims keep this record, whose frame count is 0.
  std::vector<Bytes> actions(top + 1, Bytes{0, 2, 0});
  for (const FxAction& a : file.actions) {
    if (a.frames.empty() || int(a.frames.size()) > kMaxFrames)
      return Fail("action " + std::to_string(a.number) + " (" + a.name + ") has no frames or too many");
    Bytes r{uint8_t(a.frames.size()), 2, uint8_t(a.next)};
    for (const FxFrame& f : a.frames) {
      Bytes s;
      if (!SpriteBytes(f, &s)) return Fail("a frame of action " + std::to_string(a.number) + " does not fit");
      auto it = spriteOf.find(s);
      int index = 0;
      if (it != spriteOf.end()) {
        index = it->second;
      } else {
        index = int(sprites.size());
        spriteOf[s] = index;
        sprites.push_back(s);
      }
      r.insert(r.end(), {uint8_t(index), 0, 0, 0, 0});
    }
    // Two actions with the same number would leave only the later one here.
    actions[a.number] = r;
  }
  // Indexes past 255 have already been cut to one byte in the records above; returning here keeps
  // those records from reaching the tables.
  if (int(sprites.size()) > kMaxSprites) return Fail(std::to_string(sprites.size()) + " sprites, more than 256");
  if (!WriteOffsetTable(sprites, &mot->anim0)) return Fail("the sprite table is too big");
  if (!WriteOffsetTable(actions, &mot->anim1)) return Fail("the action table is too big");
  return 0;
}

// Packs the pictures into one atlas and writes the parts' image sets.
int WriteAtlas(const FxFile& file, const std::string& pngPath, MotContents* mot) {
  if (int(file.pictures.size()) > kMaxParts * kPartPictures) return Fail("more than 320 pictures");
  std::vector<PackRect> rects;
  for (const FxPicture& p : file.pictures) rects.push_back({p.w, p.h, 0, 0});
  int atlasW = 1, atlasH = 1;
  if (!ShelfPack(&rects, &atlasW, &atlasH)) return Fail("a picture is too wide");

  const CairoSurface atlas = NewImageSurface(atlasW, atlasH);
  CairoContext cr = NewContext(atlas.get());
  // Rounds up, so 33 pictures need 3 parts. An empty table still gets one part below.
  const int parts = int(file.pictures.size() + kPartPictures - 1) / kPartPictures;
  std::vector<std::vector<ImageSlot>> slots(std::max(parts, 1));
  for (size_t i = 0; i < file.pictures.size(); i++) {
    const FxPicture& p = file.pictures[i];
    cairo_set_source_surface(cr.get(), p.pixels.get(), rects[i].x, rects[i].y);
    cairo_paint(cr.get());
    slots[i / kPartPictures].push_back(
        ImageSlot{true, false, ImageEntry{rects[i].x, rects[i].y, p.w, p.h, p.pivotX, p.pivotY}});
  }
  // Drawing has to be finished and flushed before ExtrudeEdges works on the surface.
  cr.reset();
  cairo_surface_flush(atlas.get());
  for (const PackRect& r : rects) ExtrudeEdges(atlas.get(), r.x, r.y, r.w, r.h);

  std::vector<Bytes> sets(slots.size());
  for (size_t s = 0; s < slots.size(); s++) {
    if (!WriteImageSet(slots[s], &sets[s]))
      return Fail("part " + std::to_string(s) + " could not be written (a picture too big?)");
  }
  // The image is written beside its target and then renamed, so a failed write does not leave a
  // half-written atlas under the final name.
  const std::string tmp = pngPath + ".tmp";
  const bool pngOk = cairo_surface_write_to_png(atlas.get(), tmp.c_str()) == CAIRO_STATUS_SUCCESS &&
                     std::rename(tmp.c_str(), pngPath.c_str()) == 0;
  if (!pngOk) return Fail(pngPath + ": cannot write");
  if (!WriteImageDir(sets, &mot->imageDir)) return Fail("the parts could not be written");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zuruza-fx OUTDIR\n");
    return 2;
  }
  const std::string outDir = argv[1];
  FxFile file;
  BuildFxTable(&file);

  MotContents mot;
  // Tables go first, so a table over its limits stops the run before the atlas is written.
  int rc = WriteTables(file, &mot);
  if (rc == 0) rc = WriteAtlas(file, outDir + "/FX.png", &mot);
  if (rc != 0) return rc;

  const std::string info = "Zuruza effects";
  mot.info.assign(info.begin(), info.end());
  Bytes bytes;
  if (!WriteMotFile(mot, &bytes)) return Fail("the motion file could not be written");
  if (!WriteFileBytes(outDir + "/FX.mot", bytes)) return Fail(outDir + "/FX.mot: cannot write");
  return 0;
}
