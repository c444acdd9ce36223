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
#include <utility>

#include "art_source.h"
#include "assetlib.h"
#include "atlas_pad.h"
#include "cairo_owned.h"
#include "painters/painter.h"
#include "shelf_pack.h"

// ---------------------------------------------------------------------------
// Internal helpers
// ---------------------------------------------------------------------------

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "zuruza-assets: %s\n", message.c_str());
  return 1;
}

// Paints one picture of w x h with the named painter onto a clear surface;
// a painter that reports a failure leaves the surface empty and *why set.
CairoSurface Paint(const std::string& painter, const nlohmann::json& params, int w, int h, std::string* why) {
  CairoSurface s = NewImageSurface(w, h);
  const CairoContext cr = NewContext(s.get());
  const PaintContext pc{cr.get(), w, h, params};
  cairo_save(cr.get());
  FindPainter(painter.c_str())(pc);
  cairo_restore(cr.get());
  cairo_surface_flush(s.get());
  if (TakePaintFailure(why)) s.reset();
  return s;
}

// Copies a w x h region of src at (sx, sy) onto dst at (dx, dy), replacing
// what was there.
void Blit(cairo_surface_t* dst, cairo_surface_t* src, int sx, int sy, int w, int h, int dx, int dy) {
  const CairoContext cr = NewContext(dst);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr.get(), src, dx - sx, dy - sy);
  cairo_rectangle(cr.get(), dx, dy, w, h);
  cairo_fill(cr.get());
}

bool ReadWholeFile(const std::string& path, Bytes* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::string BaseName(const std::string& file) { return file.substr(0, file.size() - 4); }

// One picture of a set with its pixels and, once packed, its place.
struct Placed {
  const ArtImage* image;
  CairoSurface pixels;
  ImageEntry entry;
};

// Canvases first: pictures cut from them share one painting.
int PaintCanvases(const ArtSource& src, std::map<std::string, CairoSurface>* canvases) {
  for (const ArtCanvas& c : src.canvases) {
    std::string why;
    CairoSurface pixels = Paint(c.paint, c.params, c.w, c.h, &why);
    if (!pixels) return Fail(src.path + ": canvas \"" + c.name + "\": " + why);
    (*canvases)[c.name] = std::move(pixels);
  }
  return 0;
}

// Every picture of every set, in source order: painted, or cut from its canvas.
int PaintPictures(const ArtSource& src, const std::map<std::string, CairoSurface>& canvases,
                  std::vector<Placed>* pictures) {
  for (const ArtSet& set : src.sets) {
    for (const ArtImage& img : set.images) {
      CairoSurface pixels;
      if (img.canvas.empty()) {
        std::string why;
        pixels = Paint(img.paint, img.params, img.w, img.h, &why);
        if (!pixels)
          return Fail(src.path + ": set " + std::to_string(set.set) + " image " + std::to_string(img.index) + ": " +
                      why);
      } else {
        pixels = NewImageSurface(img.w, img.h);
        Blit(pixels.get(), canvases.at(img.canvas).get(), img.atX, img.atY, img.w, img.h, 0, 0);
      }
      pictures->push_back({&img, std::move(pixels), ImageEntry{}});
    }
  }
  return 0;
}

// Packs the pictures, copies them into one atlas and rings each with its
// own edge texels; sets each entry.
int PackAtlas(const std::string& sourcePath, std::vector<Placed>* pictures, CairoSurface* atlas) {
  std::vector<PackRect> rects;
  for (const Placed& p : *pictures) rects.push_back({p.image->w, p.image->h, 0, 0});
  int atlasW = 0, atlasH = 0;
  if (!ShelfPack(&rects, &atlasW, &atlasH)) return Fail(sourcePath + ": a picture is too wide for the atlas");
  if (atlasH > 65535) return Fail(sourcePath + ": the atlas grew taller than an entry can address");

  *atlas = NewImageSurface(atlasW, atlasH);
  for (size_t i = 0; i < pictures->size(); i++) {
    Placed& p = (*pictures)[i];
    const ArtImage& img = *p.image;
    Blit(atlas->get(), p.pixels.get(), 0, 0, img.w, img.h, rects[i].x, rects[i].y);
    p.entry = ImageEntry{rects[i].x, rects[i].y, img.w, img.h, img.pivotX, img.pivotY};
  }
  cairo_surface_flush(atlas->get());
  for (const PackRect& r : rects) ExtrudeEdges(atlas->get(), r.x, r.y, r.w, r.h);
  return 0;
}

// Image sets: set numbers may skip, and so may indices; gaps stay empty.
int WriteSets(const ArtSource& src, const std::vector<Placed>& pictures, Bytes* imageDir) {
  std::map<const ArtImage*, ImageEntry> entries;
  for (const Placed& p : pictures) entries[p.image] = p.entry;
  std::vector<Bytes> setBytes(src.sets.back().set + 1);
  for (Bytes& b : setBytes) WriteImageSet({ImageSlot{}}, &b);
  for (const ArtSet& set : src.sets) {
    int top = 0;
    for (const ArtImage& img : set.images) top = std::max(top, img.index + 1);
    std::vector<ImageSlot> slots(top);
    for (const ArtImage& img : set.images) slots[img.index] = ImageSlot{true, false, entries[&img]};
    if (!WriteImageSet(slots, &setBytes[set.set]))
      return Fail(src.path + ": set " + std::to_string(set.set) + " could not be written");
  }
  if (!WriteImageDir(setBytes, imageDir)) return Fail(src.path + ": the set directory could not be written");
  return 0;
}

// The motion file's other resources from the given files, and its info line.
int ReadExtras(const ArtSource& src, const BuildExtras& extras, MotContents* mot) {
  const std::pair<const std::string*, Bytes*> extraFiles[] = {
      {&extras.anim0, &mot->anim0}, {&extras.anim1, &mot->anim1}, {&extras.info, &mot->info}, {&extras.table, &mot->table}};
  for (const auto& [path, bytes] : extraFiles) {
    if (!path->empty() && !ReadWholeFile(*path, bytes)) return Fail(*path + ": cannot read");
  }
  if (mot->info.empty()) {
    const std::string info = "Zuruza art " + src.file;
    mot->info.assign(info.begin(), info.end());
  }
  return 0;
}

// NAME.png through a temporary file, so a failed write leaves the old one.
int WriteOutputs(const ArtSource& src, const std::string& base, cairo_surface_t* atlas, const MotContents& mot) {
  Bytes motBytes;
  if (!WriteMotFile(mot, &motBytes)) return Fail(src.path + ": the motion file could not be written");
  const std::string pngTmp = base + ".png.tmp";
  if (cairo_surface_write_to_png(atlas, pngTmp.c_str()) != CAIRO_STATUS_SUCCESS ||
      std::rename(pngTmp.c_str(), (base + ".png").c_str()) != 0) {
    std::remove(pngTmp.c_str());
    return Fail(base + ".png: cannot write");
  }
  if (!WriteFileBytes(base + ".mot", motBytes)) return Fail(base + ".mot: cannot write");
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// BuildArt
// ---------------------------------------------------------------------------

int BuildArt(const std::string& sourcePath, const std::string& outDir, const BuildExtras& extras) {
  ArtSource src;
  std::string error;
  if (!LoadArtSource(sourcePath, &src, &error)) return Fail(error);

  std::map<std::string, CairoSurface> canvases;
  std::vector<Placed> pictures;
  CairoSurface atlas;
  MotContents mot;
  if (int rc = PaintCanvases(src, &canvases)) return rc;
  if (int rc = PaintPictures(src, canvases, &pictures)) return rc;
  if (int rc = PackAtlas(sourcePath, &pictures, &atlas)) return rc;
  if (int rc = WriteSets(src, pictures, &mot.imageDir)) return rc;
  if (int rc = ReadExtras(src, extras, &mot)) return rc;
  return WriteOutputs(src, outDir + "/" + BaseName(src.file), atlas.get(), mot);
}
