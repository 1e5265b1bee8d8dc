/*
 * Checks that recorded input comes back frame for frame and that a malformed journal is refused
 * with its place and reason. RunFrames drives the recorder and the replayer through the same
 * InputQueue calls, so both results can be compared with the map of events that went in. The
 * recorder's scope ends before the replayer opens the same path. The error cases write a small
 * journal by hand and expect the replayer's constructor to throw.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "engine/core/InputQueue.h"
#include "engine/input/InputJournalFormat.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "harness/TempFolder.h"

using engine::InputEvent;
using engine::KeyCode;

namespace {

class JournalFile : public ::testing::Test {
 protected:
  // The temporary stream closes the file at the end of the statement, before a replayer opens it.
  // Old content is truncated, so each case starts afresh.
  void Write(const std::string& content) { std::ofstream(m_path) << content; }
  harness::TempFolder m_temp{"casefile-journal"};
  // Built from m_temp, so it has to stay declared after it.
  std::filesystem::path m_path = m_temp.Path() / "journal.txt";
};

using FrameEvents = std::map<std::uint64_t, std::vector<InputEvent>>;

// Runs frames 1..count through a queue with `journal`, injecting `input`
// (as a player would produce it), and returns what each frame delivered.
FrameEvents RunFrames(engine::IInputJournal& journal, const FrameEvents& input, std::uint64_t count) {
  engine::InputQueue queue;
  queue.SetJournal(&journal);
  FrameEvents delivered;
  for (std::uint64_t frame = 1; frame <= count; ++frame) {
    if (auto it = input.find(frame); it != input.end()) {
      for (const auto& event : it->second) queue.PushPlatform(event);
    }
    // The events for this frame are pushed before BeginFrame, which is what makes them part of it:
    // input listed under frame 2 must come back under frame 2.
    queue.BeginFrame(frame);
    const auto events = queue.FrameEvents();
    // Quiet frames get no entry, so the result can equal a map that lists only the busy frames.
    if (!events.empty()) delivered[frame] = {events.begin(), events.end()};
  }
  return delivered;
}

}  // namespace

TEST_F(JournalFile, ReplayDeliversTheRecordedEventsFrameForFrame) {
  // The comparison is exact, so values such as 0.1f and 2e-7f also show that the text form loses
  // no float precision. The lists hold 2 + 1 + 4 + 1 = 8 events, the count expected of the
  // replayer.
  const FrameEvents played = {
      {2, {InputEvent::PointerDown(0, {100.25f, 1733.1f}), InputEvent::PointerDown(1, {0.1f, 2e-7f})}},
      {3, {InputEvent::PointerMove(0, {101.3333f, 1700.0f})}},
      {7,
       {InputEvent::PointerUp(0, {101.3333f, 1700.0f}), InputEvent::KeyDown(KeyCode::Back),
        InputEvent::KeyDown(KeyCode::Left, true), InputEvent::KeyUp(KeyCode::Num9)}},
      {9, {InputEvent::PointerUp(-1, {-3.5f, 12.0f})}},
  };
  {
    engine::InputRecorder recorder(m_path);
    EXPECT_EQ(RunFrames(recorder, played, 10), played);
  }
  engine::InputReplayer replayer(m_path);
  EXPECT_EQ(replayer.EventCount(), 8u);
  // Live input during a replay is ignored: the journal alone decides.
  const FrameEvents live = {{2, {InputEvent::PointerDown(5, {1, 1})}},
                            {4, {InputEvent::KeyDown(KeyCode::A)}}};
  // Frame 4 has live input but no recorded event, so a leak would show up as an extra entry in the
  // map.
  EXPECT_EQ(RunFrames(replayer, live, 10), played);
  EXPECT_TRUE(replayer.Finished());
}

TEST_F(JournalFile, BadLinesFailWithFileAndLineNumber) {
  struct Case {
    std::string line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"3 down 0 10", "expected 5 fields"},
      {"3 tap 0 10 10", "unknown event \"tap\""},
      {"x down 0 10 10", "bad frame"},
      {"-1 down 0 10 10", "bad frame"},
      {"3 down 0 10 nan", "bad coordinate"},
      {"3 move zero 10 10", "bad pointer"},
      {"3 keydown Escape", "unknown key \"Escape\""},
      {"3 keydown Back twice", "unexpected \"twice\""},
      {"3 keyup Back repeat", "expected 3 fields"},
      {"1 down 0 5 5", "comes after frame 4"},
  };
  for (const auto& c : cases) {
    Write(std::string(engine::InputJournalFormat::kHeader) + "\n\n# comment\n4 up 0 1 1\n" + c.line + "\n");
    try {
      engine::InputReplayer replayer(m_path);
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(m_path.string() + ":5: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
  EXPECT_THROW(engine::InputReplayer(m_path.string() + ".missing"), std::runtime_error);
  // No directory can be created under /proc, even by root, so the recorder cannot open its file
  // there.
  EXPECT_THROW(engine::InputRecorder("/proc/casefile/journal.txt"), std::runtime_error);
}

TEST(InputJournalFormat, EveryKeyNameReadsBack) {
  // Relies on the key codes running without gaps from 0 to Num9; a key added after Num9 would not
  // be covered.
  for (int code = 0; code <= static_cast<int>(KeyCode::Num9); ++code) {
    const auto key = static_cast<KeyCode>(code);
    EXPECT_EQ(engine::InputJournalFormat::KeyFromName(engine::InputJournalFormat::KeyName(key)), key) << code;
  }
}
