// objects_test.cpp — creating and placing objects, the registry, and the
// depth-sorted draw pass.
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "world/world_fixture.h"

namespace {

_OBJECT g_objs[kMaxObjects + 8];
std::vector<int> g_drawn;

void RecordDraw(int32_t owner) { g_drawn.push_back(owner); }

// A standing body: 20 wide, 60 tall, 20 deep, feet at its position.
constexpr _BOX kBody = {-10, -60, -10, 10, 0, 10};

class ObjectsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::memset(g_objs, 0, sizeof(g_objs));
    g_drawn.clear();
  }
  static _OBJECT* Body(int i, int x, int y, int z) {
    _OBJECT* o = SetObj(&g_objs[i], x, y, z, i, RecordDraw);
    o->body = kBody;
    return o;
  }
  static int Registered(const _OBJECT* o) {
    int n = 0;
    for (const _OBJECT* p : pObject) n += p == o ? 1 : 0;
    return n;
  }
};

TEST_F(ObjectsTest, SetObjZeroesPlacesAndRegisters) {
  _OBJECT* o = &g_objs[0];
  std::memset(o, 0x5A, sizeof(*o));
  ASSERT_EQ(SetObj(o, 10, 20, 30, 7, RecordDraw), o);
  EXPECT_FLOAT_EQ(o->x, 10.0f);
  EXPECT_FLOAT_EQ(o->y, 20.0f);
  EXPECT_FLOAT_EQ(o->z, 30.0f);
  EXPECT_EQ(o->owner, 7);
  EXPECT_EQ(o->attNum, 0);
  EXPECT_EQ(o->flip, 0);
  EXPECT_FLOAT_EQ(o->dir, 0.0f);
  EXPECT_EQ(o->draw, RecordDraw);
  EXPECT_EQ(Registered(o), 1);
}

TEST_F(ObjectsTest, AFacingOfTwoFlipsTheObject) {
  struct Case {
    int facing;
    float dir;
    int flip;
  };
  const Case cases[] = {{2, 2.0f, 1}, {-2, -2.0f, 0}, {1, 1.0f, 0}, {0, -2.0f, 0}};
  _OBJECT* o = &g_objs[0];
  SetObjPos(o, 0, 0, 0, 2);
  for (const Case& c : cases) {
    if (c.facing == 0) SetObjPos(o, 0, 0, 0, -2);
    o->vx = o->vy = o->vz = 3.0f;
    SetObjPos(o, 5, 6, 7, c.facing);
    EXPECT_FLOAT_EQ(o->dir, c.dir) << c.facing;
    EXPECT_EQ(o->flip, c.flip) << c.facing;
    EXPECT_FLOAT_EQ(o->vx + o->vy + o->vz, 0.0f) << c.facing;
  }
}

TEST_F(ObjectsTest, PlacingOnTheMapCentresTheObjectInItsPlot) {
  LoadFlatMap();
  // With a depth offset the plot is given directly.
  _OBJECT* a = SetObjOnMap(&g_objs[0], 100, 400, 60, 48, 60, 0, nullptr);
  EXPECT_FLOAT_EQ(a->x, 124.0f);
  EXPECT_FLOAT_EQ(a->y, 340.0f);
  EXPECT_FLOAT_EQ(a->z, 90.0f);
  // Without one the map cell at (x, y) gives the ground: row 20 of the band
  // has height 256 and depth 64.
  _OBJECT* b = SetObjOnMap(&g_objs[1], 100, 326, 0, 48, 60, 1, nullptr);
  EXPECT_FLOAT_EQ(b->x, 124.0f);
  EXPECT_FLOAT_EQ(b->y, 256.0f);
  EXPECT_FLOAT_EQ(b->z, 94.0f);
  // Halves round toward minus infinity.
  _OBJECT* c = SetObjOnMap(&g_objs[2], 100, 400, 60, -5, -5, 2, nullptr);
  EXPECT_FLOAT_EQ(c->x, 97.0f);
  EXPECT_FLOAT_EQ(c->z, 57.0f);
}

TEST_F(ObjectsTest, AnObjectIsRegisteredOnceAndUnregisteredEverywhere) {
  _OBJECT* o = Body(0, 0, 266, 0);
  InsertObjPtr(o);
  InsertObjPtr(o);    // already registered: not twice
  EXPECT_EQ(Registered(o), 1);
  DelObjPtr(o);
  EXPECT_EQ(Registered(o), 0);
  DelObjPtr(o);       // not registered: nothing happens
  DelObjPtr(nullptr);
  InsertObjPtr(nullptr);
  EXPECT_EQ(Registered(nullptr), kMaxObjects);
}

// Random churn against a plain model of the registry: each new object takes
// the first free slot, an unregistered one frees exactly its own, and every
// object is found again after many others came and went.
TEST_F(ObjectsTest, ChurnKeepsEveryObjectInTheFirstFreeSlot) {
  static const _OBJECT* model[kMaxObjects];
  std::memset(model, 0, sizeof(model));
  uint32_t seed = 7;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  for (int step = 0; step < 20000; ++step) {
    _OBJECT* o = &g_objs[next(kMaxObjects)];
    if (next(3) != 0) {
      InsertObjPtr(o);
      if (std::find(std::begin(model), std::end(model), o) == std::end(model)) {
        *std::find(std::begin(model), std::end(model), nullptr) = o;
      }
    } else {
      DelObjPtr(o);
      std::replace(std::begin(model), std::end(model), static_cast<const _OBJECT*>(o),
                   static_cast<const _OBJECT*>(nullptr));
    }
    if (step % 997 == 0) {
      for (int i = 0; i < kMaxObjects; ++i) ASSERT_EQ(pObject[i], model[i]) << "slot " << i << " step " << step;
    }
  }
  for (int i = 0; i < kMaxObjects; ++i) ASSERT_EQ(pObject[i], model[i]) << "slot " << i;
}

TEST_F(ObjectsTest, AFullRegistryDropsTheNextObject) {
  for (int i = 0; i < kMaxObjects + 1; i++) Body(i, i, 266, 100);
  EXPECT_EQ(Registered(&g_objs[kMaxObjects]), 0);
  DarwObjPtr();
  EXPECT_EQ(g_drawn.size(), static_cast<size_t>(kMaxObjects));
  for (int owner : g_drawn) EXPECT_NE(owner, kMaxObjects);
}

// A draw callback that registers a new object while the registry is full
// leaves the last object drawn without a slot; unregistering that one in a
// later frame touches nothing of that frame's sort.
void DrawThatBringsOne(int32_t owner) {
  g_drawn.push_back(owner);
  if (owner == 0) InsertObjPtr(&g_objs[kMaxObjects]);
}

TEST_F(ObjectsTest, AnObjectLeftWithoutASlotGoesWithoutTakingAnother) {
  for (int i = 0; i < kMaxObjects; i++) {
    SetObj(&g_objs[i], 0, 266, i, i, DrawThatBringsOne);
    g_objs[i].body = kBody;
  }
  SetObj(&g_objs[kMaxObjects], 0, 266, 0, kMaxObjects, RecordDraw);
  DelObjPtr(&g_objs[kMaxObjects]);
  DarwObjPtr();   // object 0 brings the extra one, which takes the last free slot
  ASSERT_EQ(Registered(&g_objs[kMaxObjects]), 1);
  int lost = -1;
  for (int i = 0; i < kMaxObjects; i++) {
    if (Registered(&g_objs[i]) == 0) lost = i;
  }
  ASSERT_GE(lost, 0) << "one object was left without a slot";
  g_drawn.clear();
  SortObjPtr();
  DelObjPtr(&g_objs[lost]);
  DrawSortedObjPtr();
  EXPECT_EQ(g_drawn.size(), static_cast<size_t>(kMaxObjects)) << "every registered object is drawn";
}

TEST_F(ObjectsTest, DepthOrder) {
  struct Placed {
    float y, z;
  };
  struct Case {
    const char* what;
    std::vector<Placed> objects;   // registered in this order
    std::vector<int> order;        // expected drawing order
  };
  const Case cases[] = {
      {"ground bodies by depth", {{266, 120}, {266, 100}}, {1, 0}},
      {"ground bodies by depth, registered the other way", {{266, 100}, {266, 120}}, {0, 1}},
      {"three rows", {{266, 200}, {266, 20}, {266, 110}}, {1, 2, 0}},
      // A body standing wholly in front of one in the air, whose feet are
      // level with its own height, is drawn after it.
      {"a lower body in front of one in the air", {{266, 150}, {230, 100}}, {1, 0}},
      // A body under one in the air whose front lies within its depth is
      // drawn before it.
      {"a body under one in the air", {{190, 100}, {266, 105}}, {1, 0}},
      {"one in the air overlapping nothing keeps its place", {{190, 100}, {266, 50}}, {0, 1}},
  };
  for (const Case& c : cases) {
    InitObjPtr();
    g_drawn.clear();
    for (size_t i = 0; i < c.objects.size(); i++) {
      Body(static_cast<int>(i), 100, 0, 0);
      g_objs[i].y = c.objects[i].y;
      g_objs[i].z = c.objects[i].z;
    }
    DarwObjPtr();
    EXPECT_EQ(g_drawn, c.order) << c.what;
    // pObject is refilled in drawing order.
    for (size_t k = 0; k < c.order.size(); k++) EXPECT_EQ(pObject[k], &g_objs[c.order[k]]) << c.what;
  }
}

TEST_F(ObjectsTest, EqualKeysKeepThePreviousFramesOrder) {
  Body(0, 100, 266, 50);
  Body(1, 200, 266, 50);
  Body(2, 300, 266, 80);
  DarwObjPtr();
  EXPECT_EQ(g_drawn, (std::vector<int>{0, 1, 2}));

  // Body 2 walks to the back row, between frames: it goes first; 0 and 1
  // tie and stay as they were.
  g_objs[2].z = 10;
  g_drawn.clear();
  DarwObjPtr();
  EXPECT_EQ(g_drawn, (std::vector<int>{2, 0, 1}));
  g_drawn.clear();
  DarwObjPtr();
  EXPECT_EQ(g_drawn, (std::vector<int>{2, 0, 1}));
}

// Owner 1 frees itself in its own draw; owner 2 creates owner 3.
void DrawThatChanges(int32_t owner) {
  g_drawn.push_back(owner);
  if (owner == 1) DelObjPtr(&g_objs[1]);
  if (owner == 2) {
    SetObj(&g_objs[3], 0, 266, 239, 3, DrawThatChanges);
    InsertObjPtr(&g_objs[2]);   // already drawing: not registered twice
  }
}

TEST_F(ObjectsTest, ObjectsThatEndOrBeginInADrawCallback) {
  for (int i = 0; i < 3; i++) {
    SetObj(&g_objs[i], 0, 266, 10 * i, i, DrawThatChanges);
    g_objs[i].body = kBody;
  }
  g_objs[0].draw = nullptr;   // an object without a callback is still kept
  DarwObjPtr();
  EXPECT_EQ(g_drawn, (std::vector<int>{1, 2}));
  EXPECT_EQ(Registered(&g_objs[0]), 1);
  EXPECT_EQ(Registered(&g_objs[1]), 0);
  EXPECT_EQ(Registered(&g_objs[2]), 1);
  EXPECT_EQ(Registered(&g_objs[3]), 1);

  g_drawn.clear();
  g_objs[3].body = kBody;
  g_objs[2].draw = RecordDraw;
  g_objs[3].draw = RecordDraw;
  DarwObjPtr();
  EXPECT_EQ(g_drawn, (std::vector<int>{2, 3}));
}

// Frames in which the draw callbacks unregister other objects, bring new
// ones and register themselves again, against a plain model: after each
// frame every object the model holds is registered once and no other is.
struct Churn {
  uint32_t seed = 11;
  bool live[kMaxObjects + 8] = {};
  int Next(int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  }
};
Churn g_churn;
constexpr int kChurnObjects = kMaxObjects;

void DrawThatChurns(int32_t owner) {
  Churn& c = g_churn;
  const int other = c.Next(kChurnObjects);
  switch (c.Next(4)) {
    case 0:
      DelObjPtr(&g_objs[other]);
      c.live[other] = false;
      break;
    case 1:
      if (!c.live[other]) {
        SetObj(&g_objs[other], c.Next(2000), 266, c.Next(200), other, DrawThatChurns);
        g_objs[other].body = kBody;
        c.live[other] = true;
      }
      break;
    case 2:
      InsertObjPtr(&g_objs[owner]);   // drawing: not registered twice
      break;
    default:
      break;
  }
}

TEST_F(ObjectsTest, DrawPassesWithObjectsComingAndGoingKeepTheRegistryTrue) {
  g_churn = Churn{};
  for (int i = 0; i < kChurnObjects; i += 2) {
    SetObj(&g_objs[i], g_churn.Next(2000), 266, g_churn.Next(200), i, DrawThatChurns);
    g_objs[i].body = kBody;
    g_churn.live[i] = true;
  }
  for (int frame = 0; frame < 60; ++frame) {
    DarwObjPtr();
    // Between frames, some go the ordinary way: each takes only its own slot.
    for (int k = 0; k < 20; ++k) {
      const int i = g_churn.Next(kChurnObjects);
      DelObjPtr(&g_objs[i]);
      g_churn.live[i] = false;
    }
    for (int i = 0; i < kChurnObjects; ++i) {
      ASSERT_EQ(Registered(&g_objs[i]), g_churn.live[i] ? 1 : 0) << "object " << i << " after frame " << frame;
    }
  }
}

// The registry notes where it holds an object in the object itself, so a
// copy of a registered record, a record set afresh, or one copied over by
// CopyObj must neither pass for the original nor lose its own place.
TEST_F(ObjectsTest, CopiesOfARegisteredRecordAreOtherObjects) {
  _OBJECT* a = Body(0, 10, 266, 20);
  _OBJECT* b = Body(1, 50, 266, 60);
  _OBJECT copy = *a;
  EXPECT_EQ(Registered(&copy), 0);
  DelObjPtr(&copy);                       // not registered: the original stays
  EXPECT_EQ(Registered(a), 1);
  InsertObjPtr(&copy);                    // a new object takes a slot of its own
  EXPECT_EQ(Registered(&copy), 1);
  EXPECT_EQ(Registered(a), 1);
  DelObjPtr(&copy);
  EXPECT_EQ(Registered(a), 1);

  CopyObj(b, a);                          // b keeps its own place
  InsertObjPtr(b);
  EXPECT_EQ(Registered(b), 1);
  SetObj(a, 30, 266, 40, 0, RecordDraw);  // set afresh while registered: still once
  EXPECT_EQ(Registered(a), 1);

  // A copy taken while the objects sit in the sort list has no node there.
  SortObjPtr();
  _OBJECT inList = *a;
  DelObjPtr(&inList);
  DrawSortedObjPtr();
  EXPECT_EQ(std::count(g_drawn.begin(), g_drawn.end(), 0), 1);
  EXPECT_EQ(std::count(g_drawn.begin(), g_drawn.end(), 1), 1);
  EXPECT_EQ(Registered(a), 1);
  EXPECT_EQ(Registered(b), 1);
}

TEST_F(ObjectsTest, CopyKeepsTheOwner) {
  _OBJECT* a = Body(0, 10, 266, 20);
  _OBJECT* b = Body(1, 50, 200, 60);
  b->attNum = 2;
  CopyObj(a, b);
  EXPECT_EQ(a->owner, 0);
  EXPECT_FLOAT_EQ(a->x, 50.0f);
  EXPECT_EQ(a->attNum, 2);
}

TEST_F(ObjectsTest, StepTable) {
  InitStep();
  _OBJECT* o = Body(0, 10, 250, 30);
  o->vx = -2.5f;
  o->vy = 3.9f;
  Step[3].height = 5;
  Step[3].inUse = 1;
  Step[3].word = 9;
  MoveStep(3, o);
  EXPECT_EQ(Step[3].x, 10);
  EXPECT_EQ(Step[3].vx, -2);
  EXPECT_EQ(Step[3].vy, 3);
  EXPECT_EQ(GetStepY(3), 255);
  FreeStep(3);
  EXPECT_EQ(Step[3].inUse, 0);
  EXPECT_EQ(Step[3].word, 0);
  MoveStep(kMaxSteps, o);   // outside the table: ignored
  EXPECT_EQ(GetStepY(-1), 0);
  EXPECT_EQ(CheckStep(), 0);
}

}  // namespace

namespace {

// The frame's sort puts every object where inserting it into the list one
// by one would: a crowd on the ground with bodies in the air among it, over
// several frames of drift, so blocks of the order change between frames.
class SortMatchesInsertionTest : public ObjectsTest {};

struct CrowdCase {
  const char* what;
  int count;
  int airEvery;    // every n-th body is in the air
  int upperEvery;  // every n-th of the others stands on ground 20 higher (0: none)
  int burst;       // bodies come in runs this long with the same place, as sparks of one blow do
  int nanEvery;    // every n-th body stands at a height that is not a number, the next at such a depth (0: none)
  int airLevels;   // those in the air are sparks (no size) on this many heights (0: bodies at any height)
  int belowEvery;  // every n-th of the others stands below the ground, reaching up through it (0: none)
};

TEST_F(SortMatchesInsertionTest, CrowdsInTheAirAndOnTheGround) {
  const CrowdCase cases[] = {
      {"a crowd, one in five in the air", 700, 5, 0, 1, 0, 0, 0},
      {"a full registry on two ground levels", kMaxObjects, 3, 4, 1, 0, 0, 0},
      {"a full registry, all walking", kMaxObjects, kMaxObjects + 1, 0, 1, 0, 0, 0},
      {"bursts of sparks in the air over a crowd", kMaxObjects, 3, 0, 5, 0, 0, 0},
      {"bursts on two ground levels", 900, 4, 3, 3, 0, 0, 0},
      {"places that are not numbers among a crowd", 900, 4, 3, 1, 7, 0, 0},
      // Sparks that share a height meet one another only by depth, the
      // farther first: a spark placed after a nearer one on its height.
      {"sparks on four heights over a crowd", 900, 2, 0, 1, 0, 4, 0},
      // One standing below the ground and reaching up through it is drawn
      // after a walker nearer than its back.
      {"bodies reaching up through the ground among walkers", 900, 6, 0, 1, 0, 0, 9},
  };
  for (const CrowdCase& c : cases) {
    SCOPED_TRACE(c.what);
    InitObjPtr();
    std::memset(g_objs, 0, sizeof(g_objs));
    unsigned seed = 12345;
    auto next = [&seed](int n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    // A run shares its leader's place; sparks in the air have no size.
    auto leaderOf = [&c](int i) { return i - i % c.burst; };
    for (int i = 0; i < c.count; ++i) {
      const int lead = leaderOf(i);
      if (lead != i) {
        const _OBJECT& l = g_objs[lead];
        Body(i, static_cast<int>(l.x), static_cast<int>(l.y), static_cast<int>(l.z))->body = l.body;
        continue;
      }
      const bool air = i % c.airEvery == 0;
      const bool upper = c.upperEvery > 0 && i % c.upperEvery == 1;
      const int airY = c.airLevels > 0 ? 266 - 30 * (1 + next(c.airLevels)) : 266 - next(120);
      const bool below = !air && c.belowEvery > 0 && i % c.belowEvery == 1;
      const int y = air ? airY : upper ? 246 : below ? 296 : 266;
      _OBJECT* o = Body(i, next(900), y, next(80));
      if (air && (c.burst > 1 || c.airLevels > 0)) o->body = {};
      if (c.nanEvery > 0 && i % c.nanEvery == 1) o->y = std::numeric_limits<float>::quiet_NaN();
      if (c.nanEvery > 0 && i % c.nanEvery == 2) o->z = std::numeric_limits<float>::quiet_NaN();
    }
    for (int frame = 0; frame < 4; ++frame) {
      static _SORTOBJ expected[kMaxObjects];
      int used = 0;
      _SORTOBJ* first = nullptr;
      for (_OBJECT* o : pObject) {
        if (o == nullptr) continue;
        expected[used].obj = o;
        pFirstObj = first;
        AddSortObj(&expected[used++]);
        first = pFirstObj;
      }
      DarwObjPtr();   // sorts, draws, and refills the registry in drawing order
      const _SORTOBJ* got = pFirstObj;
      int checked = 0;
      for (const _SORTOBJ* want = first; want != nullptr; want = want->next, got = got->next, ++checked) {
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->obj, want->obj) << "place " << checked << " of frame " << frame;
      }
      EXPECT_EQ(got, nullptr);
      EXPECT_EQ(checked, c.count);
      // Everyone drifts before the next frame.
      for (int i = 0; i < c.count; ++i) {
        if (leaderOf(i) != i) {
          g_objs[i].x = g_objs[leaderOf(i)].x;
          g_objs[i].z = g_objs[leaderOf(i)].z;
          continue;
        }
        g_objs[i].x += static_cast<float>(next(9) - 4);
        if (g_objs[i].z != g_objs[i].z) continue;
        g_objs[i].z = static_cast<float>(std::max(0, std::min(79, static_cast<int>(g_objs[i].z) + next(5) - 2)));
      }
    }
  }
}

}  // namespace
