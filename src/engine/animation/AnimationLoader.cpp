/*
 * Turns JSON into AnimationClip and AnimatorController objects. The code for each kind of JSON
 * object refuses unknown members before it reads the fields, and bad values fail with the field's
 * name. ReadClip fills a clip through ReadTrack and ReadEvent and serves both text and files.
 * LoadController adds parameters, states with their clips, and transitions, then has the
 * controller validate the names that link them.
 */
#include "engine/animation/AnimationLoader.h"

#include <map>
#include <stdexcept>

#include "engine/core/ContentError.h"
#include "engine/core/ContentReader.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Read leaves its target as it was when the member is absent, which the optional fields below rely
// on, so Require goes first to make absence an error instead of an empty string.
std::string Required(const ContentReader& r, std::string_view name) {
  r.Require(name);
  std::string value;
  r.Read(name, value);
  return value;
}

// Key and event times: from the clip's start onwards.
float ReadTime(const ContentReader& r, std::string_view name) {
  r.Require(name);
  float time = 0.0f;
  r.Read(name, time);
  if (time < 0.0f) r.Fail(name, "expected a time of 0 or more");
  return time;
}

// A list of `min`..`max` numbers.
std::vector<float> ReadNumbers(const ContentReader& r, std::string_view name, std::size_t min,
                               std::size_t max) {
  std::vector<float> values;
  r.Read(name, values);
  if (values.size() < min || values.size() > max) {
    r.Fail(name, "expected a list of " + std::to_string(min) +
                     (min == max ? "" : " to " + std::to_string(max)) + " numbers");
  }
  return values;
}

// The property picks the JSON shape that is accepted; components it does not use are filled with
// 0.
Vec4 ReadValue(const ContentReader& key, AnimationProperty property) {
  constexpr const char* kValue = "value";
  key.Require(kValue);
  switch (property) {
    case AnimationProperty::Position:
    case AnimationProperty::Scale: {
      const auto v = ReadNumbers(key, kValue, 2, 3);
      // A 2D scale keeps z at 1, a 2D position at 0.
      const float z = v.size() == 3 ? v[2] : (property == AnimationProperty::Scale ? 1.0f : 0.0f);
      return {v[0], v[1], z, 0.0f};
    }
    case AnimationProperty::Rotation: {
      // A single number is a turn about z: 90 becomes {0, 0, 90, 0}.
      if (key.Node().at(kValue).is_number()) {
        float z = 0.0f;
        key.Read(kValue, z);
        return {0.0f, 0.0f, z, 0.0f};
      }
      const auto v = ReadNumbers(key, kValue, 3, 3);
      return {v[0], v[1], v[2], 0.0f};
    }
    case AnimationProperty::Color: {
      const auto v = ReadNumbers(key, kValue, 3, 4);
      // Without a fourth number the colour is opaque: [1, 0, 0] becomes {1, 0, 0, 1}.
      return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    }
    case AnimationProperty::Alpha: {
      float alpha = 0.0f;
      key.Read(kValue, alpha);
      return {alpha, 0.0f, 0.0f, 0.0f};
    }
    case AnimationProperty::Active: {
      bool active = false;
      key.Read(kValue, active);
      // 1 and 0 fall on either side of the 0.5 at which Animator::ApplyTrack switches the object
      // on.
      return {active ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
    }
  }
  key.Fail(kValue, "unknown property");
}

Ease ReadEase(const ContentReader& key) {
  if (!key.Has("ease")) return Ease::Linear;
  std::string name;
  key.Read("ease", name);
  const auto parsed = Easing::FromName(name);
  if (!parsed) key.Fail("ease", "unknown ease \"" + name + "\"");
  return *parsed;
}

void ReadTrack(const ContentReader& r, AnimationClip& clip) {
  r.RejectUnknown({"path", "property", "keys"});
  const auto property = ParseAnimationProperty(Required(r, "property"));
  if (!property) r.Fail("property", "expected one of position, scale, rotation, color, alpha, active");
  std::string path;
  r.Read("path", path);
  // The keys go straight into the clip's own track. If one is bad, the exception also discards the
  // half-filled clip, which ReadClip still owns alone.
  AnimationTrack& track = clip.AddTrack(path, *property);
  r.Require("keys");
  const auto keys = r.ObjectList("keys");
  if (keys.empty()) r.Fail("keys", "expected at least one key");
  for (const ContentReader& key : keys) {
    key.RejectUnknown({"time", "value", "ease"});
    // Keys may be listed in any order, since AddKey sorts them in. The three reads are arguments
    // of one call, so which of several errors in a key is reported first is not fixed.
    track.AddKey(ReadTime(key, "time"), ReadValue(key, *property), ReadEase(key));
  }
}

void ReadEvent(const ContentReader& r, AnimationClip& clip) {
  r.RejectUnknown({"time", "name", "string", "float", "int"});
  AnimationEvent event;
  event.time = ReadTime(r, "time");
  event.name = Required(r, "name");
  if (event.name.empty()) r.Fail("name", "expected a handler name");
  r.Read("string", event.stringParameter);
  r.Read("float", event.floatParameter);
  r.Read("int", event.intParameter);
  clip.AddEvent(std::move(event));
}

std::shared_ptr<AnimationClip> ReadClip(const ContentReader& r) {
  r.RejectUnknown({"name", "loop", "length", "tracks", "events"});
  std::string name;
  bool loop = false;
  r.Read("name", name);
  r.Read("loop", loop);
  auto clip = std::make_shared<AnimationClip>(name, loop);
  if (r.Has("length")) {
    float length = 0.0f;
    r.Read("length", length);
    if (length <= 0.0f) r.Fail("length", "expected a length above 0");
    clip->SetLength(length);
  }
  for (const ContentReader& track : r.ObjectList("tracks")) ReadTrack(track, *clip);
  for (const ContentReader& event : r.ObjectList("events")) ReadEvent(event, *clip);
  return clip;
}

AnimatorParameterType ReadParameterType(const ContentReader& r) {
  const std::string type = Required(r, "type");
  if (type == "trigger") return AnimatorParameterType::Trigger;
  if (type == "bool") return AnimatorParameterType::Bool;
  r.Fail("type", "expected \"trigger\" or \"bool\"");
}

AnimatorTransition ReadTransition(const ContentReader& r) {
  r.RejectUnknown({"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
  AnimatorTransition transition;
  transition.from = Required(r, "from");
  // An empty `from` is how AnimatorController and Animator mark a transition that can start in any
  // state.
  if (transition.from == "any") transition.from.clear();
  transition.to = Required(r, "to");
  for (const ContentReader& condition : r.ObjectList("conditions")) {
    condition.RejectUnknown({"parameter", "is"});
    // A condition without "is" asks for true. For a trigger the value has no effect:
    // Animator::Holds looks at whether it is set.
    bool is = true;
    condition.Read("is", is);
    transition.conditions.push_back({Required(condition, "parameter"), is});
  }
  // ReadTime supplies the check for negatives, but the unit is clip lengths, not seconds:
  // Animator::Holds compares it with NormalizedTime, so 1.0 waits for one full play.
  if (r.Has("exitTime")) transition.exitTime = ReadTime(r, "exitTime");
  r.Read("canTransitionToSelf", transition.canTransitionToSelf);
  return transition;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationLoader::ParseClip(std::string_view text,
                                                          const std::string& sourceName) {
  const Json root = ContentReader::ParseText(text, sourceName);
  return ReadClip(ContentReader(root, sourceName, "", {}));
}

std::shared_ptr<AnimationClip> AnimationLoader::LoadClip(const std::filesystem::path& path) {
  const Json root = ContentReader::ParseFile(path, path.string());
  return ReadClip(ContentReader(root, path.string(), "", path.parent_path()));
}

std::shared_ptr<AnimatorController> AnimationLoader::LoadController(const std::filesystem::path& path) {
  const std::string file = path.string();
  const Json root = ContentReader::ParseFile(path, file);
  // Clip paths are relative to the controller and stay inside its folder.
  const ContentReader r(root, file, "", path.parent_path());
  r.RejectUnknown({"parameters", "defaultState", "states", "transitions"});
  auto controller = std::make_shared<AnimatorController>();
  for (const ContentReader& parameter : r.ObjectList("parameters")) {
    parameter.RejectUnknown({"name", "type", "default"});
    bool defaultValue = false;
    parameter.Read("default", defaultValue);
    controller->AddParameter(Required(parameter, "name"), ReadParameterType(parameter), defaultValue);
  }
  // Clips shared by several states are read once.
  std::map<std::filesystem::path, std::shared_ptr<AnimationClip>> clips;
  r.Require("states");
  for (const ContentReader& state : r.ObjectList("states")) {
    state.RejectUnknown({"name", "clip", "speed"});
    // A state may have no clip; the pointer then stays null and the animator applies nothing while
    // in it.
    std::shared_ptr<AnimationClip> clip;
    if (state.Has("clip")) {
      std::string clipFile;
      state.ReadFile("clip", clipFile);
      // Normalising makes "open.json" and "./open.json" one key, so both states share one clip.
      // The reference stays valid while LoadClip runs, as that does not touch this map.
      auto& cached = clips[(path.parent_path() / clipFile).lexically_normal()];
      if (!cached) cached = LoadClip((path.parent_path() / clipFile).lexically_normal());
      clip = cached;
    }
    float speed = 1.0f;
    state.Read("speed", speed);
    controller->AddState(Required(state, "name"), clip, speed);
  }
  // AddState has already made the first state the default; this replaces it. A name that matches
  // no state is caught by Validate below.
  if (r.Has("defaultState")) controller->SetDefaultState(Required(r, "defaultState"));
  for (const ContentReader& transition : r.ObjectList("transitions")) {
    controller->AddTransition(ReadTransition(transition));
  }
  try {
    controller->Validate();
  } catch (const std::invalid_argument& e) {
    // Validate knows nothing of files, so its message is rethrown with the controller's file name
    // and no field.
    throw ContentError(file, "", e.what());
  }
  return controller;
}

}  // namespace engine
