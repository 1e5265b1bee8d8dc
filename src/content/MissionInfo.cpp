/*
 * Joins a mission's kind name and optional sub-kind with an underscore into one counter key.
 */
#include "content/MissionInfo.h"

namespace Vantor {

std::string MissionInfo::GetMissionTypeString() const {
  std::string key = miniGameName.empty() ? std::string(MiniGameTypeName(miniGameType)) : miniGameName;
  if (!subGameType.empty()) key += "_" + subGameType;
  return key;
}

}  // namespace Vantor
