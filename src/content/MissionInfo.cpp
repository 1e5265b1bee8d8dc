#include "content/MissionInfo.h"

namespace Vantor {

std::string MissionInfo::GetMissionTypeString() const {
  std::string key(MiniGameTypeName(miniGameType));
  if (!subGameType.empty()) key += "_" + subGameType;
  return key;
}

}  // namespace Vantor
