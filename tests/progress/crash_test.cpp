// A saving game killed at random moments: a child process saves one state
// after another and is killed with SIGKILL; the files it leaves always load
// as the last state it finished or the one it was writing, never a broken
// or mixed one.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "progress/progress_fixture.h"

namespace {

// State k of the child: every field of both records derived from k.
void SetState(int k) {
  gm = SampleProgress(k);
  playRec = SamplePlay(k);
}

// The state a loaded save stands for, or -1 when it is none of them.
int StateOfSave() {
  const int k = gm.infinityFloor;
  const ProgressRecord expected = SampleProgress(k);
  return std::memcmp(&gm, &expected, sizeof(gm)) == 0 ? k : -1;
}

int StateOfResearch() {
  const int k = playRec.launchCount / 1000;
  const PlayRecord expected = SamplePlay(k);
  return std::memcmp(&playRec, &expected, sizeof(playRec)) == 0 ? k : -1;
}

// Saves states first, first + 1, ... until killed; reports each finished
// state on the pipe.
[[noreturn]] void SaveForever(int first, int pipeOut) {
  for (int k = first;; ++k) {
    SetState(k);
    Save(0);
    if (write(pipeOut, &k, sizeof(k)) != static_cast<ssize_t>(sizeof(k))) _exit(1);
  }
}

// The last state the child reported before it died.
int LastReported(int pipeIn, int before) {
  int last = before, k = 0;
  while (read(pipeIn, &k, sizeof(k)) == static_cast<ssize_t>(sizeof(k))) last = k;
  return last;
}

using SaveCrash = ProgressTest;

TEST_F(SaveCrash, KilledWhileSavingLeavesTheOldOrTheNewState) {
  // How long one save takes here, so that the kills land across it.
  SetState(1);
  const auto start = std::chrono::steady_clock::now();
  constexpr int kTimedSaves = 5;
  for (int i = 0; i < kTimedSaves; ++i) Save(0);
  const auto perSave = (std::chrono::steady_clock::now() - start) / kTimedSaves;
  const long saveUs = std::chrono::duration_cast<std::chrono::microseconds>(perSave).count();
  const long spanUs = std::max<long>(200, saveUs + saveUs / 4);

  constexpr int kKills = 300;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delayUs(0, spanUs);
  int committed = 1;  // the states known to be on disk
  int committedResearch = 1;
  int killedMidway = 0;
  const auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(8);

  int trial = 0;
  for (; trial < kKills && std::chrono::steady_clock::now() < budget; ++trial) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(committed + 1, fds[1]);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const int reported = LastReported(fds[0], committed);
    close(fds[0]);

    gm = NewGameProgress();
    ASSERT_EQ(IsSaveFile(), 1) << "trial " << trial;
    ASSERT_GT(Load(), 0) << "trial " << trial;
    const int loaded = StateOfSave();
    ASSERT_TRUE(loaded == reported || loaded == reported + 1)
        << "trial " << trial << ": loaded state " << loaded << ", last finished " << reported;

    // The research file follows the save file: it may still hold the state
    // before the save in place when the kill fell between the two.
    std::memset(&playRec, 0, sizeof(playRec));
    ASSERT_GT(LoadResearch(), 0);
    const int research = StateOfResearch();
    const bool researchOk =
        research == reported || research == reported + 1 || (research == committedResearch && reported == committed);
    ASSERT_TRUE(researchOk && research <= loaded)
        << "trial " << trial << ": research state " << research << ", last finished " << reported;
    committedResearch = research;

    if (loaded != reported) ++killedMidway;
    committed = loaded;
  }
  EXPECT_GE(trial, kKills / 3) << "too few kills in the time given";
  EXPECT_EQ(BrokenCopies("V300.svd"), 0);
  EXPECT_EQ(BrokenCopies("V300.rec"), 0);
  EXPECT_EQ(LogLinesWith("broken"), 0);
  std::printf("%d kills, one save in %ld us; %d left the state being written in place\n", trial, saveUs, killedMidway);
}

}  // namespace
