// build_art.cpp — from an art source to the motion sprite file and its
// atlas: paint every canvas and picture, pack them, copy them into one
// texture, and write the image sets with their places in it.
#include "build_art.h"

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "art_source.h"
#include "assetlib.h"
#include "painters/painter.h"
#include "shelf_pack.h"

// ---------------------------------------------------------------------------
// Internal helpers
// ---------------------------------------------------------------------------

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuruza-assets: %s\n", message.c_str());
  return 1;
}

// Paints one picture of w x h with the named painter onto a clear surface.
Surface Paint(const std::string& painter, const nlohmann::json& params, int w, int h) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(s.get());
  const PaintContext pc{cr, w, h, params};
  cairo_save(cr);
  FindPainter(painter.c_str())(pc);
  cairo_restore(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

// Copies a w x h region of src at (sx, sy) onto dst at (dx, dy), replacing
// what was there.
void Blit(cairo_surface_t* dst, cairo_surface_t* src, int sx, int sy, int w, int h, int dx, int dy) {
  cairo_t* cr = cairo_create(dst);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, src, dx - sx, dy - sy);
  cairo_rectangle(cr, dx, dy, w, h);
  cairo_fill(cr);
  cairo_destroy(cr);
}

bool ReadWholeFile(const std::string& path, Bytes* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string BaseName(const std::string& file) { return file.substr(0, file.size() - 4); }

}  // namespace

// ---------------------------------------------------------------------------
// BuildArt
// ---------------------------------------------------------------------------

int BuildArt(const std::string& sourcePath, const std::string& outDir, const BuildExtras& extras) {
  ArtSource src;
  std::string error;
  if (!LoadArtSource(sourcePath, &src, &error)) return Fail(error);

  // Canvases first: pictures cut from them share one painting.
  std::map<std::string, Surface> canvases;
  for (const ArtCanvas& c : src.canvases) canvases[c.name] = Paint(c.paint, c.params, c.w, c.h);

  // Every picture of every set, in source order.
  struct Placed {
    const ArtImage* image;
    Surface pixels;
  };
  std::vector<Placed> pictures;
  std::vector<PackRect> rects;
  for (const ArtSet& set : src.sets) {
    for (const ArtImage& img : set.images) {
      Surface pixels;
      if (img.canvas.empty()) {
        pixels = Paint(img.paint, img.params, img.w, img.h);
      } else {
        pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h));
        Blit(pixels.get(), canvases[img.canvas].get(), img.atX, img.atY, img.w, img.h, 0, 0);
      }
      pictures.push_back({&img, std::move(pixels)});
      rects.push_back({img.w, img.h, 0, 0});
    }
  }

  int atlasW = 0, atlasH = 0;
  if (!ShelfPack(&rects, &atlasW, &atlasH)) return Fail(sourcePath + ": a picture is too wide for the atlas");
  if (atlasH > 65535) return Fail(sourcePath + ": the atlas grew taller than an entry can address");

  Surface atlas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlasW, atlasH));
  std::map<const ArtImage*, ImageEntry> entries;
  for (size_t i = 0; i < pictures.size(); i++) {
    const ArtImage& img = *pictures[i].image;
    Blit(atlas.get(), pictures[i].pixels.get(), 0, 0, img.w, img.h, rects[i].x, rects[i].y);
    entries[&img] = ImageEntry{rects[i].x, rects[i].y, img.w, img.h, img.pivotX, img.pivotY};
  }
  cairo_surface_flush(atlas.get());

  // Image sets: set numbers may skip, and so may indices; gaps stay empty.
  std::vector<Bytes> setBytes(src.sets.back().set + 1);
  for (Bytes& b : setBytes) WriteImageSet({ImageSlot{}}, &b);
  for (const ArtSet& set : src.sets) {
    int top = 0;
    for (const ArtImage& img : set.images) top = std::max(top, img.index + 1);
    std::vector<ImageSlot> slots(top);
    for (const ArtImage& img : set.images) slots[img.index] = ImageSlot{true, false, entries[&img]};
    if (!WriteImageSet(slots, &setBytes[set.set]))
      return Fail(sourcePath + ": set " + std::to_string(set.set) + " could not be written");
  }

  MotContents mot;
  if (!WriteImageDir(setBytes, &mot.imageDir)) return Fail(sourcePath + ": the set directory could not be written");
  const std::pair<const std::string*, Bytes*> extraFiles[] = {
      {&extras.anim0, &mot.anim0}, {&extras.anim1, &mot.anim1}, {&extras.info, &mot.info}, {&extras.table, &mot.table}};
  for (const auto& [path, bytes] : extraFiles) {
    if (!path->empty() && !ReadWholeFile(*path, bytes)) return Fail(*path + ": cannot read");
  }
  if (mot.info.empty()) {
    const std::string info = "Zuruza art " + src.file;
    mot.info.assign(info.begin(), info.end());
  }

  Bytes motBytes;
  if (!WriteMotFile(mot, &motBytes)) return Fail(sourcePath + ": the motion file could not be written");

  const std::string base = outDir + "/" + BaseName(src.file);
  const std::string pngTmp = base + ".png.tmp";
  if (cairo_surface_write_to_png(atlas.get(), pngTmp.c_str()) != CAIRO_STATUS_SUCCESS ||
      std::rename(pngTmp.c_str(), (base + ".png").c_str()) != 0) {
    std::remove(pngTmp.c_str());
    return Fail(base + ".png: cannot write");
  }
  if (!WriteFileBytes(base + ".mot", motBytes)) return Fail(base + ".mot: cannot write");
  return 0;
}
