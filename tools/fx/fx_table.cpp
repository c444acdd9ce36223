// fx_table.cpp — every action of the effect file, one function each, in
// action-number order. An action is a run of frames; each frame places
// pictures around the effect's point (a body's foot, its middle, a hit
// point or a missile's centre, as the caller chooses). Missiles carry an
// attack box on every frame of their flight, which is how they hit.
//
// Add an effect by writing one more function here and listing it in
// BuildFxTable.
#include "fx_table.h"

#include <cmath>
#include <utility>

// Each builder below composes one action from painted pictures: it paints what a frame needs,
// hands the picture to this method for an index, and places that index as a piece. A key already
// held returns its first index, so repeated shapes cost one picture however many actions use them.
// BuildFxTable runs the builders in turn on one shared FxFile, so picture indexes follow the order
// of first use. Pieces refer to pictures by index alone; reordering or removing entries of the
// picture list afterwards would break frames already built.
int FxFile::Add(FxPicture p) {
  auto it = byKey.find(p.key);
  if (it != byKey.end()) return it->second;
  const int index = int(pictures.size());
  byKey[p.key] = index;
  pictures.push_back(std::move(p));
  return index;
}

namespace {

const Rgb kWhite{1, 1, 1};
const Rgb kGold{1.0, 0.78, 0.25};
const Rgb kFire{0.95, 0.35, 0.05};
const Rgb kFireCore{1.0, 0.8, 0.2};
const Rgb kPoison{0.35, 0.75, 0.2};
const Rgb kIce{0.55, 0.8, 1.0};
const Rgb kHeal{0.4, 1.0, 0.5};
const Rgb kSpark{1.0, 0.9, 0.5};
const Rgb kEarth{0.45, 0.33, 0.2};
const Rgb kDust{0.7, 0.6, 0.45};
const Rgb kShock{0.6, 0.7, 1.0};
const Rgb kCharm{1.0, 0.45, 0.7};
const Rgb kMark{1.0, 0.2, 0.15};

// Missile boxes: centred on the missile, reaching the bodies around its
// height and a little across the depth of the field.
constexpr int kShotBox[6] = {-14, -20, 28, 40, -12, 24};
// Spans x -16..16, y -40..12 and z -14..14 around the point. Since y grows downward, most of the
// reach is above it, where the crystals stand.
constexpr int kRayBox[6] = {-16, -40, 32, 52, -14, 28};

// The last two arguments are in the opposite order to the fields of FxPiece: effect comes first
// here because most pieces set it and few turn.
FxPiece P(int picture, int x, int y, int effect = 0, int turns = 0) { return FxPiece{picture, x, y, turns, effect}; }

// Works on its own copy of the frame, so the result must be used. `box` must point to six ints in
// the order of FxFrame::box.
FxFrame Hit(FxFrame f, const int* box) {
  f.hit = true;
  for (int i = 0; i < 6; i++) f.box[i] = box[i];
  return f;
}

// The fade over the last frames of an effect: 0 until `from`, then 1, 2, 3.
int Fade(int frame, int frames, int last = 3) {
  // Counts the frames still to come. With 6 frames and last = 3, frame 2 has 3 left and gives 0;
  // frames 3, 4 and 5 give 1, 2 and 3. With last = 2 only frames 4 and 5 fade, to 1 and 2.
  const int left = frames - 1 - frame;
  return left >= last ? 0 : last - left;
}

FxAction Fuse(FxFile* f) {
  FxAction a{10, "fuse sparks", 0, {}};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    // The smoke climbs 3 a frame, from y -60 to -75, while its effect runs 1, 1, 2, 2, 3, 3. Six
    // frames is the longest run this formula allows before the fade would pass 3.
    fr.pieces.push_back(P(f->Add(PaintPuff(6 + i, Rgb{0.55, 0.55, 0.55}, i)), (i % 2) * 2, -60 - 3 * i, 1 + i / 2));
    fr.pieces.push_back(P(f->Add(PaintStar(5 + (i % 3) * 2, 4, kSpark)), 0, -56, kAdd));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Coin(FxFile* f) {
  // Naming its own number as the next action makes a chaining user repeat it.
  FxAction a{12, "spinning coin", 12, {}};
  for (int i = 0; i < 8; i++) {
    // Eight frames cover half a turn. The absolute value makes the second half widen again, and
    // the frame after the last would equal the first, so the loop has no jump. At i = 4 the cosine
    // is about 0 and the floor of 0.15 keeps a thin edge visible.
    const double squash = std::fabs(std::cos(M_PI * i / 8));
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintCoin(7, std::max(0.15, squash))), 0, -8));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Stance(FxFile* f) {
  FxAction a{16, "stance aura", 0, {}};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    // The fade is at most 3, so it can be OR-ed with kAdd without touching its bit: the six frames
    // give 16, 16, 16, 17, 18, 19. The ring widens and rises from y 40 to 20.
    fr.pieces.push_back(P(f->Add(PaintRing(8 + 4 * i, 3, kGold, 0.4)), 0, 40 - 4 * i, kAdd | Fade(i, 6)));
    fr.pieces.push_back(P(f->Add(PaintGlow(10 + 2 * i, kGold)), 0, 10 - 6 * i, kAdd | Fade(i, 6)));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Flame(FxFile* f) {
  FxAction a{17, "flame", 0, {}};
  static const int kHeights[6] = {14, 22, 28, 26, 20, 12};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintGlow(12, kFire)), 0, -8, kAdd | 1));
    // The foot swings between x -2 and 2, and the small side flame below stands on the opposite
    // side each time. Only the last two frames fade.
    fr.pieces.push_back(P(f->Add(PaintFlame(kHeights[i], kFire, kFireCore)), (i % 2) ? 2 : -2, 6, Fade(i, 6, 2)));
    if (i >= 1 && i <= 4) fr.pieces.push_back(P(f->Add(PaintFlame(10, kFire, kFireCore)), i % 2 ? -8 : 8, 6));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction PoisonCloud(FxFile* f) {
  FxAction a{18, "poison cloud", 0, {}};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    // The cloud is already faded by 1 at the start, so last must be 2 here: the sum then runs 1,
    // 1, 1, 1, 2, 3. The default of 3 would end at 4, outside the fade range.
    fr.pieces.push_back(P(f->Add(PaintPuff(8 + 2 * i, kPoison, 1)), -4, -3 * i, 1 + Fade(i, 6, 2)));
    fr.pieces.push_back(P(f->Add(PaintPuff(6 + 2 * i, kPoison, 2)), 6, -4 - 2 * i, 1 + Fade(i, 6, 2)));
    a.frames.push_back(fr);
  }
  return a;
}

// The ice burst: crystals shoot up around the point. A freezing body shows
// it as the ice closes on it; the ice flag's ray is a line of these bursts,
// each striking what stands in it.
FxAction IceBurst(FxFile* f) {
  FxAction a{19, "ice burst", 19, {}};
  static const int kHeights[6] = {12, 20, 28, 32, 32, 30};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintGlow(18, kIce)), 0, -6, kAdd | 1));
    fr.pieces.push_back(P(f->Add(PaintShard(kHeights[i], kIce, 3)), 0, 12));
    // The side clusters join late and stay smaller than the middle one: at i = 3 the heights are
    // 32, 21 and 16, by integer division. Each cluster keeps its own seed from frame to frame
    // while its height changes.
    if (i >= 2) fr.pieces.push_back(P(f->Add(PaintShard(kHeights[i] * 2 / 3, kIce, 4)), -10, 14));
    if (i >= 3) fr.pieces.push_back(P(f->Add(PaintShard(kHeights[i] / 2, kIce, 5)), 11, 14));
    // The box is on from the first frame, before the side clusters appear, and does not grow with
    // the crystals.
    a.frames.push_back(Hit(fr, kRayBox));
  }
  return a;
}

FxAction IceGlint(FxFile* f) {
  FxAction a{20, "ice glint", 0, {}};
  static const int kSizes[5] = {5, 9, 12, 9, 5};
  for (int i = 0; i < 5; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintStar(kSizes[i], 4, kIce)), 4, -6 - i, kAdd));
    fr.pieces.push_back(P(f->Add(PaintGlow(6 + i, kIce)), -6, 4 - 2 * i, kAdd | 1));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction IceShatter(FxFile* f) {
  FxAction a{21, "ice shatter", 0, {}};
  // Both shards are painted once, ahead of the loop; the five flying pieces differ only in place
  // and quarter turns.
  const int big = f->Add(PaintShard(14, kIce, 6));
  const int small = f->Add(PaintShard(9, kIce, 7));
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    const int d = 4 + 6 * i, fade = Fade(i, 6);
    fr.pieces.push_back(P(f->Add(PaintGlow(16 - 2 * i, kIce)), 0, 0, kAdd | std::min(3, 1 + i / 2)));
    // The i * i term acts as gravity on an outward flight. For the two big shards y runs -2, -4,
    // -4, -2, 2, 8 while x moves from 4 to 34 on either side. The two low shards further down have
    // no such term and sink in a straight line.
    fr.pieces.push_back(P(big, -d, -d / 2 + i * i, fade, 1));
    fr.pieces.push_back(P(big, d, -d / 2 + i * i, fade, 3));
    fr.pieces.push_back(P(small, 0, -d + i * i, fade));
    fr.pieces.push_back(P(small, -d / 2, d / 3, fade, 2));
    fr.pieces.push_back(P(small, d / 2, d / 3, fade, 2));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Shock(FxFile* f) {
  FxAction a{22, "shock", 0, {}};
  for (int i = 0; i < 4; i++) {
    FxFrame fr;
    // A new seed for every frame gives each stroke its own picture, ten-apart bases keeping the
    // two sets of seeds distinct. The second stroke lies on its side on odd frames.
    fr.pieces.push_back(P(f->Add(PaintZigzag(30, kShock, 10 + i)), -8 + 5 * i, 0, kAdd));
    fr.pieces.push_back(P(f->Add(PaintZigzag(22, kShock, 20 + i)), 10 - 6 * i, -4, kAdd, i % 2));
    fr.pieces.push_back(P(f->Add(PaintGlow(10, kShock)), 0, 0, kAdd | 2));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Stun(FxFile* f) {
  FxAction a{23, "stun stars", 0, {}};
  const int star = f->Add(PaintStar(5, 5, Rgb{1.0, 0.9, 0.3}));
  for (int i = 0; i < 8; i++) {
    FxFrame fr;
    for (int k = 0; k < 3; k++) {
      // The stars sit a third of a turn apart and go round once in eight frames, so a repeat joins
      // up. The circle is flattened to 14 by 4 to look like an orbit over the head: star 0 starts
      // at (14, -34) and at i = 2 is at (0, -30).
      const double t = 2 * M_PI * (i / 8.0 + k / 3.0);
      fr.pieces.push_back(P(star, int(std::lround(14 * std::cos(t))), -34 + int(std::lround(4 * std::sin(t)))));
    }
    a.frames.push_back(fr);
  }
  return a;
}

// Shared by actions 24, 25 and 26, which differ in colour and in the angle of the rays. The white
// glow of the first two frames is the same for all three, so it is stored once.
FxAction HitSpark(FxFile* f, int number, Rgb c, double turn) {
  FxAction a{number, "hit spark", 0, {}};
  static const int kSizes[5] = {8, 14, 18, 20, 20};
  for (int i = 0; i < 5; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintRays(kSizes[i], 8, turn, c)), 0, 0, kAdd | Fade(i, 5, 2)));
    if (i < 2) fr.pieces.push_back(P(f->Add(PaintGlow(10, kWhite)), 0, 0, kAdd));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Mark(FxFile* f) {
  FxAction a{28, "mark", 0, {}};
  static const int kSizes[6] = {14, 12, 10, 10, 11, 12};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    // The reticle closes from 14 to 10, holds for two identical frames, then widens slightly as it
    // fades.
    fr.pieces.push_back(P(f->Add(PaintReticle(kSizes[i], kMark)), 0, -40, i >= 4 ? 1 : 0));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Glow(FxFile* f) {
  FxAction a{54, "glow", 0, {}};
  static const int kSizes[6] = {8, 12, 16, 16, 12, 8};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintGlow(kSizes[i], kGold)), 0, -4, kAdd));
    fr.pieces.push_back(P(f->Add(PaintStar(kSizes[i] / 2 + 3, 4, kGold)), 0, -4, kAdd));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction HealSparkle(FxFile* f) {
  FxAction a{57, "heal sparkle", 0, {}};
  static const int kSizes[8] = {4, 7, 9, 10, 9, 8, 6, 4};
  for (int i = 0; i < 8; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintStar(kSizes[i], 4, kHeal)), 0, -3 * i, kAdd | Fade(i, 8, 2)));
    // The trailing glow joins at frame 2 and begins to fade one frame before the star does, at
    // frame 5 instead of 6.
    if (i >= 2) fr.pieces.push_back(P(f->Add(PaintGlow(4, kHeal)), 6, -6 - 2 * i, kAdd | Fade(i, 8)));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction GroundRing(FxFile* f) {
  FxAction a{58, "ground ring", 0, {}};
  for (int i = 0; i < 7; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintRing(10 + 6 * i, 3, kGold, 0.35)), 0, 0, kAdd | Fade(i, 7)));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction LightPillar(FxFile* f) {
  FxAction a{59, "light pillar", 0, {}};
  static const int kHeights[7] = {20, 44, 70, 90, 96, 96, 96};
  for (int i = 0; i < 7; i++) {
    FxFrame fr;
    // Width stays 30 up to frame 3, then narrows to 26, 22 and 18 on the same frames that fade.
    fr.pieces.push_back(P(f->Add(PaintPillar(30 - (i > 3 ? 4 * (i - 3) : 0), kHeights[i], kGold)), 0, 0,
                          kAdd | Fade(i, 7)));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction SparkleBurst(FxFile* f) {
  FxAction a{60, "sparkle burst", 0, {}};
  const int star = f->Add(PaintStar(6, 4, kWhite));
  const int gold = f->Add(PaintStar(5, 4, kGold));
  for (int i = 0; i < 7; i++) {
    FxFrame fr;
    const int fade = Fade(i, 7);
    for (int k = 0; k < 6; k++) {
      // Six directions, gold and white by turns; the 0.3 radians keep the first star off the
      // horizontal axis. The radius grows from 6 to 42, flattened to 0.7 vertically, and the whole
      // burst climbs 2 a frame.
      const double t = 2 * M_PI * k / 6 + 0.3;
      const double r = 6 + 6 * i;
      fr.pieces.push_back(P(k % 2 ? star : gold, int(std::lround(r * std::cos(t))),
                            -30 + int(std::lround(r * 0.7 * std::sin(t))) - 2 * i, kAdd | fade));
    }
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Mound(FxFile* f) {
  FxAction a{66, "earth mound", 0, {}};
  static const int kHeights[4] = {10, 12, 11, 13};
  for (int i = 0; i < 4; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintMound(34 + (i % 2) * 2, kHeights[i], kEarth)), 0, 1));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Dust(FxFile* f) {
  FxAction a{67, "dust", 0, {}};
  for (int i = 0; i < 6; i++) {
    FxFrame fr;
    // One puff serves both sides, moving apart from x 6 to 21 at equal distances from the point.
    const int p = f->Add(PaintPuff(5 + i, kDust, 8));
    fr.pieces.push_back(P(p, -6 - 3 * i, -2 - i, 1 + Fade(i, 6, 2)));
    fr.pieces.push_back(P(p, 6 + 3 * i, -2 - i, 1 + Fade(i, 6, 2)));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction SpawnFlash(FxFile* f) {
  FxAction a{68, "spawn flash", 0, {}};
  static const int kGlow[8] = {8, 16, 24, 28, 26, 22, 16, 10};
  for (int i = 0; i < 8; i++) {
    FxFrame fr;
    const int fade = Fade(i, 8);
    fr.pieces.push_back(P(f->Add(PaintRing(8 + 5 * i, 3, kWhite, 0.35)), 0, 0, kAdd | fade));
    fr.pieces.push_back(P(f->Add(PaintGlow(kGlow[i], Rgb{0.8, 0.85, 1.0})), 0, -28, kAdd | fade));
    if (i < 4) fr.pieces.push_back(P(f->Add(PaintRays(12 + 6 * i, 12, 0.1, kWhite)), 0, -28, kAdd));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Hearts(FxFile* f) {
  FxAction a{69, "charm hearts", 0, {}};
  const int big = f->Add(PaintHeart(10, kCharm));
  const int small = f->Add(PaintHeart(7, kCharm));
  for (int i = 0; i < 8; i++) {
    FxFrame fr;
    // One full swing over eight frames: 0, 3, 4, 3, 0, -3, -4, -3. The hearts take it with
    // opposite signs, so they sway against each other.
    const int sway = int(std::lround(4 * std::sin(M_PI * i / 4)));
    fr.pieces.push_back(P(big, -6 + sway, -26 - 2 * i, Fade(i, 8)));
    fr.pieces.push_back(P(small, 8 - sway, -20 - 3 * i, Fade(i, 8)));
    a.frames.push_back(fr);
  }
  return a;
}

// The action chains to itself, so the flight repeats. Sparks sit at x 12 to 21, behind the bolt on
// its tail side, which means the picture as drawn flies toward smaller x.
FxAction Missile(FxFile* f, int number, const char* name, Rgb outer, Rgb inner) {
  FxAction a{number, name, number, {}};
  for (int i = 0; i < 4; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintBolt(i % 2 ? 7 : 6, outer, inner)), 0, 0, i % 2 ? kAdd : 0));
    fr.pieces.push_back(P(f->Add(PaintGlow(4, inner)), 12 + 3 * i, (i % 2) ? -3 : 3, kAdd | 1));
    a.frames.push_back(Hit(fr, kShotBox));
  }
  return a;
}

FxAction FootAura(FxFile* f) {
  FxAction a{73, "aura", 0, {}};
  const int star = f->Add(PaintStar(4, 4, kGold));
  for (int i = 0; i < 8; i++) {
    FxFrame fr;
    fr.pieces.push_back(P(f->Add(PaintRing(14 + (i % 4), 3, kGold, 0.35)), 0, -8, kAdd | Fade(i, 8, 2)));
    fr.pieces.push_back(P(star, -10, -14 - 4 * i, kAdd | Fade(i, 8)));
    fr.pieces.push_back(P(star, 9, -22 - 3 * i, kAdd | Fade(i, 8)));
    a.frames.push_back(fr);
  }
  return a;
}

FxAction Arrow(FxFile* f) {
  // A single frame that chains to itself, with the same box as the other missiles.
  FxAction a{74, "arrow", 74, {}};
  FxFrame fr;
  fr.pieces.push_back(P(f->Add(PaintArrow(30)), 0, 0));
  a.frames.push_back(Hit(fr, kShotBox));
  return a;
}

FxAction Label(FxFile* f, int number, const char* name, FxPicture picture) {
  FxAction a{number, name, 0, {}};
  FxFrame fr;
  fr.pieces.push_back(P(f->Add(std::move(picture)), 0, 0));
  a.frames.push_back(fr);
  return a;
}

}  // namespace

// The numbers inside the actions, not the order of these calls, decide where WriteTables puts
// them. The order does set the picture indexes. Expects an empty FxFile: a second call would
// append every action again.
void BuildFxTable(FxFile* f) {
  f->actions.push_back(Fuse(f));
  f->actions.push_back(Coin(f));
  f->actions.push_back(Stance(f));
  f->actions.push_back(Flame(f));
  f->actions.push_back(PoisonCloud(f));
  f->actions.push_back(IceBurst(f));
  f->actions.push_back(IceGlint(f));
  f->actions.push_back(IceShatter(f));
  f->actions.push_back(Shock(f));
  f->actions.push_back(Stun(f));
  f->actions.push_back(HitSpark(f, 24, kSpark, 0.0));
  f->actions.push_back(HitSpark(f, 25, Rgb{1.0, 0.6, 0.3}, 0.4));
  f->actions.push_back(HitSpark(f, 26, Rgb{0.8, 0.9, 1.0}, 0.2));
  f->actions.push_back(Mark(f));
  f->actions.push_back(Glow(f));
  f->actions.push_back(HealSparkle(f));
  f->actions.push_back(GroundRing(f));
  f->actions.push_back(LightPillar(f));
  f->actions.push_back(SparkleBurst(f));
  f->actions.push_back(Mound(f));
  f->actions.push_back(Dust(f));
  f->actions.push_back(SpawnFlash(f));
  f->actions.push_back(Hearts(f));
  f->actions.push_back(Missile(f, 70, "fire bolt", kFire, kFireCore));
  f->actions.push_back(Missile(f, 71, "poison glob", kPoison, Rgb{0.75, 1.0, 0.45}));
  f->actions.push_back(FootAura(f));
  f->actions.push_back(Arrow(f));
  f->actions.push_back(Label(f, 90, "no damage", PaintSwirl(18)));
  f->actions.push_back(Label(f, 91, "blocked", PaintShield(18)));
}
