// no_alloc_test.cpp — the camera, movement, the depth sort and the draw pass
// run every frame of a battle and must not touch the heap.
#include "support/alloc_counter.h"
#include "world/world_fixture.h"

namespace {

_OBJECT g_bodies[200];
int g_drawCalls = 0;
void CountDraw(int32_t) { g_drawCalls++; }

class NoAllocTest : public WorldTest {};

TEST_F(NoAllocTest, FramePathsDoNotAllocate) {
  LoadFlatMap();
  SetCam(nullptr, 480, 320, 0, 0, swMapW, swMapH);
  for (int i = 0; i < 200; i++) {
    SetObj(&g_bodies[i], (i * 37) % 900, 266 - (i % 3) * 20, (i * 53) % 240, i, CountDraw);
    g_bodies[i].body = {-10, -60, -10, 10, 0, 10};
    g_bodies[i].vx = (i % 2) ? 1.5f : -1.5f;
    g_bodies[i].vz = (i % 5) - 2.0f;
  }

  StartCountingAllocations();
  for (int frame = 0; frame < 300; frame++) {
    SetCamFocus(g_bodies[0].x, g_bodies[0].y + g_bodies[0].z);
    PlayCam();
    for (_OBJECT& o : g_bodies) {
      if (MoveObj(&o) == 0 && o.y >= 266) o.vy = -12;   // keep some bodies jumping
      if (o.z < 0 || o.z > 240) o.vz = -o.vz;
    }
    DarwObjPtr();
  }
  EXPECT_EQ(StopCountingAllocations(), 0);
  EXPECT_EQ(g_drawCalls, 300 * 200);
}

}  // namespace
