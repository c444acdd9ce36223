// The step sequencer: note names, step lines, song files, and loop
// rendering that folds the tail onto the start.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "sequencer.h"

namespace {

// Accepted names follow 12 * (octave + 1) + semitone, so Bb3 gives 12 * 4 + 10 = 58 and B8 gives
// 12 * 9 + 11 = 119. A refused name gives -1: an unknown letter, a missing octave, a trailing
// character, or octave 9.
TEST(Sequencer, NoteNamesGiveMidiNumbers) {
  struct Case { const char* name; int note; };
  const Case cases[] = {{"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"E2", 40}, {"B8", 119},
                        {"H4", -1}, {"C", -1}, {"C#", -1}, {"C4x", -1}, {"C9", -1}};
  for (const Case& c : cases) EXPECT_EQ(snd::NoteNumber(c.name), c.note) << c.name;
}

TEST(Sequencer, StepLinesBecomeTimedNotes) {
  std::vector<snd::Event> events;
  std::string error;
  // Steps count from 0 and the bar line takes none. C4*4 fills steps 0 to 3 and the hold adds step
  // 4, hence length 5. The rest is step 5, the chord step 6, two rests follow, and A4 at step 9 is
  // held through 11, which makes 12 steps.
  const int steps = snd::ParseSteps("C4*4 - | . E4+G4 .*2 A4 -*2", false, events, error);
  ASSERT_EQ(steps, 12) << error;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].step, 0);
  EXPECT_EQ(events[0].length, 5);
  EXPECT_EQ(events[1].step, 6);
  // A chord stays one event with several notes, here E4 = 64 and G4 = 67.
  EXPECT_EQ(events[1].notes, (std::vector<int>{64, 67}));
  EXPECT_EQ(events[2].step, 9);
  EXPECT_EQ(events[2].length, 3);
}

TEST(Sequencer, DrumLinesHitLettersWithAccents) {
  std::vector<snd::Event> events;
  std::string error;
  // Letters written together share a step but become separate events, so k and h both sit at step
  // 0. S*2 takes steps 2 and 3 yet yields one event, stored in lower case with the accent flag
  // set, which leaves the last k at step 4.
  ASSERT_EQ(snd::ParseSteps("kh . S*2 k", true, events, error), 5) << error;
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].hit, 'k');
  EXPECT_EQ(events[1].hit, 'h');
  EXPECT_EQ(events[1].step, 0);
  EXPECT_EQ(events[2].hit, 's');
  EXPECT_TRUE(events[2].accent);
  EXPECT_EQ(events[3].step, 4);
}

TEST(Sequencer, BadStepLinesAreRefused) {
  struct Case { const char* line; bool drums; };
  // In order: a hold with no note before it, a hold after a rest, a zero count, a count that is no
  // number, an unknown note letter, a chord with nothing after the plus, and a digit in a drum
  // line.
  const Case cases[] = {{"- C4", false}, {". - C4", false}, {"C4*0", false}, {"C4*x", false},
                        {"Q4", false}, {"C4+", false}, {"k1", true}};
  for (const Case& c : cases) {
    std::vector<snd::Event> events;
    std::string error;
    EXPECT_EQ(snd::ParseSteps(c.line, c.drums, events, error), -1) << c.line;
    EXPECT_FALSE(error.empty()) << c.line;
  }
}

class SongFiles : public ::testing::Test {
 protected:
  // The counter keeps several files of one test apart, and the test name keeps different tests
  // apart in the shared temporary directory.
  std::string Write(const std::string& text) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zuruza_song_" + std::to_string(counter_++) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")).string();
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
    // closed before a caller opens the path.
    std::ofstream(path) << text;
    paths_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const std::string& p : paths_) std::filesystem::remove(p);
  }
  std::vector<std::string> paths_;
  int counter_ = 0;
};

// A two-bar loop whose last note rings far past the loop point.
const char* kRingingLoop = R"({
  "file": "t.mp3", "role": "test", "bpm": 120, "steps_per_beat": 2, "loop": LOOP,
  "reverb": {"size": 0.5, "mix": 0.3},
  "instruments": {
    "pad": {"kind": "tone", "wave": "saw", "attack": 0.01, "release": 1.5, "gain": 0.5, "gate": 1.0},
    "lyre": {"kind": "pluck", "release": 0.5, "gain": 0.4},
    "drums": {"kind": "drums", "kit": {"k": {"layers": [{"wave": "sine", "freq": 80, "decay": 0.2}]}}}
  },
  "patterns": {"A": {"pad": ".*6 C4*2", "lyre": ". E4 . G4 . . . .", "drums": ". . k . . . k ."}},
  "order": ["A", "A"]
})";

// The template is not valid JSON until the upper-case LOOP mark is replaced. The search is
// case-sensitive, so it passes over the "loop" key.
std::string WithLoop(bool loop) {
  std::string text = kRingingLoop;
  text.replace(text.find("LOOP"), 4, loop ? "true" : "false");
  return text;
}

TEST_F(SongFiles, LoopingSongsAreExactlyTheirStepsLongAndWrapTheirTail) {
  snd::Song song;
  std::string error;
  ASSERT_TRUE(snd::LoadSong(Write(WithLoop(true)), song, error)) << error;
  // Each line of pattern A adds up to 8 steps, and the order plays the pattern twice.
  EXPECT_EQ(snd::SongSteps(song), 16);
  const snd::Pcm pcm = snd::RenderSong(song);
  EXPECT_EQ(pcm.channels, 2);
  ASSERT_EQ(pcm.Frames(), snd::StepFrame(song, 16));
  EXPECT_EQ(pcm.Frames(), static_cast<size_t>(4 * snd::kRate));  // 16 half-beats at 120

  // Nothing is written in the first step, yet the held note of the end
  // sounds there, as it does when the track repeats.
  double head = 0.0;
  // Samples are interleaved, so these 2000 values are the first 1000 frames of both channels.
  for (size_t i = 0; i < 2000; ++i) head = std::max(head, static_cast<double>(std::fabs(pcm.data[i])));
  EXPECT_GT(head, 0.01);

  // The seam is no larger than ordinary steps of the signal.
  double worst = 0.0;
  // Only the left channel is compared, hence the stride of 2; the last left sample is at size - 2.
  for (size_t i = 2; i < pcm.data.size(); i += 2) worst = std::max(worst, static_cast<double>(std::fabs(pcm.data[i] - pcm.data[i - 2])));
  EXPECT_LE(std::fabs(pcm.data[0] - pcm.data[pcm.data.size() - 2]), worst);
}

TEST_F(SongFiles, SongsPlayedOnceKeepTheirTailAndEndSilently) {
  snd::Song song;
  std::string error;
  ASSERT_TRUE(snd::LoadSong(Write(WithLoop(false)), song, error)) << error;
  const snd::Pcm pcm = snd::RenderSong(song);
  // The pad's 1.5 s release starts at the end of step 15, so without wrapping it needs frames
  // beyond the last step.
  EXPECT_GT(pcm.Frames(), snd::StepFrame(song, 16));
  EXPECT_LT(std::fabs(pcm.data[pcm.data.size() - 1]), 1e-4f);
  EXPECT_LT(std::fabs(pcm.data[0]), 1e-4f);  // starts from silence: nothing wrapped
}

TEST_F(SongFiles, MalformedSongsAreRefusedWithAReason) {
  struct Case { const char* from; const char* to; const char* says; };
  const Case cases[] = {
      {"\"pad\": \".*6 C4*2\"", "\"pad\": \".*6 C4*3\"", "steps where"},
      {"\"order\": [\"A\", \"A\"]", "\"order\": [\"A\", \"B\"]", "unknown pattern"},
      {"\"drums\": \". . k . . . k .\"", "\"drums\": \". . k . . . x .\"", "no hit"},
      {"\"lyre\": \". E4", "\"harp\": \". E4", "no such instrument"},
      {"\"kind\": \"pluck\"", "\"kind\": \"organ\"", "unknown instrument kind"},
      {"\"bpm\": 120", "\"bpm\": 0", "bad tempo"}};
  for (const Case& c : cases) {
    std::string text = WithLoop(true);
    const size_t at = text.find(c.from);
    // Stops the test if the template no longer holds the fragment; replacing at npos would throw.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    snd::Song song;
    std::string error;
    EXPECT_FALSE(snd::LoadSong(Write(text), song, error)) << c.to;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
