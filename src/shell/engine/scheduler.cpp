// scheduler.cpp — callbacks fired on the director's clock, in the order they
// were scheduled. The clock is whatever dt the loop hands in: exactly the
// frame interval in the headless runner, the paced wall clock in the window.
#include "shell/engine/engine_internal.h"

namespace eng {
namespace {

constexpr int kMaxTimers = 32;
// Sums of float frame intervals land a hair under the whole period (15 x
// 4/60 is not exactly 1.0); this much slack keeps the tick on its frame.
constexpr double kClockSlack = 1e-9;
// After a long stall a timer catches up at most this many ticks at once.
constexpr int kMaxCatchUp = 4;

struct Timer {
  EngCallback cb = nullptr;
  double interval = 0;   // 0 = every frame
  double elapsed = 0;
  bool used = false;
};

Timer g_timers[kMaxTimers];
int g_timerCount = 0;  // slots used so far, in scheduling order

}  // namespace

void Scheduler_Reset() {
  for (Timer& t : g_timers) t = Timer{};
  g_timerCount = 0;
}

void Scheduler_Advance(double dt) {
  // The count is read once: a callback that schedules another starts it on
  // the next frame.
  const int count = g_timerCount;
  for (int i = 0; i < count; ++i) {
    Timer& t = g_timers[i];
    if (!t.used) continue;
    if (t.interval <= 0) {
      t.cb();
      continue;
    }
    t.elapsed += dt;
    int fired = 0;
    while (t.used && t.elapsed + kClockSlack >= t.interval && fired < kMaxCatchUp) {
      t.elapsed -= t.interval;
      ++fired;
      t.cb();
    }
    if (t.elapsed + kClockSlack >= t.interval) t.elapsed = 0;  // dropped the rest of a stall
  }
}

}  // namespace eng

int Eng_Schedule(EngCallback cb, double seconds) {
  using eng::g_timerCount;
  using eng::g_timers;
  if (!cb) return 0;
  if (g_timerCount >= eng::kMaxTimers) {
    Eng_Log("timer table full; callback not scheduled");
    return 0;
  }
  eng::Timer& t = g_timers[g_timerCount];
  t.cb = cb;
  t.interval = seconds > 0 ? seconds : 0;
  t.elapsed = 0;
  t.used = true;
  return ++g_timerCount;
}

void Eng_Unschedule(int handle) {
  if (handle <= 0 || handle > eng::g_timerCount) return;
  eng::g_timers[handle - 1].used = false;
}
