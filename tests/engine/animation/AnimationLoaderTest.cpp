/*
 * Checks how AnimationLoader turns JSON text into clips and controllers, and how precisely it
 * reports content it refuses. Clip tests pass the text straight to ParseClip with a path that
 * serves only as a label, so they need no disk. Controller tests write real files through TempDir,
 * because LoadController opens the clip files that its states name. Refusals are expected as
 * ContentError, which carries the file and often the exact field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/AnimationLoader.h"
#include "engine/core/ContentError.h"
#include "harness/TempFolder.h"

using engine::AnimationLoader;
using engine::AnimationProperty;
using engine::ContentError;

namespace {

class TempDir {
 public:
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes, and so flushes, at the end of this statement. The
    // text is therefore on disk before a caller passes the returned path to the loader.
    std::ofstream(m_folder.Path() / name) << text;
    return m_folder.Path() / name;
  }

 private:
  harness::TempFolder m_folder{"casefile-anim"};
};

// No "length" is given, so the clip's length has to be derived: the last key is at 0.5 s, the
// event at 0.6 s, and the later one wins. Positions come with two and with three numbers, and two
// tracks leave out "path".
constexpr const char* kDrawerClip = R"({
  "name": "drawer_open", "loop": false,
  "tracks": [
    {"path": "Drawer", "property": "position",
     "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, -1.5, 0], "ease": "OutBack"}]},
    {"property": "rotation", "keys": [{"time": 0, "value": 15}]},
    {"property": "alpha", "keys": [{"time": 0.25, "value": 0.5}]},
    {"path": "Drawer/Knob", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.4, "value": false}]}
  ],
  "events": [{"time": 0.6, "name": "Opened", "string": "left", "int": 2}]
})";

}  // namespace

TEST(AnimationLoader, ReadsTracksKeysAndEvents) {
  const auto clip = AnimationLoader::ParseClip(kDrawerClip, "anim/drawer_open.json");
  EXPECT_EQ(clip->Name(), "drawer_open");
  EXPECT_FLOAT_EQ(clip->Length(), 0.6f);  // the last event
  ASSERT_EQ(clip->Tracks().size(), 4u);
  const auto& move = clip->Tracks()[0];
  EXPECT_EQ(move.Path(), "Drawer");
  EXPECT_EQ(move.Property(), AnimationProperty::Position);
  // Sampling past the last key, at 0.5 s, holds that key's value instead of extrapolating.
  EXPECT_EQ(move.Sample(1.0f).y, -1.5f);
  // The ease belongs to the key it is written on and shapes the stretch leading up to it. At 0.4 s
  // that stretch is 80% done.
  EXPECT_LT(move.Sample(0.4f).y, -1.5f);  // OutBack overshoots on the way
  // A rotation is a single number and lands in z; the other components are not used for it here.
  EXPECT_EQ(clip->Tracks()[1].Sample(0.0f).z, 15.0f);
  // Booleans are stored as 1 or 0 in x, and the new value counts from exactly its key's time.
  EXPECT_EQ(clip->Tracks()[3].Sample(0.39f).x, 1.0f);  // active steps, never blends
  EXPECT_EQ(clip->Tracks()[3].Sample(0.4f).x, 0.0f);
  ASSERT_EQ(clip->Events().size(), 1u);
  EXPECT_EQ(clip->Events()[0].name, "Opened");
  EXPECT_EQ(clip->Events()[0].stringParameter, "left");
  EXPECT_EQ(clip->Events()[0].intParameter, 2);
}

TEST(AnimationLoader, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // The "wobble" case also has no keys, yet the property is what gets reported, so it is checked
  // first. An explicit null length is an error and not the same as leaving it out. A misspelt key
  // such as "eaze" is refused rather than ignored, and an event's "int" may not be written as 2.0.
  const Case cases[] = {
      {R"({"tracks": [{"property": "position", "keys": [{"time": "soon", "value": [0, 0]}]}]})",
       "tracks[0].keys[0].time"},
      {R"({"tracks": [{"property": "wobble", "keys": []}]})", "tracks[0].property"},
      {R"({"tracks": [{"property": "scale", "keys": []}]})", "tracks[0].keys"},
      {R"({"tracks": [{"property": "color", "keys": [{"time": 0, "value": [1]}]}]})",
       "tracks[0].keys[0].value"},
      {R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": "Wiggly"}]}]})",
       "tracks[0].keys[0].ease"},
      {R"({"tracks": [{"property": "active", "keys": [{"time": -1, "value": true}]}]})",
       "tracks[0].keys[0].time"},
      {R"({"events": [{"time": 0.2}]})", "events[0].name"},
      {R"({"length": 0})", "length"},
      {R"({"length": null})", "length"},
      {R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "eaze": "OutBack"}]}]})",
       "tracks[0].keys[0].eaze"},
      {R"({"events": [{"time": 0.2, "name": "Opened", "int": 2.0}]})", "events[0].int"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      AnimationLoader::ParseClip(c.json, "anim/bad.json");
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "anim/bad.json");
      EXPECT_EQ(e.Field(), c.field);
      // The readable message must carry the same facts as the accessors, for example:
      // anim/bad.json: field 'length'.
      EXPECT_NE(std::string(e.what()).find(std::string("anim/bad.json: field '") + c.field + "'"),
                std::string::npos)
          << e.what();
    }
  }
  // Text cut off in the middle must also surface as ContentError, not as an exception type of the
  // JSON parser.
  EXPECT_THROW(AnimationLoader::ParseClip("{\"tracks\": [", "anim/cut.json"), ContentError);
}

TEST(AnimationLoader, ControllerFilesLoadTheirClipsAndAreValidated) {
  TempDir dir;
  dir.Write("open.json", kDrawerClip);
  // No default state is named, so the first one listed, "Closed", becomes the default. It also has
  // no clip, which is allowed.
  const auto good = dir.Write("drawer.json", R"({
    "parameters": [{"name": "Open", "type": "trigger"}],
    "states": [{"name": "Closed"}, {"name": "Opening", "clip": "open.json", "speed": 2}],
    "transitions": [{"from": "any", "to": "Opening", "conditions": [{"parameter": "Open"}]}]
  })");
  const auto controller = AnimationLoader::LoadController(good);
  EXPECT_EQ(controller->DefaultState(), "Closed");
  ASSERT_EQ(controller->States().size(), 2u);
  EXPECT_EQ(controller->States()[1].clip->Name(), "drawer_open");
  EXPECT_EQ(controller->States()[1].speed, 2.0f);
  // The word "any" is turned into an empty source name, the form that means any state in a
  // controller.
  EXPECT_TRUE(controller->Transitions()[0].from.empty());

  const auto missingClip = dir.Write("lost.json", R"({"states": [{"name": "A", "clip": "nowhere.json"}]})");
  try {
    AnimationLoader::LoadController(missingClip);
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    // The blame goes to the controller that names the clip, not to the absent clip; the clip's
    // name appears only in the message.
    EXPECT_EQ(e.File(), missingClip.string());
    EXPECT_EQ(e.Field(), "states[0].clip");
    EXPECT_NE(std::string(e.what()).find("nowhere.json"), std::string::npos) << e.what();
  }
  const auto outside = dir.Write("outside.json", R"({"states": [{"name": "A", "clip": "../open.json"}]})");
  try {
    AnimationLoader::LoadController(outside);
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Field(), "states[0].clip") << e.what();
  }
  // The exit time makes the transition valid in every other respect, so the unknown target "B" is
  // the only thing to complain about.
  const auto badTransition = dir.Write(
      "bad.json", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})");
  try {
    AnimationLoader::LoadController(badTransition);
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), badTransition.string());
    EXPECT_NE(std::string(e.what()).find("\"B\""), std::string::npos) << e.what();
  }
}
