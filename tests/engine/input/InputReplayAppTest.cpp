/*
 * Records a headless application run with scripted input, replays the journal in a second
 * application without any script, and compares what the Input facade reported after each frame.
 * RunHeadless builds a fresh Application, Input and StateLog for each run, so the journal file is
 * the only thing that carries input from one run to the next. The recorder is destroyed before the
 * replayer opens the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "harness/TempFolder.h"

using namespace engine;

namespace {

struct FrameState {
  std::uint64_t frame;
  bool down, up, back;
  std::size_t count;
  Vec2 position;
  float horizontal;
  // Equality covers the frame number and compares the floats exactly, so a replay that is one
  // frame late or slightly off in position fails.
  friend bool operator==(const FrameState&, const FrameState&) = default;
};

// Reads the Input facade after each frame's Update, as game code would.
class StateLog : public ISystem {
 public:
  explicit StateLog(const engine::Input& input) : m_input(input) {}
  void OnUpdate() override {
    states.push_back({Time::FrameCount(), m_input.PointerDown(), m_input.PointerUp(), m_input.BackPressed(),
                      m_input.PointerCount(), m_input.PointerPosition(), m_input.HorizontalAxis()});
  }
  std::vector<FrameState> states;

 private:
  const engine::Input& m_input;
};

// A headless run of `frames` frames; `script` is injected before the frame
// with that index, as a player's touches would arrive.
std::vector<FrameState> RunHeadless(IInputJournal& journal,
                                    const std::map<int, std::vector<InputEvent>>& script, int frames) {
  ApplicationSettings settings;
  settings.headless = true;
  settings.fixedDeltaTime = 1.0 / 60.0;
  Application app(settings);
  engine::Input input;
  StateLog log(input);
  app.AddSystem(input);
  // The log has to run after the input system within a frame; otherwise it would note the state of
  // the frame before.
  app.AddSystem(log, 100);
  app.Input().SetJournal(&journal);
  for (int i = 0; i < frames; ++i) {
    if (auto it = script.find(i); it != script.end()) {
      for (const auto& event : it->second) app.Input().Inject(event);
    }
    app.RunFrame();
  }
  return log.states;
}

}  // namespace

TEST(InputReplay, AReplayedRunSeesTheSameInputEveryFrame) {
  const harness::TempFolder temp("casefile-replay");
  const auto file = temp.Path() / "journal.txt";
  // The keys are loop indices from 0, so they match positions in the returned vector: the press
  // under 3 is seen in recorded[3]. FrameState::frame holds Time::FrameCount() instead.
  const std::map<int, std::vector<InputEvent>> script = {
      {3, {InputEvent::PointerDown(-1, {200.5f, 300.25f})}},
      {4, {InputEvent::PointerMove(-1, {210.0f, 280.0f}), InputEvent::KeyDown(KeyCode::Right)}},
      {8, {InputEvent::PointerUp(-1, {215.0f, 260.0f}), InputEvent::KeyUp(KeyCode::Right)}},
      {9, {InputEvent::KeyDown(KeyCode::Back)}},
  };
  std::vector<FrameState> recorded;
  {
    InputRecorder recorder(file);
    recorded = RunHeadless(recorder, script, 12);
  }
  InputReplayer replayer(file);
  // With an empty script, input seen in this run can only come from the journal.
  const auto replayed = RunHeadless(replayer, {}, 12);
  EXPECT_EQ(replayed, recorded);
  // An assertion rather than an expectation, because the lines below index into the vector.
  ASSERT_EQ(recorded.size(), 12u);
  EXPECT_TRUE(recorded[3].down);
  // Right goes down at index 4 and up at 8. Index 5 has no event of its own, so this checks that
  // the key stays held in between.
  EXPECT_EQ(recorded[5].horizontal, 1.0f);
  EXPECT_TRUE(recorded[8].up);
  EXPECT_TRUE(recorded[9].back);
}
