/*
 * Converts the progress counters to and from their stored JSON object. FromJSON filters each count
 * through ToCount, so one bad entry costs only itself and the others survive. The member names
 * must stay the same in both directions, or progress stored earlier is no longer found.
 */
#include "services/analytics/GameEventCounters.h"

#include <limits>

namespace Orlumi::Services::ExternalServices::Analytics {

using Libs::JSON::JSON;
using Libs::JSON::JSONNode;

namespace {

std::optional<int> ToCount(const JSONNode& node) {
  if (!node.is_number_integer()) return std::nullopt;
  // Unsigned values are checked on their own, since one above the int64 range would turn negative
  // if read as signed. 2147483647 is accepted and 2147483648 gives none.
  if (node.is_number_unsigned()) {
    const auto value = node.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  const auto value = node.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

void ReadInto(const JSONNode& object, std::map<std::string, int>& counts) {
  if (!object.is_object()) return;
  for (const auto& [name, value] : object.items()) {
    if (auto count = ToCount(value)) counts[name] = *count;
  }
}

JSONNode ToObject(const std::map<std::string, int>& counts) {
  // Starting from an explicit object makes an empty map come out as {} and not as null.
  JSONNode object = JSONNode::object();
  for (const auto& [name, count] : counts) object[name] = count;
  return object;
}

}  // namespace

GameEventCounters GameEventCounters::FromJSON(const JSONNode& object) {
  GameEventCounters counters;
  ReadInto(JSON::Member(object, "numberOfRetries"), counters.numberOfRetry);
  ReadInto(JSON::Member(object, "lastStageCleared"), counters.lastStageCleared);
  ReadInto(JSON::Member(object, "numberOfAttempt"), counters.numberOfAttempt);
  counters.sessionCount = ToCount(JSON::Member(object, "sessionCount"));
  return counters;
}

JSONNode GameEventCounters::ToJSON() const {
  JSONNode object = JSONNode::object();
  object["numberOfRetries"] = ToObject(numberOfRetry);
  object["lastStageCleared"] = ToObject(lastStageCleared);
  object["numberOfAttempt"] = ToObject(numberOfAttempt);
  // A missing count is written as 1, so a record written here has a session count when it is read
  // again.
  object["sessionCount"] = sessionCount.value_or(1);
  return object;
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
