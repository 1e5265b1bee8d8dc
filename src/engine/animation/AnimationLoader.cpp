#include "engine/animation/AnimationLoader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/ContentError.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// A node of the file with the path that leads to it, so every error can say where.
struct Node {
  const Json& json;
  const std::string& file;
  std::string path;

  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file, path, problem); }

  Node Member(const char* key) const {
    if (!json.is_object()) Fail("expected an object");
    const auto it = json.find(key);
    const std::string childPath = path.empty() ? key : path + "." + key;
    if (it == json.end() || it->is_null()) throw ContentError(file, childPath, "missing");
    return {*it, file, childPath};
  }
  bool Has(const char* key) const {
    if (!json.is_object()) Fail("expected an object");
    const auto it = json.find(key);
    return it != json.end() && !it->is_null();
  }
  std::vector<Node> Items() const {
    if (!json.is_array()) Fail("expected an array");
    std::vector<Node> items;
    for (std::size_t i = 0; i < json.size(); ++i)
      items.push_back({json[i], file, path + "[" + std::to_string(i) + "]"});
    return items;
  }
  float Number() const {
    if (!json.is_number()) Fail("expected a number");
    return json.get<float>();
  }
  float Time() const {
    const float t = Number();
    if (t < 0.0f) Fail("expected a time of 0 or more");
    return t;
  }
  bool Bool() const {
    if (!json.is_boolean()) Fail("expected true or false");
    return json.get<bool>();
  }
  std::string String() const {
    if (!json.is_string()) Fail("expected a string");
    return json.get<std::string>();
  }
  std::string StringOr(const char* key, std::string fallback) const {
    return Has(key) ? Member(key).String() : std::move(fallback);
  }
  float NumberOr(const char* key, float fallback) const { return Has(key) ? Member(key).Number() : fallback; }
  bool BoolOr(const char* key, bool fallback) const { return Has(key) ? Member(key).Bool() : fallback; }
  // An array of `min`..`max` numbers.
  std::vector<float> Numbers(std::size_t min, std::size_t max) const {
    if (!json.is_array() || json.size() < min || json.size() > max) {
      Fail("expected an array of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
           " numbers");
    }
    std::vector<float> out;
    for (const auto& item : Items()) out.push_back(item.Number());
    return out;
  }
};

Json ParseJson(std::string_view text, const std::string& file) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw ContentError(file, "", std::string("not valid JSON: ") + e.what());
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path.string(), "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Vec4 ReadValue(const Node& node, AnimationProperty property) {
  switch (property) {
    case AnimationProperty::Position:
    case AnimationProperty::Scale: {
      const auto v = node.Numbers(2, 3);
      // A 2D scale keeps z at 1, a 2D position at 0.
      const float z = v.size() == 3 ? v[2] : (property == AnimationProperty::Scale ? 1.0f : 0.0f);
      return {v[0], v[1], z, 0.0f};
    }
    case AnimationProperty::Rotation: {
      if (node.json.is_number()) return {0.0f, 0.0f, node.Number(), 0.0f};
      const auto v = node.Numbers(3, 3);
      return {v[0], v[1], v[2], 0.0f};
    }
    case AnimationProperty::Color: {
      const auto v = node.Numbers(3, 4);
      return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    }
    case AnimationProperty::Alpha:
      return {node.Number(), 0.0f, 0.0f, 0.0f};
    case AnimationProperty::Active:
      return {node.Bool() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
  }
  node.Fail("unknown property");
}

void ReadTrack(const Node& node, AnimationClip& clip) {
  const Node propertyNode = node.Member("property");
  const auto property = ParseAnimationProperty(propertyNode.String());
  if (!property) propertyNode.Fail("expected one of position, scale, rotation, color, alpha, active");
  AnimationTrack& track = clip.AddTrack(node.StringOr("path", ""), *property);
  const Node keys = node.Member("keys");
  const auto items = keys.Items();
  if (items.empty()) keys.Fail("expected at least one key");
  for (const Node& key : items) {
    Ease ease = Ease::Linear;
    if (key.Has("ease")) {
      const Node easeNode = key.Member("ease");
      const auto parsed = Easing::FromName(easeNode.String());
      if (!parsed) easeNode.Fail("unknown ease \"" + easeNode.String() + "\"");
      ease = *parsed;
    }
    track.AddKey(key.Member("time").Time(), ReadValue(key.Member("value"), *property), ease);
  }
}

void ReadEvent(const Node& node, AnimationClip& clip) {
  AnimationEvent event;
  event.time = node.Member("time").Time();
  event.name = node.Member("name").String();
  if (event.name.empty()) node.Member("name").Fail("expected a handler name");
  event.stringParameter = node.StringOr("string", "");
  event.floatParameter = node.NumberOr("float", 0.0f);
  if (node.Has("int")) {
    const Node value = node.Member("int");
    if (!value.json.is_number_integer()) value.Fail("expected a whole number");
    event.intParameter = value.json.get<int>();
  }
  clip.AddEvent(std::move(event));
}

std::shared_ptr<AnimationClip> ReadClip(const Node& root) {
  auto clip = std::make_shared<AnimationClip>(root.StringOr("name", ""), root.BoolOr("loop", false));
  if (root.Has("length")) {
    const Node length = root.Member("length");
    if (length.Number() <= 0.0f) length.Fail("expected a length above 0");
    clip->SetLength(length.Number());
  }
  if (root.Has("tracks")) {
    for (const Node& track : root.Member("tracks").Items()) ReadTrack(track, *clip);
  }
  if (root.Has("events")) {
    for (const Node& event : root.Member("events").Items()) ReadEvent(event, *clip);
  }
  return clip;
}

AnimatorParameterType ReadParameterType(const Node& node) {
  const std::string type = node.String();
  if (type == "trigger") return AnimatorParameterType::Trigger;
  if (type == "bool") return AnimatorParameterType::Bool;
  node.Fail("expected \"trigger\" or \"bool\"");
}

AnimatorTransition ReadTransition(const Node& node) {
  AnimatorTransition transition;
  transition.from = node.Member("from").String();
  if (transition.from == "any") transition.from.clear();
  transition.to = node.Member("to").String();
  if (node.Has("conditions")) {
    for (const Node& condition : node.Member("conditions").Items()) {
      transition.conditions.push_back({condition.Member("parameter").String(), condition.BoolOr("is", true)});
    }
  }
  if (node.Has("exitTime")) transition.exitTime = node.Member("exitTime").Time();
  transition.canTransitionToSelf = node.BoolOr("canTransitionToSelf", false);
  return transition;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationLoader::ParseClip(std::string_view text,
                                                          const std::string& sourceName) {
  const Json json = ParseJson(text, sourceName);
  return ReadClip(Node{json, sourceName, ""});
}

std::shared_ptr<AnimationClip> AnimationLoader::LoadClip(const std::filesystem::path& path) {
  return ParseClip(ReadFile(path), path.string());
}

std::shared_ptr<AnimatorController> AnimationLoader::LoadController(const std::filesystem::path& path) {
  const std::string file = path.string();
  const Json json = ParseJson(ReadFile(path), file);
  const Node root{json, file, ""};
  auto controller = std::make_shared<AnimatorController>();
  if (root.Has("parameters")) {
    for (const Node& parameter : root.Member("parameters").Items()) {
      controller->AddParameter(parameter.Member("name").String(), ReadParameterType(parameter.Member("type")),
                               parameter.BoolOr("default", false));
    }
  }
  // Clips shared by several states are read once.
  std::map<std::filesystem::path, std::shared_ptr<AnimationClip>> clips;
  for (const Node& state : root.Member("states").Items()) {
    std::shared_ptr<AnimationClip> clip;
    if (state.Has("clip")) {
      const auto clipPath = (path.parent_path() / state.Member("clip").String()).lexically_normal();
      auto& cached = clips[clipPath];
      if (!cached) cached = LoadClip(clipPath);
      clip = cached;
    }
    controller->AddState(state.Member("name").String(), clip, state.NumberOr("speed", 1.0f));
  }
  if (root.Has("defaultState")) controller->SetDefaultState(root.Member("defaultState").String());
  if (root.Has("transitions")) {
    for (const Node& transition : root.Member("transitions").Items()) {
      controller->AddTransition(ReadTransition(transition));
    }
  }
  try {
    controller->Validate();
  } catch (const std::invalid_argument& e) {
    throw ContentError(file, "", e.what());
  }
  return controller;
}

}  // namespace engine
