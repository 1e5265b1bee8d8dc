#pragma once

#include <string>

namespace platform {

// The game-analytics SDK: progression, resource and design events.
class IGameStatsSdk {
 public:
  enum class ProgressionStatus { Start, Complete, Fail };
  enum class ResourceFlow { Source, Sink };

  virtual ~IGameStatsSdk() = default;
  virtual void Initialize() = 0;
  // progression02 empty when the event has one level only.
  virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                   const std::string& progression02, int score) = 0;
  virtual void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
  virtual void AddDesignEvent(const std::string& eventName, float value) = 0;
};

}  // namespace platform
