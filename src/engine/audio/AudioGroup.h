/*
 * Maps the mixer's three groups to their names and back; the reverse lookup runs through the
 * forward one, so the two cannot disagree.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The mixer's groups; their names are the exposed volume parameters.
enum class AudioGroup { Master, Music, Sfx };

constexpr std::string_view AudioGroupName(AudioGroup group) {
  switch (group) {
    case AudioGroup::Master:
      return "Master";
    case AudioGroup::Music:
      return "Music";
    case AudioGroup::Sfx:
      return "Sfx";
  }
  return "Master";
}

// The match is exact: "master" gives nullopt.
constexpr std::optional<AudioGroup> AudioGroupFromName(std::string_view name) {
  for (AudioGroup group : {AudioGroup::Master, AudioGroup::Music, AudioGroup::Sfx}) {
    if (AudioGroupName(group) == name) return group;
  }
  return std::nullopt;
}

}  // namespace engine
