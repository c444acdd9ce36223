// avatar_build.cpp — poses the skeleton frame by frame, paints the bone
// pictures each pose needs, packs them into one atlas and writes the five
// entries of the avatar motion file.
//
// A bone at any multiple of 15 degrees is one of six pictures (0, 15, ...
// 75 degrees) turned by a number of quarter turns, which the game's
// placement byte does for free; far limbs have darker copies. The piece's
// picture pivot is the bone's joint, so the turn keeps the joint in place.
#include "avatar_build.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "atlas_pad.h"
#include "avatar_source.h"
#include "cairo_owned.h"
#include "shapes.h"
#include "shelf_pack.h"

namespace {

using nlohmann::json;

constexpr int kMagicPart = 1;   // never drawn on a body; magic draws it
constexpr int kFxAdditive = 16;

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

struct Picture {
  // The fields down to index are set when a pose first asks for the picture; pixels, size and
  // pivot stay empty until PaintPicture runs. The pivot is the bone's joint in pixels from the
  // picture's top left corner.
  ShapeSpec spec;
  double len = 0;
  bool far = false;
  int step = 0;              // turned 15 x step degrees counter-clockwise
  int part = 0, index = 0;
  CairoSurface pixels;
  int w = 0, h = 0, pivotX = 0, pivotY = 0;
};

// Numbers the pictures in two ways: byKey holds a position in the whole list, while callers get
// the index within the part, which goes into the sprite bytes. If part 1 already has three
// pictures, the first one of part 2 has position 3 and index 0.
struct PictureSet {
  std::vector<Picture> pictures;
  std::map<std::string, int> byKey;
  // Indexed by part number without a check, so parts must be 0 to 11, the same twelve that
  // PaintAtlas and WriteParts handle.
  int perPart[12] = {};
  std::string error;

  // The picture index within its part, painting it on first use; -1 when
  // the part is full.
  int Find(const ShapeSpec& spec, double len, bool far, int step, int part) {
    // The part belongs to the key because indices count per part: the same look used in two parts
    // takes a slot in both. Step is the angle within a quarter turn, so poses 90 degrees apart
    // share one picture.
    const std::string key = std::to_string(part) + "|" + spec.params.dump() + "|" + std::to_string(len) + "|" +
                            (far ? "f" : "n") + std::to_string(step);
    auto it = byKey.find(key);
    if (it != byKey.end()) return pictures[it->second].index;
    // A known picture is returned before this test, so a full part can still reuse its sixteen; a
    // seventeenth distinct one fails, and the message left in error is passed on by the callers.
    if (perPart[part] >= kPartPictures) {
      error = "part " + std::to_string(part) + " needs more than 16 pictures";
      return -1;
    }
    Picture p;
    p.spec = spec;
    p.len = len;
    p.far = far;
    p.step = step;
    p.part = part;
    p.index = perPart[part]++;
    byKey[key] = int(pictures.size());
    pictures.push_back(std::move(p));
    return pictures.back().index;
  }
};

// Sizes the picture by turning the four corners of the shape's box around the joint at (0, 0), the
// bone lying along +y from 0 to len. It then draws with the same turn and scale, so the bounds
// match what is painted.
void PaintPicture(Picture* p, double scale) {
  const ShapeBox b = ShapeBounds(p->spec, p->len);
  // Negative because cairo's positive angles turn clockwise on a surface whose y grows downwards,
  // while step counts counter-clockwise.
  const double theta = -p->step * kAngleStep * M_PI / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (double x : {-b.left, b.right}) {
    for (double y : {-b.top, p->len + b.bottom}) {
      const double rx = (x * c - y * s) * scale, ry = (x * s + y * c) * scale;
      minX = std::min(minX, rx);
      maxX = std::max(maxX, rx);
      minY = std::min(minY, ry);
      maxY = std::max(maxY, ry);
    }
  }
  // Rounding outwards plus one pixel leaves a clear rim for soft edges, and a whole-number pivot
  // keeps the joint on a pixel corner. With minX -3.2 and maxX 4.5 the pivot is 4 + 1 = 5 and the
  // width 5 + 5 + 1 = 11.
  p->pivotX = int(std::ceil(-minX)) + 1;
  p->pivotY = int(std::ceil(-minY)) + 1;
  p->w = p->pivotX + int(std::ceil(maxX)) + 1;
  p->h = p->pivotY + int(std::ceil(maxY)) + 1;
  p->pixels = NewImageSurface(p->w, p->h);
  const CairoContext cr = NewContext(p->pixels.get());
  // Cairo applies the last of these calls to the shape first: scale, then turn, then move to the
  // pivot. Another order would shift the joint away from the pivot or scale the offset.
  cairo_translate(cr.get(), p->pivotX, p->pivotY);
  cairo_rotate(cr.get(), theta);
  cairo_scale(cr.get(), scale, scale);
  PaintShape(cr.get(), p->spec, p->len, p->far);
  cairo_surface_flush(p->pixels.get());
}

// ---------------------------------------------------------------------------
// Posing
// ---------------------------------------------------------------------------

struct Piece {
  // x and y place the joint relative to the foot point, placement counts quarter turns
  // counter-clockwise (0 to 3), and picture is the index within the part.
  int part, picture, x, y, placement, effect;
};

struct Vec {
  double x = 0, y = 0;
};

// Screen direction of an angle: 0 down, growing clockwise (+90 is -x).
Vec Dir(double degrees) {
  const double r = degrees * M_PI / 180.0;
  return {-std::sin(r), std::cos(r)};
}

// Rounds to the nearest 15 degrees and wraps into 0 to 345. For -20 the rounding gives -15, the
// remainder stays negative, and adding 360 gives 345; 353 rounds to 360 and wraps to 0.
int Quantise(double degrees) {
  int q = int(std::lround(degrees / kAngleStep)) * kAngleStep;
  q %= 360;
  return q < 0 ? q + 360 : q;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// An alternative look that the source does not define falls back to the slot's ordinary one. Null
// means the slot has no look: the bone is not drawn but still carries its children. The pointer
// leads into def.looks, so def must outlive its use.
const ShapeSpec* LookOf(const AvatarDef& def, const Bone& bone, const FramePose& pose) {
  auto alt = pose.alt.find(bone.slot);
  if (alt != pose.alt.end()) {
    auto it = def.looks.find(bone.slot + ":" + alt->second);
    if (it != def.looks.end()) return &it->second;
  }
  auto it = def.looks.find(bone.slot);
  return it != def.looks.end() ? &it->second : nullptr;
}

// A look's own length replaces the skeleton's, and since children are placed along this length,
// changing a look can also move the bones attached to it.
double LenOf(const Bone& bone, const ShapeSpec* look) {
  if (look != nullptr && look->params.contains("len")) return look->params["len"].get<double>();
  return bone.len;
}

// The pieces of one pose, in drawing order.
bool PosePieces(const AvatarDef& def, const FramePose& pose, PictureSet* pics, std::vector<Piece>* out) {
  // Works in two passes: the first walks the skeleton from the hip outwards and finds the ground,
  // the second shifts the shown bones to it and turns them into pieces. The shift has to wait
  // until all feet have been seen. Lengths stay unscaled in the maps and are multiplied by s where
  // they are used.
  const double s = def.scale;
  std::map<std::string, Vec> start;
  std::map<std::string, int> angle;
  std::map<std::string, double> length;

  struct Placed {
    const Bone* bone;
    const ShapeSpec* look;
    Vec at;
    int angle;
    double len;
  };
  std::vector<Placed> placed;
  double groundY = -1e9;
  double hipDrop = 0;   // leg length below the hip, for poses in the air

  for (const Bone& bone : def.bones) {
    const ShapeSpec* look = LookOf(def, bone, pose);
    const double len = LenOf(bone, look);
    // The pose must hold an angle for every bone of the skeleton; at() throws on a missing name.
    double a = pose.angle.at(bone.name);
    Vec at{pose.rootX * s, pose.rootY * s};
    if (!bone.parent.empty()) {
      // A parent has to stand before its children in def.bones, or these lookups throw. The
      // parent's angle is the quantised one, so a child starts where the parent's picture really
      // ends and not where the exact angle would put it.
      const Vec ps = start.at(bone.parent);
      const Vec pd = Dir(angle.at(bone.parent));
      const Vec side = Dir(angle.at(bone.parent) - 90.0);
      const double pl = length.at(bone.parent) * s;
      at = {ps.x + pd.x * pl * bone.at + side.x * bone.side * s, ps.y + pd.y * pl * bone.at + side.y * bone.side * s};
      if (bone.relative) a += angle.at(bone.parent);
    }
    const int q = Quantise(a);
    // Recorded before visibility is decided, so a hidden bone still holds up its children and a
    // hidden foot still counts for the ground.
    start[bone.name] = at;
    angle[bone.name] = q;
    length[bone.name] = len;
    // The sole lies 1.8 units below the bone's end. hipDrop adds the parent's full length to the
    // foot bone's own, which is the height of a straight leg whatever the pose, so a ground bone
    // needs a parent.
    if (bone.ground) {
      const Vec d = Dir(q);
      groundY = std::max(groundY, at.y + d.y * len * s + 1.8 * s);
      hipDrop = std::max(hipDrop, length.at(bone.parent) * s + len * s + 1.8 * s);
    }
    const bool shown = bone.optional ? Contains(pose.show, bone.name) : !Contains(pose.hide, bone.name);
    if (shown && look != nullptr && !look->shape.empty()) placed.push_back({&bone, look, at, q, len});
  }

  // Stand on the lowest foot, or hang the hip at standing height in the air.
  const double shift = pose.air || groundY < -1e8 ? -hipDrop : -groundY;
  // Stable, so bones with equal order keep their sequence from the source and overlaps do not
  // change between frames.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.bone->order < b.bone->order; });
  for (const Placed& p : placed) {
    // Splits the clockwise screen angle into quarter turns and a picture step, both
    // counter-clockwise. An angle of 30 becomes 330, which is 3 turns (270) and step 60 / 15 = 4.
    const int ccw = (360 - p.angle) % 360;
    const int turns = ccw / 90;
    const int step = (ccw % 90) / kAngleStep;
    const int picture = pics->Find(*p.look, p.len, p.bone->far, step, p.bone->part);
    if (picture < 0) return false;
    // A look's own fx wins; without one, the trail slot gets 17 and other slots 0.
    const int effect = p.look->params.value("fx", p.bone->slot == "trail" ? kFxAdditive + 1 : 0);
    // On the ground the shift cancels rootY, because the feet move with the hip; only in the air
    // does rootY raise or lower the body. With both leg bones 14 long, hanging straight at scale
    // 1, groundY is 29.8 and the hip lands at -29.8.
    out->push_back({p.bone->part, picture, int(std::lround(p.at.x)), int(std::lround(p.at.y + shift)), turns, effect});
  }
  return true;
}

// Magic has no skeleton and no ground shift: pieces sit at their scaled offsets from the magic's
// point, in source order. Angles go through the same split as the bones, so 15-degree steps apply
// here too.
bool MagicPieces(const AvatarDef& def, const MagicFrame& frame, PictureSet* pics, std::vector<Piece>* out) {
  for (const MagicPiece& m : frame.pieces) {
    const int ccw = (360 - Quantise(m.angle)) % 360;
    const double len = m.spec.params.value("len", 16.0);
    const int picture = pics->Find(m.spec, len, false, (ccw % 90) / kAngleStep, kMagicPart);
    if (picture < 0) return false;
    out->push_back({kMagicPart, picture, int(std::lround(m.x * def.scale)), int(std::lround(m.y * def.scale)),
                    ccw / 90, m.fx});
  }
  return true;
}

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

bool FitsI8(int v) { return v >= -128 && v <= 127; }

// A box of the source, scaled with the body (z and depth keep their size).
bool PutBox(Bytes* b, const int* box, double scale) {
  // With the default body box and a scale of 1.5, -12, -56, 24, 56, -8, 16 becomes -18, -84, 36,
  // 84, -8, 16.
  int v[6];
  for (int i = 0; i < 6; i++) v[i] = int(std::lround(box[i] * ((i == 4 || i == 5) ? 1.0 : scale)));
  return AppendMotBox(b, v);
}

// Lays out one body box, a count of 0 or 1 attack boxes with its box, then the piece count and six
// bytes per piece. Positions must fit a signed byte after scaling, so a large scale can fail here.
// The output is assigned only on success.
bool SpriteBytes(const AvatarDef& def, const std::vector<Piece>& pieces, bool hit, const int* attackBox,
                 Bytes* out) {
  Bytes b;
  b.push_back(1);
  if (!PutBox(&b, def.bodyBox, def.scale)) return false;
  b.push_back(hit ? 1 : 0);
  if (hit && !PutBox(&b, attackBox, def.scale)) return false;
  if (pieces.size() > 127) return false;
  b.push_back(uint8_t(pieces.size()));
  for (const Piece& p : pieces) {
    if (!FitsI8(p.x) || !FitsI8(p.y)) return false;
    b.push_back(uint8_t(p.part));
    b.push_back(uint8_t(p.picture));
    b.push_back(uint8_t(int8_t(p.x)));
    b.push_back(uint8_t(int8_t(p.y)));
    b.push_back(uint8_t(p.placement));
    b.push_back(uint8_t(p.effect));
  }
  *out = std::move(b);
  return true;
}

// Stores equal sprites once, comparing their finished bytes, so a held pose costs one entry
// however many frames it lasts. sprites and pieces run in parallel; the piece lists serve the
// preview, which needs no decoding.
struct SpriteTable {
  std::vector<Bytes> sprites;
  std::map<Bytes, int> index;
  std::vector<std::vector<Piece>> pieces;
  int Add(const Bytes& b, const std::vector<Piece>& p) {
    auto it = index.find(b);
    if (it != index.end()) return it->second;
    index[b] = int(sprites.size());
    sprites.push_back(b);
    pieces.push_back(p);
    return int(sprites.size()) - 1;
  }
};

struct FrameEntry {
  int sprite, move, fx;
};

// No text on the preview (fonts would pull in a font library): a bar of
// dots in tens and ones left of row r marks the action number.
void PreviewActionNumber(cairo_t* cr, size_t a, size_t r, int cell) {
  // Tens go on top and ones from 24 pixels lower, four dots to a line: action 23 shows two larger
  // dots above three smaller ones.
  for (size_t d = 0; d < a / 10; d++) {
    cairo_rectangle(cr, 2 + (d % 4) * 6, r * cell + 6 + (d / 4) * 6, 4, 4);
  }
  for (size_t d = 0; d < a % 10; d++) {
    cairo_rectangle(cr, 2 + (d % 4) * 6, r * cell + 30 + (d / 4) * 6, 3, 3);
  }
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// One frame's cell: a ground line and the sprite's pieces on it.
void PreviewFrame(cairo_t* cr, const PictureSet& pics, const std::vector<Piece>& pieces, size_t f, size_t r,
                  int cell) {
  const double ox = 30 + f * cell + cell / 2.0, oy = r * cell + cell * 0.8;
  cairo_set_source_rgb(cr, 0.4, 0.35, 0.25);
  cairo_rectangle(cr, 30 + f * cell + 4, oy, cell - 8, 1);
  cairo_fill(cr);
  for (const Piece& p : pieces) {
    // Piece indices count within a part, so the picture is found by part and index together. The
    // pixels must already be painted.
    for (const Picture& pic : pics.pictures) {
      if (pic.part != p.part || pic.index != p.picture) continue;
      cairo_save(cr);
      cairo_translate(cr, ox + p.x, oy + p.y);
      // Turns counter-clockwise around the joint; drawing the picture at minus its pivot puts the
      // joint on the origin first.
      cairo_rotate(cr, -(p.placement & 3) * M_PI / 2);
      cairo_set_source_surface(cr, pic.pixels.get(), -pic.pivotX, -pic.pivotY);
      cairo_paint_with_alpha(cr, p.effect > 15 ? 0.6 : 1.0);
      cairo_restore(cr);
    }
  }
}

// The generator's own picture of its work: every action it defines a row,
// every frame a cell, pieces placed and turned as the placement byte says.
// Rows come in pages of twelve (path_0.png, path_1.png, ...).
void WritePreview(const std::string& path, const PictureSet& pics, const std::vector<std::vector<FrameEntry>>& frames,
                  const std::vector<bool>& defined, const std::vector<std::vector<Piece>>& spritePieces, double scale) {
  constexpr int kRowsPerPage = 12;
  const int cell = int(84 * std::max(1.0, scale));
  size_t widest = 1;
  std::vector<size_t> rows;
  for (size_t a = 0; a < frames.size(); a++) {
    // Numbers that BuildFrames merely filled with the stand get no row, so a row's place on the
    // page can differ from its action number, hence the dots.
    if (!defined[a]) continue;
    rows.push_back(a);
    widest = std::max(widest, frames[a].size());
  }
  for (size_t page = 0; page * kRowsPerPage < rows.size(); page++) {
    const size_t n = std::min<size_t>(kRowsPerPage, rows.size() - page * kRowsPerPage);
    const CairoSurface sheet = NewImageSurface(int(widest) * cell + 30, int(n) * cell);
    {
      // The inner scope releases the drawing context before the sheet is written out.
      const CairoContext cr = NewContext(sheet.get());
      cairo_set_source_rgb(cr.get(), 0.2, 0.2, 0.22);
      cairo_paint(cr.get());
      for (size_t r = 0; r < n; r++) {
        const size_t a = rows[page * kRowsPerPage + r];
        PreviewActionNumber(cr.get(), a, r, cell);
        for (size_t f = 0; f < frames[a].size(); f++)
          PreviewFrame(cr.get(), pics, spritePieces[frames[a][f].sprite], f, r, cell);
      }
    }
    cairo_surface_write_to_png(sheet.get(), (path + "_" + std::to_string(page) + ".png").c_str());
  }
}

bool Fail(std::string* error, const std::string& message) {
  *error = message;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Skill records
// ---------------------------------------------------------------------------

bool WriteSkillRecord(const json& row, Bytes* out, std::string* error) {
  // Offsets are byte positions in the record. Bytes that no field covers, such as those from 88
  // on, stay zero, and so do fields the row leaves out.
  struct Field {
    const char* name;
    int offset, size;
  };
  static const Field kFields[] = {
      {"sound", 16, 4},    {"preSkill", 22, 1},   {"preLevel", 23, 1},   {"maxLevel", 24, 2},
      {"kind", 26, 2},     {"selector", 28, 2},   {"radius", 30, 2},     {"action", 32, 2},
      {"buffSec", 34, 2},  {"order", 36, 4},      {"base", 40, 4},       {"perLevel", 44, 4},
      {"mpCost", 48, 4},   {"cooldown", 56, 4},   {"victimLimit", 64, 4}, {"abnCode", 68, 4},
      {"abnSec", 72, 4},   {"delay", 76, 1},      {"magicType", 77, 1},  {"magicAction", 78, 1},
      {"step", 79, 1},     {"lifetime", 80, 4},   {"count", 84, 4},
  };
  Bytes rec(kSkillRecordSize, 0);
  for (auto it = row.begin(); it != row.end(); ++it) {
    // A note is a remark for people and never reaches the record; an unknown key is an error, so a
    // misspelt field cannot silently stay zero.
    if (it.key() == "note") continue;
    const Field* f = nullptr;
    for (const Field& k : kFields) {
      if (it.key() == k.name) f = &k;
    }
    if (f == nullptr || !it.value().is_number_integer()) {
      *error = "skill field " + it.key() + " is unknown or not a whole number";
      return false;
    }
    const long long v = it.value().get<long long>();
    // One-byte fields are unsigned and two-byte fields signed: 200 fits preLevel, while 40000 does
    // not fit radius.
    if ((f->size == 1 && (v < 0 || v > 255)) || (f->size == 2 && (v < -32768 || v > 32767))) {
      *error = "skill field " + it.key() + " does not fit";
      return false;
    }
    if (f->size == 1) PutU8(&rec, f->offset, uint8_t(v));
    if (f->size == 2) PutI16(&rec, f->offset, int16_t(v));
    if (f->size == 4) PutI32(&rec, f->offset, int32_t(v));
  }
  *out = std::move(rec);
  return true;
}

// ---------------------------------------------------------------------------
// BuildAvatar
// ---------------------------------------------------------------------------

namespace {

// The frames of every action (numbers up to the highest, gaps filled with
// the stand), their sprites put into *sprites and pictures into *pics.
struct ActionFrames {
  // Both vectors are indexed by action number.
  std::vector<std::vector<FrameEntry>> frames;
  std::vector<int> next;
};

bool MagicActionFrames(const AvatarDef& def, const ActionDef& a, const std::string& name, PictureSet* pics,
                       SpriteTable* sprites, ActionFrames* out, std::string* error) {
  for (const MagicFrame& mf : a.magic.frames) {
    std::vector<Piece> pieces;
    if (!MagicPieces(def, mf, pics, &pieces)) return Fail(error, name + ": " + pics->error);
    Bytes b;
    if (!SpriteBytes(def, pieces, mf.hit, mf.box, &b))
      return Fail(error, name + ": a magic sprite of action " + std::to_string(a.number) + " does not fit");
    // Magic frames carry no walking step or frame effect; their effects sit on the single pieces.
    out->frames[a.number].push_back({sprites->Add(b, pieces), 0, 0});
  }
  return true;
}

bool PosedActionFrames(const AvatarDef& def, const ActionDef& a, const std::string& name, PictureSet* pics,
                       SpriteTable* sprites, ActionFrames* out, std::string* error) {
  const Motion& motion = def.motions.at(a.motion);
  for (const FramePose& pose : SpreadMotion(def, motion)) {
    std::vector<Piece> pieces;
    if (!PosePieces(def, pose, pics, &pieces)) return Fail(error, name + ": " + pics->error);
    Bytes b;
    if (!SpriteBytes(def, pieces, pose.hit, def.attackBox, &b))
      return Fail(error, name + ": a sprite of motion " + motion.name + " does not fit its bytes");
    // move is a running total, so scaling and rounding it per frame keeps rounding errors from
    // adding up along a walk.
    out->frames[a.number].push_back({sprites->Add(b, pieces), int(std::lround(pose.move * def.scale)), pose.fx});
  }
  return true;
}

bool BuildFrames(const AvatarDef& def, const std::string& name, PictureSet* pics, SpriteTable* sprites,
                 ActionFrames* out, std::string* error) {
  int top = 0;
  for (const ActionDef& a : def.actions) top = std::max(top, a.number);
  // One entry per number up to the highest, so numbers must not be negative. Unused ones keep next
  // 0 and lead back to the stand.
  out->frames.assign(top + 1, {});
  out->next.assign(top + 1, 0);
  for (const ActionDef& a : def.actions) {
    out->next[a.number] = a.next;
    const bool ok = a.isMagic ? MagicActionFrames(def, a, name, pics, sprites, out, error)
                              : PosedActionFrames(def, a, name, pics, sprites, out, error);
    if (!ok) return false;
  }
  // Checked before the gaps are filled, because the stand's first frame is the filler.
  if (out->frames[0].empty()) return Fail(error, name + ": no stand (action 0)");
  for (std::vector<FrameEntry>& f : out->frames) {
    if (f.empty()) f.push_back(out->frames[0][0]);
  }
  if (int(sprites->sprites.size()) > kMaxSprites)
    return Fail(error, name + ": " + std::to_string(sprites->sprites.size()) + " sprites, more than 256");
  return true;
}

// The sprite table (anim0) and the action table (anim1).
bool WriteAnimTables(const ActionFrames& af, const SpriteTable& sprites, const std::string& name, MotContents* mot,
                     std::string* error) {
  if (!WriteOffsetTable(sprites.sprites, &mot->anim0)) return Fail(error, name + ": the sprite table is too big");
  std::vector<Bytes> actionRecords;
  for (size_t a = 0; a < af.frames.size(); a++) {
    // A three-byte head followed by five bytes per frame, so an action of three frames takes 18
    // bytes. The sprite number fits its byte because BuildFrames has limited the count to 256.
    Bytes r{uint8_t(af.frames[a].size()), 2, uint8_t(af.next[a])};
    for (const FrameEntry& f : af.frames[a]) {
      if (!FitsI8(f.move)) return Fail(error, name + ": a walking step does not fit");
      r.insert(r.end(), {uint8_t(f.sprite), 0, uint8_t(int8_t(f.move)), 0, uint8_t(f.fx)});
    }
    actionRecords.push_back(r);
  }
  if (!WriteOffsetTable(actionRecords, &mot->anim1)) return Fail(error, name + ": the action table is too big");
  return true;
}

// Paints and packs the pictures; part p's pictures form image set p.
bool PaintAtlas(PictureSet* pics, double scale, const std::string& name, CairoSurface* atlas,
                std::vector<std::vector<ImageSlot>>* parts, std::string* error) {
  // Painting comes before packing because a picture's size is known only once it is painted. rects
  // runs parallel to the pictures, and the loop below relies on packing to keep that order.
  std::vector<PackRect> rects;
  for (Picture& p : pics->pictures) {
    PaintPicture(&p, scale);
    rects.push_back({p.w, p.h, 0, 0});
  }
  int atlasW = 1, atlasH = 1;
  if (!rects.empty() && !ShelfPack(&rects, &atlasW, &atlasH)) return Fail(error, name + ": a picture is too wide");
  *atlas = NewImageSurface(atlasW, atlasH);
  const CairoContext cr = NewContext(atlas->get());
  parts->assign(12, {});
  for (size_t i = 0; i < pics->pictures.size(); i++) {
    const Picture& p = pics->pictures[i];
    cairo_set_source_surface(cr.get(), p.pixels.get(), rects[i].x, rects[i].y);
    cairo_paint(cr.get());
    std::vector<ImageSlot>& slots = (*parts)[p.part];
    // The slot index must equal the picture index used in the sprite bytes, so pictures go to
    // their own index and are not simply appended.
    if (int(slots.size()) <= p.index) slots.resize(p.index + 1);
    slots[p.index] = ImageSlot{true, false, ImageEntry{rects[i].x, rects[i].y, p.w, p.h, p.pivotX, p.pivotY}};
  }
  cairo_surface_flush(atlas->get());
  // Runs after all pictures are in place and the surface is flushed, since it works on the atlas
  // itself and not through the drawing context.
  for (const PackRect& r : rects) ExtrudeEdges(atlas->get(), r.x, r.y, r.w, r.h);
  return true;
}

bool WriteParts(std::vector<std::vector<ImageSlot>>* parts, const std::string& name, MotContents* mot,
                std::string* error) {
  std::vector<Bytes> sets(12);
  for (int p = 0; p < 12; p++) {
    // A part without pictures gets one default slot, so none of the twelve sets is written from an
    // empty list.
    if ((*parts)[p].empty()) (*parts)[p].push_back(ImageSlot{});
    if (!WriteImageSet((*parts)[p], &sets[p]))
      return Fail(error, name + ": part " + std::to_string(p) + " could not be written (a picture too big?)");
  }
  if (!WriteImageDir(sets, &mot->imageDir)) return Fail(error, name + ": the parts could not be written");
  return true;
}

// The info line and the skill records (the motion file's table).
bool WriteInfoAndSkills(const AvatarDef& def, const std::string& name, MotContents* mot, std::string* error) {
  const std::string info = "Zuruza avatar " + def.name;
  mot->info.assign(info.begin(), info.end());
  std::vector<Bytes> skills;
  for (const json& row : def.skills) {
    Bytes rec;
    // The new message is put together from the old one before Fail overwrites the string.
    if (!WriteSkillRecord(row, &rec, error)) return Fail(error, name + ": " + *error);
    skills.push_back(rec);
  }
  WriteRecordTable(skills, kSkillRecordSize, &mot->table);
  return true;
}

// NAME.png through a temporary file, then NAME.mot.
bool WriteAvatarFiles(const std::string& outDir, const std::string& name, cairo_surface_t* atlas,
                      const MotContents& mot, std::string* error) {
  Bytes bytes;
  const bool motOk = WriteMotFile(mot, &bytes);
  const std::string base = outDir + "/" + name;
  const std::string pngTmp = base + ".png.tmp";
  // The rename happens only after a complete write, so a failed one leaves no partial picture
  // under the final name.
  const bool pngOk = cairo_surface_write_to_png(atlas, pngTmp.c_str()) == CAIRO_STATUS_SUCCESS &&
                     std::rename(pngTmp.c_str(), (base + ".png").c_str()) == 0;
  if (!motOk) return Fail(error, name + ": the motion file could not be written");
  if (!pngOk) return Fail(error, base + ".png: cannot write");
  if (!WriteFileBytes(base + ".mot", bytes)) return Fail(error, base + ".mot: cannot write");
  return true;
}

}  // namespace

// The order matters: BuildFrames decides which pictures and sprites exist, PaintAtlas then gives
// the pictures their pixels and atlas places, and the preview and WriteParts need those. The
// avatar's two files are written last, so a fault in an earlier step leaves existing ones
// untouched. The preview may already have been written by then.
bool BuildAvatar(const AvatarDef& def, const std::string& outDir, const std::string& preview, std::string* error) {
  const std::string name = "avt_" + std::to_string(def.motion);
  PictureSet pics;
  SpriteTable sprites;
  ActionFrames af;
  MotContents mot;
  CairoSurface atlas;
  std::vector<std::vector<ImageSlot>> parts;
  if (!BuildFrames(def, name, &pics, &sprites, &af, error)) return false;
  if (!WriteAnimTables(af, sprites, name, &mot, error)) return false;
  if (!PaintAtlas(&pics, def.scale, name, &atlas, &parts, error)) return false;
  if (!preview.empty()) {
    std::vector<bool> defined(af.frames.size(), false);
    for (const ActionDef& a : def.actions) defined[a.number] = true;
    WritePreview(preview, pics, af.frames, defined, sprites.pieces, def.scale);
  }
  if (!WriteParts(&parts, name, &mot, error)) return false;
  if (!WriteInfoAndSkills(def, name, &mot, error)) return false;
  return WriteAvatarFiles(outDir, name, atlas.get(), mot, error);
}
